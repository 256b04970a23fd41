// Stored lives as "life.dta" holds them: a free life saved mid-way at 18 years (family, a partner,
// children, strangers, pets, graves, items and snapshots) and a mission life as set up. Today's
// reader must take every field as it was written.

#include "stored_save_fixture.hpp"

#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sprigel {
namespace {

using testing::StoredSave;
using testing::StoredSaveTest;

// The two saves differ in how they may be checked: a free life can be written back to its file,
// while a mission life is left unwritten.
constexpr const char* kFreeLife = "life-free-midway.dta";
constexpr const char* kMissionLife = "life-mission-04.dta";

// Gives the first character that matches both name and kind, or null if there is none. The life
// still owns it, so the pointer is good only as long as that life is.
const CharacterData* Named(const LifeData& life, const std::string& name, CharacterType type) {
  for (const auto& character : life.zevovaList) {
    if (character->name == name && character->characterType == type) return character.get();
  }
  return nullptr;
}

// The cast brings the library's difference type down to int, to match the plain numbers it is
// compared with.
int Count(const LifeData& life, CharacterType type, bool died) {
  return static_cast<int>(std::count_if(life.zevovaList.begin(), life.zevovaList.end(), [&](const auto& c) {
    return c->characterType == type && c->died == died;
  }));
}

TEST_F(StoredSaveTest, AFreeLifeStoredMidwayReadsFieldForField) {
  const std::string stored = StoredSave(kFreeLife);
  Install(SaveFiles::kLifeFile, stored);
  // The answer is an optional bool, so comparing with a filled true rules out both a false answer
  // and no answer.
  ASSERT_EQ(LoadLife(), std::optional<bool>(true));
  ASSERT_NE(lifeData, nullptr);
  const LifeData& life = *lifeData;

  EXPECT_EQ(life.gameMode, GameMode::FreeLife);
  EXPECT_TRUE(life.sprout);
  EXPECT_EQ(life.scenarioType, 0);
  // Stored numbers are single precision and pass through text, so these comparisons allow a few
  // units in the last place.
  EXPECT_FLOAT_EQ(life.scenarioX, -71.417984F);
  EXPECT_FLOAT_EQ(life.timeYears, 18.00075F);
  EXPECT_FLOAT_EQ(life.distance, 455.39688F);
  EXPECT_FLOAT_EQ(life.playTime, 1234.5F);
  EXPECT_TRUE(life.lightning);
  EXPECT_FALSE(life.hasBestFriend);
  EXPECT_FALSE(life.preTeenOrTeenFriend);
  EXPECT_FALSE(life.isSociable);
  // All six counters hold different values, so a total read into a stage counter, or one outcome
  // into another, would show.
  EXPECT_EQ(life.interactionsTotalOk, 57);
  EXPECT_EQ(life.interactionsTotalKo, 14);
  EXPECT_EQ(life.interactionsTotalNeutral, 6);
  EXPECT_EQ(life.interactionsStageOk, 13);
  EXPECT_EQ(life.interactionsStageKo, 4);
  EXPECT_EQ(life.interactionsStageNeutral, 1);
  EXPECT_TRUE(life.knownAndStrangersInteracted.empty());

  ASSERT_NE(life.zevovaData, nullptr);
  const ZevovaData& player = *life.zevovaData;
  EXPECT_EQ(player.characterType, CharacterType::Player);
  EXPECT_EQ(player.name, "Chirivita");
  // The same value as the life's own clock above, though it is a separate field of the player.
  EXPECT_FLOAT_EQ(player.ageYears, 18.00075F);
  EXPECT_EQ(player.mood, Mood::Happy);
  EXPECT_FLOAT_EQ(player.physicalContact, 96.66854F);
  EXPECT_FLOAT_EQ(player.intimacy, 92.82049F);
  EXPECT_FLOAT_EQ(player.belonging, 98.31763F);
  EXPECT_EQ(player.caraType, 1);
  EXPECT_EQ(player.cuerpoType, 3);
  EXPECT_EQ(player.pelosType, 3);
  EXPECT_TRUE(player.born);
  EXPECT_FALSE(player.died);
  EXPECT_FLOAT_EQ(player.posX, 9.6F);

  // The cast by kind: turnips and pets, alive and in their graves.
  ASSERT_EQ(life.zevovaList.size(), 22u);
  EXPECT_EQ(Count(life, CharacterType::NpcTurnip, false), 10);
  EXPECT_EQ(Count(life, CharacterType::NpcTurnip, true), 5);
  EXPECT_EQ(Count(life, CharacterType::NpcPet, false), 4);
  EXPECT_EQ(Count(life, CharacterType::NpcPet, true), 3);
  for (const auto& character : life.zevovaList) {
    const bool isPet = character->characterType == CharacterType::NpcPet;
    // The list holds base pointers, so the reader has to build the right class from the stored
    // kind. The wrong one would have no place for fields such as petType or hat, and the casts
    // further down would give null.
    EXPECT_EQ(dynamic_cast<const PetData*>(character.get()) != nullptr, isPet) << character->name;
    EXPECT_EQ(dynamic_cast<const ZevovaData*>(character.get()) != nullptr, !isPet) << character->name;
  }

  // Casting a null pointer gives null again, so the one assertion below covers both a missing
  // character and one of the wrong class.
  const auto* partner = dynamic_cast<const ZevovaData*>(Named(life, "Maite", CharacterType::NpcTurnip));
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->relationshipType, RelationshipType::Partner);
  // The order counts: the history runs from the first relationship to the latest, and its last
  // entry equals the current one.
  EXPECT_EQ(partner->previousRelationshipTypes,
            (std::vector<RelationshipType>{RelationshipType::Friends, RelationshipType::BestFriends,
                                           RelationshipType::Romantic, RelationshipType::Partner}));
  EXPECT_FLOAT_EQ(partner->ageYears, 20.959446F);
  EXPECT_FLOAT_EQ(partner->lifeExpectancy, 83.637245F);
  EXPECT_FLOAT_EQ(partner->timeActivation, 1.45655F);
  EXPECT_FLOAT_EQ(partner->posX, 13.92023F);
  // Falls shortly before the life's present 18.00075 years.
  EXPECT_FLOAT_EQ(partner->lastInteractionTime, 17.776937F);
  EXPECT_FALSE(partner->lastInteractionResult);
  EXPECT_EQ(partner->relationProgressBar, 3);
  EXPECT_EQ(partner->mood, Mood::Happy);
  EXPECT_EQ(partner->cuerpoType, 7);

