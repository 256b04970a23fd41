/*
 * Records a life's summary by listening to a stage that someone else runs. Listen hooks the
 * recorder onto the controller's listeners behind those already there, NoteFrame and NoteStage
 * sample what no event reports, and Finish joins all this with the life record and the
 * storefront's tally. Calls go in that order: Listen before the events of interest, NoteFrame as
 * frames pass, NoteStage while the controller still exists, Finish last. SummaryJson then writes
 * the result as one line of JSON.
 */
#include "simulation/stage/life_summary.hpp"

#include "data/life_data.hpp"
#include "data/objective_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "lib/enum_traits.hpp"
#include "simulation/game_over.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace sprigel {

namespace {

// A character's relationship with the player as the summary names it: the turnip's rung, or "Pet"
// and the pet's.
std::string RelationName(const CharacterData& record) {
  // PetData and ZevovaData each have their own relationshipType of a different enum, so the tag
  // must be checked before the cast.
  if (record.characterType == CharacterType::NpcPet)
    return std::string("Pet") + std::string(ToString(static_cast<const PetData&>(record).relationshipType));
  return std::string(ToString(static_cast<const ZevovaData&>(record).relationshipType));
}

// Who an item went to, as the summary names it.
std::string RecipientName(const CharacterData* to) {
  if (to == nullptr) return "nobody";
  // The player is also kept as ZevovaData, so without this test an item used on oneself would be
  // filed under a relationship rung.
  if (to->characterType == CharacterType::Player) return "player";
  return RelationName(*to);
}

// The names of every strength and weakness in `flags`, in the order of their bits.
std::vector<std::string> FlagNames(StrengthsAndWeaknesses flags) {
  std::vector<std::string> names;
  // Walking the enum's values instead of the bits gives a fixed order and only named flags; no
  // flag set gives an empty list.
  for (StrengthsAndWeaknesses flag : EnumTraits<StrengthsAndWeaknesses>::values) {
    if (HasFlag(flags, flag)) names.emplace_back(ToString(flag));
  }
  return names;
}

// Whether any moth clings to `character`.
bool MothsOn(const CharacterManager& character) {
  const MothsController* moths = MothsController::Instance();
  if (moths == nullptr) return false;
  for (const MothController* moth : moths->ActiveMoths()) {
    // Being targeted is not enough: the moth has to have reached the character.
    if (moth->TargetCharacter() == &character &&
        moth->CurrentStatus() == MothController::Status::AttachedToTarget)
      return true;
  }
  return false;
}

// `listener` hears first what was heard before, then `added`.
template <typename... Args, typename Added>
void Chain(std::function<void(Args...)>& listener, Added added) {
  // The old function is moved into the new one before the listener is overwritten, so nothing
  // heard earlier is lost. It may be empty, and calling an empty std::function throws, hence the
  // test. Arguments are passed on as plain names, not moved, so `added` gets them whole after
  // `before` has run.
  listener = [before = std::move(listener), added = std::move(added)](Args... args) {
    if (before) before(args...);
    added(args...);
  };
}

// Adds to what the summary already holds, so it should run once per life: from the game-over
// listener, or from Finish if no game over was booked.
void CountAchieved(LifeSummary& summary, const std::vector<ObjectiveData>& objectives) {
  for (const ObjectiveData& objective : objectives) {
    if (!objective.isAchieved) continue;
    ++summary.objectivesAchieved;
    summary.objectivesMet.emplace_back(ToString(objective.type));
  }
}

}  // namespace

void LifeSummaryRecorder::ForwardingStorefront::UnlockAchievement(Achievements achievement) {
  // The recorder's own tally comes first and does not depend on `next`, which may be null when
  // there is no storefront behind it.
  counted.UnlockAchievement(achievement);
  if (next != nullptr) next->UnlockAchievement(achievement);
}

