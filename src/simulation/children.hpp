#pragma once

// A child of the player and a partner: the newborn's record, placed one unit beyond the right edge of
// the screen, the snapshot's subtitle, and the counting once the snapshot has closed.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "lib/random_source.hpp"
#include "simulation/game_menu_events.hpp"

#include <functional>
#include <memory>
#include <string>

namespace sprigel {

// The newborn: not born, named from the pool of the game's language with the in-house generator, an
// active NPC turnip that is the player's son, age 0, bars from 30 to 60, moving at once.
// `visibleWidth` is the width of the visible area (2 × the camera's size × its aspect).
std::unique_ptr<ZevovaData> MakeChildRecord(const GameData& game, float visibleWidth, RandomSource& random);

// A snapshot's way of naming someone: the name and the whole years.
std::string NameAndAge(const CharacterData& data);

// "name age" of the player, of the other parent while alive (null or dead: left out) and of the child,
// joined by ", ".
std::string ChildSnapshotSubtitle(const ZevovaData& player, const ZevovaData* otherParent,
                                  const ZevovaData& child);

// The child counted in the game's and the life's totals; true when the sower's achievement unlocks.
bool CountChild(GameData& game, LifeData& life);

// The birth of a child from the parents' gathering to its counting. The controller moves the parents
// and plays the animations; this keeps the order and the flags (CreatingSon, waiting).
class ChildBirth {
 public:
  enum class Phase { Idle, Gathering, Birth, Snapshot, Counting };

  // CreateSon: the sequence starts; grave visits and pick-ups wait until it ends.
  void Start() {
    _phase = Phase::Gathering;
    _playerWaiting = _otherWaiting = false;
  }
  // An arrival: that parent waits; the birth goes on when the other one stands still. True when it
  // does (once: a second arrival does not start a second birth).
  bool OnPlayerArrived(float otherParentSpeed);
  bool OnOtherArrived(float playerSpeed);

  struct BirthStart {
    bool stop = false;        // the player died on the way: no birth, no snapshot, no count
    bool otherWaits = false;  // the other parent plays its waiting pose too
  };
  // The birth itself (after both have arrived).
  BirthStart Birth(bool playerDied, bool otherParentDied);
  // The child's birth animation ended: its age starts at 0 and the snapshot asks the HUD; `onClosed`
  // runs when the snapshot closes.
  void OnChildBorn(ZevovaData& child, const ZevovaData& player, const ZevovaData* otherParent,
                   GameMenuEvents& hud, std::function<void()> onClosed);
  // Half a second after the snapshot closed: the child is counted and the sequence ends. True when
  // the sower's achievement unlocks.
  bool Count(GameData& game, LifeData& life);

  // The birth could not go on (no place for the child): back to idle, nothing counted.
  void Cancel() {
    _phase = Phase::Idle;
    _playerWaiting = _otherWaiting = false;
  }
  bool CreatingSon() const { return _phase != Phase::Idle; }
  Phase CurrentPhase() const { return _phase; }
  bool PlayerWaiting() const { return _playerWaiting; }
  bool OtherWaiting() const { return _otherWaiting; }

 private:
  bool Continue();

  Phase _phase = Phase::Idle;
  bool _playerWaiting = false;
  bool _otherWaiting = false;
};

}  // namespace sprigel