  const auto* parent = dynamic_cast<const ZevovaData*>(Named(life, "Ana", CharacterType::NpcTurnip));
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->relationshipType, RelationshipType::Parent);
  EXPECT_TRUE(parent->died);
  // Graves stay in the list with their place, and this one is negative, so the sign has to survive
  // too.
  EXPECT_FLOAT_EQ(parent->posX, -399.83295F);

  const auto* child = dynamic_cast<const ZevovaData*>(Named(life, "Ajito", CharacterType::NpcTurnip));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->relationshipType, RelationshipType::Son);
  EXPECT_FLOAT_EQ(child->ageYears, 3.5912905F);

  const auto* wearer = dynamic_cast<const ZevovaData*>(Named(life, "Kiko", CharacterType::NpcTurnip));
  ASSERT_NE(wearer, nullptr);
  EXPECT_EQ(wearer->hat, Hats::HAT_50_Crown);
  EXPECT_EQ(wearer->mood, Mood::Angry);
  EXPECT_FALSE(wearer->canMove);

  const auto* dog = dynamic_cast<const PetData*>(Named(life, "Trufa", CharacterType::NpcPet));
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->petType, PetType::Dog);
  // Pets have a relationship enum of their own, apart from the turnips' one, so the stored value
  // must be read as that type.
  EXPECT_EQ(dog->relationshipType, RelationshipTypePet::Strangers);
  EXPECT_TRUE(dog->died);
  EXPECT_EQ(dog->pelosType, 2);
  EXPECT_EQ(dog->colaType, 4);
  EXPECT_FLOAT_EQ(dog->lifeExpectancy, 25.0F);
  const auto* cat = dynamic_cast<const PetData*>(Named(life, "Conde", CharacterType::NpcPet));
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->petType, PetType::Cat);
  EXPECT_EQ(cat->relationshipType, RelationshipTypePet::Known);
  EXPECT_EQ(cat->relationProgressBar, 5);

  ASSERT_EQ(life.collectableItemList.size(), 3u);
  // Items are checked by index, so their stored order has to be kept as well.
  const CollectableItemData& eaten = life.collectableItemList[0];
  EXPECT_EQ(eaten.itemType, CollectableItemType::Potion);
  EXPECT_TRUE(eaten.active);
  // Consumed and active are independent flags: an item that has been eaten still reads as active.
  EXPECT_TRUE(eaten.consumed);
  EXPECT_FLOAT_EQ(eaten.timeActivation, 16.608683F);
  EXPECT_FLOAT_EQ(eaten.posX, 10.601189F);
  EXPECT_EQ(life.collectableItemList[1].itemType, CollectableItemType::Apple);
  EXPECT_FALSE(life.collectableItemList[1].active);
  // Lies beyond the life's 18.00075 years, whereas the first item's 16.608683 has already passed.
  EXPECT_FLOAT_EQ(life.collectableItemList[2].timeActivation, 63.773643F);

  ASSERT_EQ(life.polaroids.size(), 2u);
  EXPECT_EQ(life.polaroids[0].url, "1790000100.jpg");
  // A snapshot carries a relationship and a time of its own, so these are read from the snapshot
  // and not from a character in the list.
  EXPECT_EQ(life.polaroids[0].relationshipType, RelationshipType::Friends);
  EXPECT_FLOAT_EQ(life.polaroids[0].time, 6.25F);
  EXPECT_EQ(life.polaroids[1].url, "1790000460.jpg");
  EXPECT_EQ(life.polaroids[1].relationshipType, RelationshipType::Romantic);
  EXPECT_EQ(life.polaroids[1].gameMode, GameMode::FreeLife);

  // The life as it was set up, for a restart.
  ASSERT_NE(life.backUpLifeData, nullptr);
  const LifeData& backup = *life.backUpLifeData;
  // The backup holds no backup of its own, so the nesting ends after one level.
  EXPECT_EQ(backup.backUpLifeData, nullptr);
  // Zero has an exact binary form, so an exact comparison is right here, unlike for the fractions
  // above.
  EXPECT_EQ(backup.timeYears, 0.0F);
  EXPECT_FALSE(backup.sprout);
  // The backup has its own list: 20 characters where the played life has 22, and no dead turnips
  // among them.
  EXPECT_EQ(backup.zevovaList.size(), 20u);
  EXPECT_TRUE(backup.zevovaData->name.empty());
  EXPECT_EQ(Count(backup, CharacterType::NpcTurnip, true), 0);
}