void LifeSummaryRecorder::ForwardingStorefront::UpdateStat(const std::string& stat, std::int32_t value) {
  counted.UpdateStat(stat, value);
  if (next != nullptr) next->UpdateStat(stat, value);
}

void LifeSummaryRecorder::NoteHat(Hats hat) {
  if (hat == Hats::NO_HAT) return;
  const std::string name(ToString(hat));
  std::vector<std::string>& seen = _summary.hatsSeen;
  if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
}

// The lambdas hold `this`, so the recorder must stay at the same address for as long as the
// controller can raise events. Listening twice to one controller would count each event twice,
// since every call adds another link to the chain.
void LifeSummaryRecorder::Listen(GameController& controller) {
  StageListeners& listeners = controller.Listeners();
  Chain(listeners.onCharacterArrived, [this](CharacterData& record) {
    if (record.characterType != CharacterType::Player) ++_summary.charactersArrived;
    if (record.characterType != CharacterType::NpcPet) NoteHat(static_cast<ZevovaData&>(record).hat);
  });
  Chain(listeners.onCharacterDied, [this](CharacterManager& character, bool byLightning) {
    if (!character.IsPlayer()) return;
    _playerDied = true;
    _lightning = byLightning;
    // Asked at the time of death, as the moths' state may be different by the time Finish names
    // the cause.
    _mothsClinging = MothsOn(character);
  });
  Chain(listeners.onGraveAdded, [this](GraveController&) { ++_summary.graves; });
  Chain(listeners.onBlockRecycled, [this](int) { ++_summary.blocksRecycled; });
  Chain(listeners.onItemUsed,
        [this](CollectableItemType type, const CharacterData* to, const ItemEffect& effect) {
          _summary.itemsUsed.push_back({std::string(ToString(type)), RecipientName(to),
                                        effect.dies ? std::string("dies") : effect.floatingText});
        });
  Chain(listeners.onRelationshipChanged, [this](const CharacterData&) { ++_summary.relationshipChanges; });
  Chain(listeners.onWalkInHand, [this](const CharacterData& with) {
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // the summary.
    ++(with.characterType == CharacterType::NpcPet ? _summary.petWalks : _summary.romanceWalks);
  });
  Chain(listeners.onGameOver, [this](const GameOverOutcome& outcome) {
    // Marks the goals as counted from the outcome, which keeps Finish from adding the working list
    // on top.
    _booked = true;
    _summary.missionCompleted = outcome.missionCompleted;
    _summary.freeLifeUnlocked = outcome.freeLifeUnlocked;
    CountAchieved(_summary, outcome.goals);
  });
}

// Meant for every frame: it catches a hat put on after the player arrived. A stage without a
// player yet is skipped.
void LifeSummaryRecorder::NoteFrame(const GameController& controller) {
  if (const ZevovaManager* player = controller.Player()) NoteHat(player->Zevova().hat);
}

// Copies running totals, so it assigns where the listeners add. Calling it again is harmless and
// the latest call counts.
void LifeSummaryRecorder::NoteStage(const GameController& controller) {
  _summary.interactionsPlayed = controller.InteractionsPlayed();
  _summary.rockPaperScissorsPlayed = controller.RockPaperScissorsPlayed();
  _summary.hatsWon = controller.RockPaperScissorsWon();
  _summary.counterReactions = controller.CounterReactionsAnswered();
}

