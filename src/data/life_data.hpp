#pragma once

// The record of one life: the player, every character and item planned for it, the clock and scroll,
// the hazards, the snapshots, the counters that objectives read and a backup of the life as set up.

#include "data/character_data.hpp"
#include "data/collectable_item_data.hpp"
#include "data/enums.hpp"
#include "data/journal_entry.hpp"
#include "data/json_fields.hpp"
#include "data/life_counters.hpp"
#include "data/mission_data.hpp"
#include "data/polaroid_data.hpp"
#include "data/zevova_data.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel {

class GameData;
class PetData;

// The number of built-in missions, numbered from 1.
inline constexpr int kMissionCount = 25;
// The number of landscapes a life may use (scenarioType 0 to 2).
inline constexpr int kScenarioTypes = 3;

class LifeData : public LifeCounters {
 public:
  // A new life: working name lists from the Latin-script pools, then Reset().
  LifeData();
  // A stored life: the lists made as above and the JSON loaded without a reset, so every field the JSON
  // does not carry is zero, false or none. Text that is not JSON loads nothing.
  template <JsonText T>
  explicit LifeData(const T& json) : LifeData(NoReset{}) {
    LoadFromJSON(json);
  }
  explicit LifeData(const Json& json);

  // A life is copied only through its JSON form (see the backup).
  LifeData(const LifeData&) = delete;
  LifeData& operator=(const LifeData&) = delete;
  LifeData(LifeData&&) = default;
  LifeData& operator=(LifeData&&) = default;
  ~LifeData();

  void Reset();
  // Every objective counter and flag to 0 or false.
  void ResetTempObjectivesData();
  // The three counters of the current life stage to 0.
  void ResetInteractionsStage();
  // Counts the outcome of an interaction of the player with `cd`; only non-player turnips count.
  void AddInteraction(const CharacterData& cd, bool isOk, bool isNeutral);
  // Restarts the life as set up, keeping the objective counters, hazards switches and mission.
  void ResetBackup(const GameData& gameData);
  // Takes off every hat the player has meanwhile unlocked and hands out as many new ones.
  void ResetHatsMission2(const GameData& gameData);

  template <JsonText T>
  void LoadFromJSON(const T& json) {
    if (const auto value = ParseJson(std::string_view(json))) LoadFromJSON(*value);
  }
  void LoadFromJSON(const Json& json);
  Json ToJson() const;
  std::string ToJsonString() const;

  // Life set-up (life_data_setup.cpp, life_data_missions.cpp). Random draws come from the engine's
  // source, names from the in-house Random: seeding both replays a set-up exactly.

  // The families a recipe starts from: the standard one (a second parent and a brother on a draw each,
  // then an early visitor), both parents and nobody else, the standard one with the brother always
  // there, and that one without the early visitor.
  enum class FamilyKind { Standard, BothParents, WithBrother, WithBrotherNoVisitor };

  // Fills a new record for a life of the mode and takes the backup. For a mission, `mission` is the
  // game record's own; an id outside 1 to kMissionCount gets the free-life recipe.
  void CreateLife(GameMode gMode, std::shared_ptr<MissionData> mission, const GameData& gameData);
  // Empties the arrival times and refills the working name lists in the game's language.
  void ResetNewLifeCreator(const GameData& gameData);
  std::string GetZevovaName();
  std::string GetPetName();
  std::unique_ptr<ZevovaData> CreateMainZevova();
  std::unique_ptr<ZevovaData> CreateZevova(float timeActivation, RelationshipType relationshipType,
                                           float ageRange0, float ageRange1, bool startActive, float pos,
                                           Hats hat);
  void AddZevova(float timeActivation, RelationshipType relationshipType, float ageRange0, float ageRange1,
                 bool startActive, float pos, Hats hat);
  std::unique_ptr<PetData> CreatePet(float timeActivation);
  // A wave: `min` characters when min equals max, otherwise from min to max - 1.
  void AddRandomZevovas(float timeToAdd0, float timeToAdd1, float age0, float age1, int min, int max);
  void AddRandomPets(float timeToAdd0, float timeToAdd1, int min, int max);
  void AddOwnAndFamily();
  void AddFamily(FamilyKind kind);
  void AddObject(CollectableItemType type, float timeMin, float timeMax);
  void AddRandomObject(float timeMin, float timeMax);
  // Hats the player has not won, the preference list first and then random ones, each to a different
  // turnip arriving after 2 years and older than 2. Hats already worn in the life, and their wearers,
  // are left out, which only matters when hats are handed out again on a restart.
  void AddRandomHatsToData(int numberOfHats, const GameData& gameData);
  void CreateFreeLife(const GameData& gameData);
  // The recipe of mission `id` (1 to kMissionCount); any other id gets the free-life recipe.
  void CreateMission(int id, const GameData& gameData);
  // The life's JSON read back into a new record, which becomes the backup.
  void TakeBackup();

  GameMode gameMode = GameMode::FreeLife;
  std::unique_ptr<LifeData> backUpLifeData;
  std::unique_ptr<ZevovaData> zevovaData;
  std::vector<std::unique_ptr<CharacterData>> zevovaList;
  std::vector<CollectableItemData> collectableItemList;
  std::int32_t scenarioType = 0;
  bool sprout = false;
  float scenarioX = 0;
  float timeYears = 0;
  // The seed the life was set up with, so it can be replayed (0: unknown).
  std::uint64_t seed = 0;
  float distance = 0;
  bool hasBestFriend = false;
  std::int32_t interactionsTotalOk = 0;
  std::int32_t interactionsTotalKo = 0;
  std::int32_t interactionsTotalNeutral = 0;
  std::int32_t interactionsStageOk = 0;
  std::int32_t interactionsStageKo = 0;
  std::int32_t interactionsStageNeutral = 0;
  std::vector<std::string> knownAndStrangersInteracted;
  bool preTeenOrTeenFriend = false;
  bool isSociable = false;
  float playTime = 0;
  // The objective counters from totalFriends to totalHatsWon are the LifeCounters base.
  bool topota = false;
  bool moths = false;
  bool lightning = false;
  // The game record's own mission, for a mission life.
  std::shared_ptr<MissionData> missionData;
  std::vector<PolaroidData> polaroids;
  // The moments of the life as they happened (capped); an extra key that older readers ignore.
  std::vector<JournalEntry> journal;
  std::vector<float> _positionsNewLife;
  std::vector<std::string> _namesZevovasNewLife;
  std::vector<std::string> _namesPetsNewLife;

 private:
  struct NoReset {};
  explicit LifeData(NoReset);

  // An arrival time from t0 to t1 not yet used in this life, recorded as used.
  float DrawUniqueTime(float t0, float t1);
};

}  // namespace sprigel