TEST_F(StoredSaveTest, AStoredFreeLifeWrittenAgainReadsBackTheSame) {
  Install(SaveFiles::kLifeFile, StoredSave(kFreeLife));
  ASSERT_EQ(LoadLife(), std::optional<bool>(true));
  // The comparison uses the whole record as JSON, so it also covers fields that the test above
  // does not name.
  const Json loaded = lifeData->ToJson();

  ASSERT_EQ(SaveLife(), std::optional<bool>(true));
  // Drops the life in memory, so what is compared below can only come from the file just written.
  lifeData.reset();
  ASSERT_EQ(LoadLife(), std::optional<bool>(true));
  ASSERT_NE(lifeData, nullptr);
  EXPECT_EQ(lifeData->ToJson(), loaded);
}

TEST_F(StoredSaveTest, AMissionLifeReadsFieldForFieldAndIsNeverWrittenOver) {
  const std::string stored = StoredSave(kMissionLife);
  Install(SaveFiles::kLifeFile, stored);
  ASSERT_EQ(LoadLife(), std::optional<bool>(true));
  ASSERT_NE(lifeData, nullptr);
  const LifeData& life = *lifeData;

  EXPECT_EQ(life.gameMode, GameMode::Mission);
  EXPECT_TRUE(life.sprout);
  EXPECT_EQ(life.scenarioType, 0);  // mission 4: landscape (4 - 1) mod 3
  EXPECT_EQ(life.timeYears, 0.0F);
  EXPECT_FALSE(life.lightning);
  // The mission itself is the game record's; the life record does not carry it.
  EXPECT_EQ(life.missionData, nullptr);
  // Checked before the player's fields are read, because they are reached through this pointer.
  ASSERT_NE(life.zevovaData, nullptr);
  EXPECT_EQ(life.zevovaData->name, "Nabo");
  EXPECT_FALSE(life.zevovaData->born);
  EXPECT_FLOAT_EQ(life.zevovaData->intimacy, 60.0F);

  ASSERT_EQ(life.zevovaList.size(), 20u);
  // 14 turnips and 6 pets make up the whole list of 20, so everyone in a mission life as set up is
  // alive.
  EXPECT_EQ(Count(life, CharacterType::NpcTurnip, false), 14);
  EXPECT_EQ(Count(life, CharacterType::NpcPet, false), 6);
  std::vector<std::pair<std::string, Hats>> hats;
  for (const auto& character : life.zevovaList) {
    // The cast gives null for pets, so the pointer is tested before the hat is read through it.
    if (const auto* turnip = dynamic_cast<const ZevovaData*>(character.get());
        turnip && turnip->hat != Hats::NO_HAT)
      hats.emplace_back(turnip->name, turnip->hat);
  }
  // Compared as an ordered list: exactly these three wear hats, and they come in the order in
  // which the life holds them.
  EXPECT_EQ(hats, (std::vector<std::pair<std::string, Hats>>{{"Peque", Hats::HAT_03_BowlerHat},
                                                             {"Bruno", Hats::HAT_12_Funnel},
                                                             {"Bela", Hats::HAT_23_Casserole}}));
  // The name has a letter outside ASCII and is matched byte for byte, so this also checks that
  // such text survives the reading. No cast is needed, since the fields checked are in the base
  // class.
  const auto* visitor = Named(life, "Chirivía", CharacterType::NpcTurnip);
  ASSERT_NE(visitor, nullptr);
  EXPECT_FLOAT_EQ(visitor->timeActivation, 0.23179598F);
  // The activation time of about 0.23 years is still ahead of the life's clock at 0, so the
  // visitor is not active yet.
  EXPECT_FALSE(visitor->active);

  ASSERT_EQ(life.collectableItemList.size(), 3u);
  EXPECT_EQ(life.collectableItemList[0].itemType, CollectableItemType::Bottle);
  EXPECT_FLOAT_EQ(life.collectableItemList[0].timeActivation, 15.692497F);
  EXPECT_EQ(life.collectableItemList[1].itemType, CollectableItemType::Apple);
  EXPECT_EQ(life.collectableItemList[2].itemType, CollectableItemType::Bottle);
  EXPECT_FLOAT_EQ(life.collectableItemList[2].timeActivation, 53.88273F);
  ASSERT_NE(life.backUpLifeData, nullptr);
  EXPECT_EQ(life.backUpLifeData->gameMode, GameMode::Mission);

  // A mission life is never saved: the stored file stays as it was.
  EXPECT_EQ(SaveLife(), std::optional<bool>(true));
  EXPECT_EQ(Saved(SaveFiles::kLifeFile), stored);

  // Through the envelope and back, the record is the same.
  const LifeData again(saves.DecryptString(saves.EncryptString(life.ToJsonString())));
  EXPECT_EQ(again.ToJson(), life.ToJson());
}

}  // namespace
}  // namespace sprigel