LifeSummary LifeSummaryRecorder::Finish(const LifeData& life, const std::vector<ObjectiveData>& objectives) {
  // Works on a copy, leaving the recorder's own counts untouched; the additions below would
  // otherwise pile up if Finish were called again.
  LifeSummary summary = _summary;
  summary.yearsLived = life.zevovaData->ageYears;
  if (_playerDied) {
    // Tested from the most specific cause down: a player swallowed by the mole while moths cling
    // gives "mole", and "age" is left when nothing else applies.
    summary.death = _lightning ? "lightning" : life.diedByTopota ? "mole" : _mothsClinging ? "moths" : "age";
  } else {
    summary.death = "alive";
  }
  // A life cut short keeps its objectives as they stand.
  if (!_booked) CountAchieved(summary, objectives);
  summary.playTime = life.playTime;
  for (const JournalEntry& entry : life.journal)
    summary.journal.push_back({entry.age, std::string(ToString(entry.kind)), entry.name});
  summary.strengthsAndWeaknesses = FlagNames(life.zevovaData->strengthsAndWeaknesses);
  summary.interactionsOk = life.interactionsTotalOk;
  summary.interactionsNeutral = life.interactionsTotalNeutral;
  summary.interactionsKo = life.interactionsTotalKo;
  for (const auto& record : life.zevovaList) {
    // Records that are null or were never born are passed over, so the counts cover only
    // characters that entered the life.
    if (record != nullptr && record->born) ++summary.relationshipsReached[RelationName(*record)];
  }
  summary.children = life.totalSons;
  for (Achievements achievement : _storefront.counted.Unlocked())
    summary.achievementsUnlocked.emplace_back(ToString(achievement));
  for (const auto& [stat, reported] : _storefront.counted.Stats()) summary.statistics[stat] = reported.value;
  // The waits, frame count and wall times are not set in this function; they come through as
  // `_summary` holds them.
  return summary;
}

std::string SummaryJson(const LifeSummary& summary, bool withTimes) {
  // Keys print in the order written here, so moving a line changes the text even when the values
  // are equal.
  nlohmann::ordered_json json;
  json["yearsLived"] = summary.yearsLived;
  json["death"] = summary.death;
  json["charactersArrived"] = summary.charactersArrived;
  json["graves"] = summary.graves;
  json["blocksRecycled"] = summary.blocksRecycled;
  json["relationshipChanges"] = summary.relationshipChanges;
  json["objectivesAchieved"] = summary.objectivesAchieved;
  json["hatsSeen"] = summary.hatsSeen;
  json["interactions"] = {{"played", summary.interactionsPlayed},
                          {"ok", summary.interactionsOk},
                          {"neutral", summary.interactionsNeutral},
                          {"ko", summary.interactionsKo}};
  json["counterReactions"] = summary.counterReactions;
  json["rockPaperScissors"] = summary.rockPaperScissorsPlayed;
  json["hatsWon"] = summary.hatsWon;
  json["walks"] = {{"romance", summary.romanceWalks}, {"pet", summary.petWalks}};
  json["waits"] = summary.waits;
  json["relationshipsReached"] = summary.relationshipsReached;
  json["children"] = summary.children;
  json["objectivesMet"] = summary.objectivesMet;
  json["achievements"] = summary.achievementsUnlocked;
  json["statistics"] = summary.statistics;
  json["playTime"] = summary.playTime;
  json["strengthsAndWeaknesses"] = summary.strengthsAndWeaknesses;
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const LifeSummary::ItemUse& use : summary.itemsUsed)
    items.push_back({{"item", use.item}, {"to", use.to}, {"effect", use.effect}});
  json["itemsUsed"] = items;
  nlohmann::ordered_json journal = nlohmann::ordered_json::array();
  for (const LifeSummary::Moment& moment : summary.journal) {
    nlohmann::ordered_json entry = {{"age", moment.age}, {"kind", moment.kind}};
    // The absent key stands for the player, whose journal entries carry an empty name.
    if (!moment.name.empty()) entry["name"] = moment.name;
    journal.push_back(std::move(entry));
  }
  json["journal"] = journal;
  json["mission"] = {{"completed", summary.missionCompleted}, {"freeLifeUnlocked", summary.freeLifeUnlocked}};

  json["frames"] = summary.frames;
  // With these two left out, runs of the same life can be compared as text whatever the machine's
  // speed.
  if (withTimes) {
    json["wallSeconds"] = summary.wallSeconds;
    json["framesPerSecond"] = summary.framesPerSecond;
  }
  return json.dump();
}

}  // namespace sprigel
