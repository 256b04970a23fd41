/*
 * Builds the newborn's record and steps the birth sequence from Gathering through Birth, Snapshot
 * and Counting back to Idle. Each parent's arrival sets its waiting flag, and the arrival that
 * finds the other parent at speed 0 moves the sequence on. Birth, OnChildBorn and Count then
 * follow in that order; they do not test the phase themselves, so the caller has to keep it.
 */
#include "simulation/children.hpp"

#include "data/constants.hpp"
#include "lib/random.hpp"
#include "lib/textos.hpp"

#include <cmath>

namespace sprigel {

std::string NameAndAge(const CharacterData& data) {
  return data.name + " " + std::to_string(static_cast<int>(std::floor(data.ageYears)));
}

std::unique_ptr<ZevovaData> MakeChildRecord(const GameData& game, float visibleWidth, RandomSource& random) {
  auto child = std::make_unique<ZevovaData>();
  child->born = false;
  // The in-house item pick, whose first entry comes up twice as often as the others, as stored lives
  // and the name pools rely on; not a uniform draw.
  child->name = std::string(game.lang == "jp" ? Random::getRandomItem(Constants::NamesJp)
                                              : Random::getRandomItem(Constants::Names));
  child->characterType = CharacterType::NpcTurnip;
  child->active = true;
  child->posX = visibleWidth + 1;
  child->timeActivation = 0;
  child->relationshipType = RelationshipType::Son;
  child->ageYears = 0;
  child->intimacy = random.Range(30.0f, 60.0f);
  child->physicalContact = random.Range(30.0f, 60.0f);
  child->belonging = random.Range(30.0f, 60.0f);
  child->canMove = true;
  return child;
}

std::string ChildSnapshotSubtitle(const ZevovaData& player, const ZevovaData* otherParent,
                                  const ZevovaData& child) {
  std::string subtitle = NameAndAge(player);
  if (otherParent != nullptr && !otherParent->died) subtitle += ", " + NameAndAge(*otherParent);
  return subtitle + ", " + NameAndAge(child);
}

bool CountChild(GameData& game, LifeData& life) {
  ++game.totalSons;
  ++life.totalSons;
  // The total is already raised here, so the 25th child is the first to give true, and each later
  // one does too.
  return game.totalSons > 24;
}

bool ChildBirth::Continue() {
  if (_phase != Phase::Gathering) return false;
  _phase = Phase::Birth;
  return true;
}

bool ChildBirth::OnPlayerArrived(float otherParentSpeed) {
  _playerWaiting = true;
  // Continue changes the phase, so it must stay behind the speed test. While the other parent
  // still moves, only the flag is set, and that parent's own arrival tries again.
  return otherParentSpeed == 0 && Continue();
}

bool ChildBirth::OnOtherArrived(float playerSpeed) {
  _otherWaiting = true;
  return playerSpeed == 0 && Continue();
}

ChildBirth::BirthStart ChildBirth::Birth(bool playerDied, bool otherParentDied) {
  BirthStart start;
  if (playerDied) {
    _playerWaiting = _otherWaiting = false;
    _phase = Phase::Idle;
    start.stop = true;
    return start;
  }
  // The phase stays as it is: the birth goes on with the player alone.
  if (otherParentDied) _otherWaiting = false;
  start.otherWaits = !otherParentDied;
  return start;
}

void ChildBirth::OnChildBorn(ZevovaData& child, const ZevovaData& player, const ZevovaData* otherParent,
                             GameMenuEvents& hud, std::function<void()> onClosed) {
  // Set before the subtitle is built, so the child's part of it ends in 0.
  child.ageYears = 0;
  _phase = Phase::Snapshot;
  hud.ShowPolaroid(Textos::getText("txtRolSonCounter"), ChildSnapshotSubtitle(player, otherParent, child),
                   RelationshipType::Son, [this, onClosed = std::move(onClosed)] {
                     // The phase changes first, so onClosed already sees Counting. The callback
                     // holds this object's address, so the object must outlive the open snapshot.
                     _phase = Phase::Counting;
                     if (onClosed) onClosed();
                   });
}

bool ChildBirth::Count(GameData& game, LifeData& life) {
  const bool sower = CountChild(game, life);
  _phase = Phase::Idle;
  _playerWaiting = _otherWaiting = false;
  return sower;
}

}  // namespace sprigel
