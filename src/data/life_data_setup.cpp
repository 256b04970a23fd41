// Setting up a new life: the building blocks every recipe uses and the free-life recipe.

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace sprigel {

namespace {

// Hats handed out first, in this order, while the player has not won them.
constexpr std::array kPreferredHats = {
    Hats::HAT_03_BowlerHat, Hats::HAT_12_Funnel, Hats::HAT_23_Casserole, Hats::HAT_18_GhosturnipGlasses,
    Hats::HAT_50_Crown,     Hats::HAT_42_Bow,    Hats::HAT_40_Mushroom,  Hats::HAT_21_Waterlily,
    Hats::HAT_41_Flowers,   Hats::HAT_20_Doctor,
};

// Three cats and three dogs: both equally likely, no other kind.
constexpr std::array kPetKinds = {PetType::Cat, PetType::Cat, PetType::Cat,
                                  PetType::Dog, PetType::Dog, PetType::Dog};

// Surprise is not among the random kinds, so a recipe that wants one has to name it.
constexpr std::array kRandomItemKinds = {CollectableItemType::Bottle, CollectableItemType::Apple,
                                         CollectableItemType::Potion, CollectableItemType::Mushroom};

// Redraws before a window is taken to have no free time left.
constexpr int kMaxTimeRedraws = 1000;

// The starting place of whatever is not there from the beginning: later turnips, pets and items.
// The family present at the start gets the smaller positions below.
constexpr float kNewcomerX = 23.0F;
constexpr float kPlayerX = 9.6F;
constexpr float kParentX = 7.1F;
constexpr float kSecondParentX = 8.6F;
constexpr float kBrotherX = 5.5F;

template <std::size_t N>
void FillList(std::vector<std::string>& list, const std::array<std::string_view, N>& pool) {
  // Replaces whatever is left of the list, so names taken in an earlier set-up are available
  // again. The entries are copies, and removing one leaves the constant pool whole.
  list.assign(pool.begin(), pool.end());
}

// A name from the working list by the in-house pick, removed from the list; empty when none is left.
std::string TakeName(std::vector<std::string>& list) {
  std::string name = Random::getRandomItem(list);
  // Only the first match goes, so a name that a pool lists twice can be given twice. The check for
  // end() also covers an empty list, where there is nothing to erase.
  if (const auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
  return name;
}

// A wave's count: `min` when both are equal, otherwise from min to max - 1.
int WaveCount(int min, int max) {
  // The equal case has to be separate, since an exclusive upper end would leave no number to draw
  // from. For 1 and 3 the result is 1 or 2.
  return min == max ? min : RandomSource::Engine().Range(min, max);
}

// True on an integer from 0 to 99 above 50.
bool CoinAbove50() {
  // The numbers 51 to 99 pass, which is 49 chances in 100.
  return RandomSource::Engine().Range(0, 100) > 50;
}

}  // namespace

// The recipe runs first, then the landscape and hazards are set, and the backup closes the set-up.
// These steps share one random source, so changing their order changes what a seed replays.
void LifeData::CreateLife(GameMode gMode, std::shared_ptr<MissionData> mission, const GameData& gameData) {
  RandomSource& random = RandomSource::Engine();
  gameMode = gMode;
  if (gMode == GameMode::Mission) {
    // The pointer is moved, so `mission` is empty from here on and the code below has to read
    // missionData.
    missionData = std::move(mission);
    // A null mission counts as id 0, which is out of range and leads to the free-life recipe.
    const std::int32_t id = missionData ? missionData->id : 0;
    if (id >= 1 && id <= kMissionCount) {
      CreateMission(id, gameData);
      // The landscapes take turns by id: 1, 2 and 3 give 0, 1 and 2, then 4 gives 0 again.
      scenarioType = (id - 1) % 3;
    } else {
      CreateFreeLife(gameData);
      scenarioType = random.Range(0, 2);
    }
    lightning = missionData && missionData->lightning;
    topota = missionData && missionData->topota;
    moths = missionData && missionData->moths;
  } else {
    CreateFreeLife(gameData);
    scenarioType = random.Range(0, 2);
    lightning = random.Range(0, 100) > 50;
    topota = false;
    moths = false;
  }
  // Must stay last: the backup is a copy through JSON, so anything set after it would be absent
  // from a restarted life.
  TakeBackup();
}

// Call this before the first character of a life is created. Times left from an earlier set-up
// would be treated as taken, and its name lists would be short. The characters and items
// themselves are not cleared.
void LifeData::ResetNewLifeCreator(const GameData& gameData) {
  _positionsNewLife.clear();
  if (gameData.lang == "jp") {
    FillList(_namesZevovasNewLife, Constants::NamesJp);
    FillList(_namesPetsNewLife, Constants::NamesPetsJp);
  } else {
    FillList(_namesZevovasNewLife, Constants::Names);
    FillList(_namesPetsNewLife, Constants::NamesPets);
  }
}

std::string LifeData::GetZevovaName() {
  return TakeName(_namesZevovasNewLife);
}

std::string LifeData::GetPetName() {
  return TakeName(_namesPetsNewLife);
}

// Draws no random number and takes no name from the working list; the three bars start at a fixed
// 60.
std::unique_ptr<ZevovaData> LifeData::CreateMainZevova() {
  auto player = std::make_unique<ZevovaData>();
  player->characterType = CharacterType::Player;
  player->active = true;
  player->canMove = true;
  player->physicalContact = 60;
  player->intimacy = 60;
  player->belonging = 60;
  player->timeActivation = 0;
  player->posX = kPlayerX;
  return player;
}

// The name is taken first, then the age and the three bars are drawn in the order written, which a
// seeded replay depends on. The caller owns the result; it is not yet in the life.
std::unique_ptr<ZevovaData> LifeData::CreateZevova(float timeActivation, RelationshipType relationshipType,
                                                   float ageRange0, float ageRange1, bool startActive,
                                                   float pos, Hats hat) {
  RandomSource& random = RandomSource::Engine();
  auto turnip = std::make_unique<ZevovaData>();
  turnip->born = true;
  turnip->name = GetZevovaName();
  turnip->relationshipType = relationshipType;
  turnip->timeActivation = timeActivation;
  turnip->posX = pos;
  turnip->ageYears = random.Range(ageRange0, ageRange1);
  turnip->hat = hat;
  turnip->active = startActive;
  // Someone who arrives later can neither act nor move yet, so both flags follow `startActive`.
  turnip->canMove = startActive;
  // Parents and brothers start with bars from 50 to 75, everyone else from 20 to 60.
  const bool closeFamily =
      relationshipType == RelationshipType::Parent || relationshipType == RelationshipType::Brother;
  const float barMin = closeFamily ? 50.0F : 20.0F;
  const float barMax = closeFamily ? 75.0F : 60.0F;
  turnip->intimacy = random.Range(barMin, barMax);
  turnip->physicalContact = random.Range(barMin, barMax);
  turnip->belonging = random.Range(barMin, barMax);
  return turnip;
}

void LifeData::AddZevova(float timeActivation, RelationshipType relationshipType, float ageRange0,
                         float ageRange1, bool startActive, float pos, Hats hat) {
  zevovaList.push_back(
      CreateZevova(timeActivation, relationshipType, ageRange0, ageRange1, startActive, pos, hat));
}

std::unique_ptr<PetData> LifeData::CreatePet(float timeActivation) {
  RandomSource& random = RandomSource::Engine();
  auto pet = std::make_unique<PetData>();
  pet->born = true;
  pet->name = GetPetName();
  pet->relationshipType = RelationshipTypePet::Strangers;
  pet->active = false;
  pet->timeActivation = timeActivation;
  pet->posX = kNewcomerX;
  pet->ageYears = random.Range(0.0F, 4.0F);
  pet->intimacy = random.Range(20.0F, 60.0F);
  pet->physicalContact = random.Range(20.0F, 60.0F);
  pet->belonging = random.Range(20.0F, 60.0F);
  pet->petType = GetRandomItem(kPetKinds);
  spdlog::info("PetData -> {}", ToString(pet->petType));
  return pet;
}

// Compares times for exact equality, so two arrivals may be very close but never identical. After
// 1000 redraws it moves up one representable float at a time; the used times are finite, so the
// loop ends, though the result can then lie slightly above t1.
float LifeData::DrawUniqueTime(float t0, float t1) {
  RandomSource& random = RandomSource::Engine();
  const auto used = [this](float time) {
    return std::find(_positionsNewLife.begin(), _positionsNewLife.end(), time) != _positionsNewLife.end();
  };
  float time = random.Range(t0, t1);
  for (int redraws = 0; used(time); ++redraws) {
    // A window too narrow to hold another time: step past the used ones instead of drawing forever.
    time = redraws < kMaxTimeRedraws ? random.Range(t0, t1)
                                     : std::nextafter(time, std::numeric_limits<float>::infinity());
  }
  // Turnip waves, pet waves and the early visitor all record here, which keeps times unique across
  // the three.
  _positionsNewLife.push_back(time);
  return time;
}

// The count is drawn once, then a time and a character for each newcomer. They start inactive and
// bareheaded; AddRandomHatsToData relies on the latter to find wearers.
void LifeData::AddRandomZevovas(float timeToAdd0, float timeToAdd1, float age0, float age1, int min,
                                int max) {
  const int count = WaveCount(min, max);
  for (int i = 0; i < count; ++i) {
    const float time = DrawUniqueTime(timeToAdd0, timeToAdd1);
    AddZevova(time, RelationshipType::Strangers, age0, age1, false, kNewcomerX, Hats::NO_HAT);
  }
}

void LifeData::AddRandomPets(float timeToAdd0, float timeToAdd1, int min, int max) {
  const int count = WaveCount(min, max);
  for (int i = 0; i < count; ++i) {
    const float time = DrawUniqueTime(timeToAdd0, timeToAdd1);
    // Pets share the list with turnips, so code that needs a turnip has to test the type of each
    // element.
    zevovaList.push_back(CreatePet(time));
  }
}

void LifeData::AddOwnAndFamily() {
  AddFamily(FamilyKind::Standard);
}

// Replaces the player and appends the relatives. One parent is certain in every kind; BothParents
// ends with two and no brother, while Standard can range from one parent to two parents and a
// brother, plus the visitor.
void LifeData::AddFamily(FamilyKind kind) {
  zevovaData = CreateMainZevova();
  AddZevova(0, RelationshipType::Parent, 25, 35, true, kParentX, Hats::NO_HAT);
  // The draw is skipped for BothParents, because || stops at the first true side; such a life uses
  // one random number fewer.
  const bool secondParent = kind == FamilyKind::BothParents || CoinAbove50();
  if (secondParent) AddZevova(0, RelationshipType::Parent, 25, 35, true, kSecondParentX, Hats::NO_HAT);
  if (kind == FamilyKind::BothParents) return;

  // Only the standard family leaves the brother to chance; the two kinds with a brother make no
  // draw here.
  const bool brother = kind != FamilyKind::Standard || CoinAbove50();
  if (brother) AddZevova(0, RelationshipType::Brother, 2, 5, true, kBrotherX, Hats::NO_HAT);
  if (kind == FamilyKind::WithBrotherNoVisitor) return;

  // The early visitor: a stranger, now and then a brother who arrives later.
  const float time = DrawUniqueTime(0.2F, 1.8F);
  // The numbers 96 to 99 make the visitor a brother, 4 chances in 100. Arriving by 1.8 years, the
  // visitor is too early to be given a hat.
  const bool isBrother = RandomSource::Engine().Range(0, 100) >= 96;
  AddZevova(time, isBrother ? RelationshipType::Brother : RelationshipType::Strangers, 2, 5, false,
            kNewcomerX, Hats::NO_HAT);
}

// The time does not go through DrawUniqueTime, so an item may appear at the same moment as another
// item or a character.
void LifeData::AddObject(CollectableItemType type, float timeMin, float timeMax) {
  CollectableItemData item;
  item.itemType = type;
  item.active = false;
  item.posX = kNewcomerX;
  item.timeActivation = RandomSource::Engine().Range(timeMin, timeMax);
  collectableItemList.push_back(item);
}

void LifeData::AddRandomObject(float timeMin, float timeMax) {
  AddObject(GetRandomItem(kRandomItemKinds), timeMin, timeMax);
}

// Works in three steps: list the hats that may be given, choose up to `numberOfHats` of them, then
// put each on a random suitable turnip. It gives fewer without any error when hats or turnips run
// short.
void LifeData::AddRandomHatsToData(int numberOfHats, const GameData& gameData) {
  RandomSource& random = RandomSource::Engine();
  // Hats already worn in this life (only when hats are handed out again on a restart) are neither handed
  // out twice nor taken off their wearers.
  std::vector<Hats> worn;
  for (const auto& character : zevovaList) {
    // The cast gives null for a character that is not a ZevovaData, such as a pet, which is then
    // passed over.
    if (const auto* turnip = dynamic_cast<const ZevovaData*>(character.get());
        turnip && turnip->hat != Hats::NO_HAT) {
      worn.push_back(turnip->hat);
    }
  }
  const auto isWorn = [&worn](Hats hat) { return std::find(worn.begin(), worn.end(), hat) != worn.end(); };
  std::vector<Hats> available;
  for (const Hats hat : EnumTraits<Hats>::values) {
    if (hat != Hats::NO_HAT && !gameData.IsHatUnlocked(hat) && !isWorn(hat)) available.push_back(hat);
  }

  std::vector<Hats> chosen;
  // With two hats asked for and the bowler hat already won, this picks the funnel and the
  // casserole. Each pick leaves `available`, so the random draw below cannot choose it again.
  for (const Hats hat : kPreferredHats) {
    if (std::ssize(chosen) >= numberOfHats) break;
    if (const auto it = std::find(available.begin(), available.end(), hat); it != available.end()) {
      chosen.push_back(hat);
      available.erase(it);
    }
  }
  // Fills up what the preferred hats did not cover; the second condition ends the loop when every
  // remaining hat is won, worn or chosen.
  while (std::ssize(chosen) < numberOfHats && !available.empty()) {
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(available.size())));
    chosen.push_back(available[index]);
    available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
  }

  // These pointers do not own the turnips and stay valid because zevovaList is not changed here.
  // Both limits are strict: family present from time 0 is left out, and so is a turnip of the
  // first wave created at age 1.5.
  std::vector<ZevovaData*> candidates;
  for (const auto& character : zevovaList) {
    auto* turnip = dynamic_cast<ZevovaData*>(character.get());
    if (turnip != nullptr && turnip->characterType == CharacterType::NpcTurnip &&
        turnip->hat == Hats::NO_HAT && turnip->timeActivation > 2 && turnip->ageYears > 2) {
      candidates.push_back(turnip);
    }
  }
  for (const Hats hat : chosen) {
    if (candidates.empty()) break;
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
    candidates[index]->hat = hat;
    // Removing the wearer keeps a later hat from replacing this one.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// Gives 7 to 12 strangers, 7 pets, 3 random items and up to 5 hats besides the family. The upper
// count is exclusive, so 1 and 3 mean one or two turnips. The windows and ages repeat those of the
// mission waves as separate numbers, so a change there does not reach this recipe.
void LifeData::CreateFreeLife(const GameData& gameData) {
  ResetNewLifeCreator(gameData);
  AddOwnAndFamily();
  AddRandomZevovas(2, 4, 0.5F, 11, 1, 1);
  AddRandomZevovas(4, 6, 2, 11, 1, 1);
  AddRandomZevovas(6, 12, 8, 22, 1, 3);
  AddRandomZevovas(12, 21, 14, 35, 1, 3);
  AddRandomZevovas(21, 40, 5, 55, 1, 3);
  AddRandomZevovas(40, 60, 5, 65, 1, 3);
  AddRandomZevovas(60, 80, 5, 85, 1, 3);
  AddRandomPets(2, 4, 1, 1);
  AddRandomPets(4, 6, 1, 1);
  AddRandomPets(6, 12, 1, 1);
  AddRandomPets(12, 21, 1, 1);
  AddRandomPets(21, 40, 1, 1);
  AddRandomPets(40, 60, 1, 1);
  AddRandomPets(60, 80, 1, 1);
  AddRandomObject(12, 20);
  AddRandomObject(21, 40);
  AddRandomObject(41, 80);
  AddRandomHatsToData(5, gameData);
}

}  // namespace sprigel
