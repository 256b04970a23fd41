/*
 * Checks a life through its whole cycle: set-up by CreateLife, saving and loading as JSON,
 * counting interactions, and restarting from the backup. FullLife supplies a seeded, well-filled
 * record for the saving, loading and restart tests, which mostly compare the printed JSON before
 * and after a step, so one text comparison covers the whole saved form. State outside that form,
 * such as counters, the mission and the mole, is checked field by field. The loading tests
 * separate three situations: a key left out, a key with an unusable value, and a document that
 * cannot be loaded at all.
 */
#include "data/life_data.hpp"

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace sprigel {
namespace {

// Keys come out in iteration order, so comparing the result with a list also checks the order of
// writing. The expected lists are not alphabetical, so Json has to keep insertion order.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// Fields not passed in keep their defaults. Tests that need the player set characterType
// themselves, and the caller owns the record.
std::unique_ptr<ZevovaData> Turnip(const std::string& name, RelationshipType relation, float age) {
  auto turnip = std::make_unique<ZevovaData>();
  turnip->name = name;
  turnip->relationshipType = relation;
  turnip->ageYears = age;
  return turnip;
}

// A life set up for mission 23 (the largest cast) with every list filled.
std::unique_ptr<LifeData> FullLife() {
  // Both generators are seeded before CreateLife so that each call builds the same cast and a
  // failure can be repeated.
  Random::setSeed(23);
  RandomSource::Engine().Seed(23);
  GameData game;
  auto life = std::make_unique<LifeData>();
  // CreateLife also makes the backup. The values assigned below come afterwards and make the life
  // differ from its backup.
  life->CreateLife(GameMode::Mission, game.GetMissionData(23), game);
  PolaroidData polaroid;
  polaroid.relationshipType = RelationshipType::Friends;
  polaroid.time = 12.5F;
  polaroid.url = "1766500000.jpg";
  life->polaroids.push_back(polaroid);
  life->knownAndStrangersInteracted = {"Ana", "Leo"};
  life->sprout = true;
  // Fractions such as 33.25, -120.5 and 640.5 are exact in binary, so they can be compared for
  // equality after a trip through text.
  life->timeYears = 33.25F;
  life->scenarioX = -120.5F;
  life->interactionsTotalOk = 9;
  life->interactionsStageNeutral = 2;
  life->playTime = 640.5F;
  return life;
}

TEST(LifeData, WritesItsKeysInOrderAndListsOnlyWhenFilled) {
  const std::vector<std::string> always = {"zevovaData",
                                           "gameMode",
                                           "sprout",
                                           "scenarioType",
                                           "scenarioX",
                                           "timeYears",
                                           "distance",
                                           "hasBestFriend",
                                           "interactionsTotalOk",
                                           "interactionsTotalKo",
                                           "interactionsTotalNeutral",
                                           "interactionsStageOk",
                                           "interactionsStageKo",
                                           "interactionsStageNeutral",
                                           "preTeenOrTeenFriend",
                                           "isSociable",
                                           "playTime",
                                           "lightning"};
  LifeData empty;
  EXPECT_EQ(Keys(empty.ToJson()), always);
  // The float nearest to -38.4 widens to about -38.4000015 as a double. Equality with Json(-38.4)
  // therefore holds only if the float is written by its shortest decimal.
  EXPECT_EQ(empty.ToJson()["scenarioX"], Json(-38.4));

  const auto life = FullLife();
  const std::vector<std::string> full = {"zevovaData",
                                         "zevovaList",
                                         "collectableItemsList",
                                         "polaroids",
                                         "gameMode",
                                         "sprout",
                                         "scenarioType",
                                         "scenarioX",
                                         "timeYears",
                                         "distance",
                                         "hasBestFriend",
                                         "interactionsTotalOk",
                                         "interactionsTotalKo",
                                         "interactionsTotalNeutral",
                                         "interactionsStageOk",
                                         "interactionsStageKo",
                                         "interactionsStageNeutral",
                                         "preTeenOrTeenFriend",
                                         "isSociable",
                                         "playTime",
                                         "lightning",
                                         "backUpLifeData",
                                         "knownAndStrangersInteracted"};
  const Json json = life->ToJson();
  // The filled life adds five keys to the eighteen of an empty one: the three lists after
  // zevovaData, then the backup and the names at the end.
  EXPECT_EQ(Keys(json), full);
  // The backup carries no backup of its own, and is compact unless asked otherwise.
  EXPECT_FALSE(json["backUpLifeData"].contains("backUpLifeData"));
  EXPECT_EQ(life->ToJsonString().find('\n'), std::string::npos);
}

TEST(LifeData, RoundTripsThroughItsJsonWithoutCounters) {
  auto life = FullLife();
  // These values are set before the text is taken, so that the checks below can show that none of
  // them comes back.
  life->totalFriends = 4;
  life->diedByTopota = true;
  life->topota = true;
  life->moths = true;
  const std::string text = life->ToJsonString();

  const LifeData loaded(text);
  // Saving the loaded record again must give the identical text, which covers the saved fields and
  // their order in one comparison.
  EXPECT_EQ(loaded.ToJsonString(), text);
  ASSERT_EQ(loaded.zevovaList.size(), life->zevovaList.size());
  for (std::size_t i = 0; i < loaded.zevovaList.size(); ++i) {
    // The printed text cannot show which class was created for a character, so the runtime type is
    // compared as well.
    EXPECT_EQ(dynamic_cast<const PetData*>(loaded.zevovaList[i].get()) != nullptr,
              dynamic_cast<const PetData*>(life->zevovaList[i].get()) != nullptr)
        << i;
  }
  // Stops the test before the next line would follow a null backup.
  ASSERT_TRUE(loaded.backUpLifeData);
  EXPECT_EQ(loaded.backUpLifeData->ToJsonString(), life->backUpLifeData->ToJsonString());
  // Counters, mole, moths and the mission are not part of the saved form.
  EXPECT_EQ(static_cast<const LifeCounters&>(loaded), LifeCounters{});
  EXPECT_FALSE(loaded.topota);
  EXPECT_FALSE(loaded.moths);
  EXPECT_EQ(loaded.missionData, nullptr);

  // The JSON constructor does not reset: what the JSON leaves out starts at zero, not at the defaults.
  const LifeData sparse(std::string(R"({"timeYears":4.5})"));
  EXPECT_EQ(sparse.scenarioX, 0);
  EXPECT_EQ(sparse.timeYears, 4.5F);
  EXPECT_EQ(sparse.zevovaData, nullptr);
  // The pool of names is filled by this constructor as well, although the JSON does not mention
  // it.
  EXPECT_EQ(sparse._namesZevovasNewLife.size(), Constants::Names.size());
}

TEST(LifeData, CharacterListKeepsTurnipsAndPetsInOrder) {
  LifeData life;
  life.zevovaData = Turnip("", RelationshipType::Strangers, 0);
  life.zevovaData->characterType = CharacterType::Player;
  life.zevovaList.push_back(Turnip("Ana", RelationshipType::Parent, 30));
  life.zevovaList.push_back(Turnip("Leo", RelationshipType::Friends, 8));
  auto pet = std::make_unique<PetData>();
  pet->name = "Michi";
  pet->petType = PetType::Dog;
  life.zevovaList.push_back(std::move(pet));
  life.zevovaList.push_back(Turnip("Mía", RelationshipType::Enemies, 14));
  // A plain character record is neither a turnip nor a pet and is not saved.
  life.zevovaList.push_back(std::make_unique<CharacterData>());

  Json json = life.ToJson();
  // Five characters were added and four are saved; the plain CharacterData is left out without
  // disturbing the order of the others.
  ASSERT_EQ(json["zevovaList"].size(), 4u);
  const LifeData loaded(json);
  const std::vector<std::string> names = {"Ana", "Leo", "Michi", "Mía"};
  ASSERT_EQ(loaded.zevovaList.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(loaded.zevovaList[i]->name, names[i]);
    // Index 2 is the dog, so exactly that element must load as a pet and the other three as
    // turnips.
    EXPECT_EQ(dynamic_cast<const PetData*>(loaded.zevovaList[i].get()) != nullptr, i == 2) << i;
    EXPECT_EQ(dynamic_cast<const ZevovaData*>(loaded.zevovaList[i].get()) != nullptr, i != 2) << i;
  }
  EXPECT_EQ(dynamic_cast<const PetData&>(*loaded.zevovaList[2]).petType, PetType::Dog);
  EXPECT_EQ(loaded.zevovaData->characterType, CharacterType::Player);

  // The player's kind, kinds that are not ours and elements that are not records are dropped; an
  // element without a kind is a turnip.
  json["zevovaList"] = Json::parse(R"([{"name":"p","characterType":0},{"name":"x","characterType":7},
      {"name":"s","characterType":"1"},{"name":"f","characterType":1.5},5,null,[],
      {"name":"t"},{"name":"c","characterType":2}])");
  const LifeData filtered(json);
  // Nine elements go in and two remain. Kind 0 is the player, 7 is no known kind, "1" is text, 1.5
  // is not whole, and 5, null and [] are not objects. That leaves "t", a turnip by default, and
  // "c", whose kind 2 makes it a pet.
  ASSERT_EQ(filtered.zevovaList.size(), 2u);
  EXPECT_EQ(filtered.zevovaList[0]->name, "t");
  EXPECT_NE(dynamic_cast<const ZevovaData*>(filtered.zevovaList[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const PetData*>(filtered.zevovaList[1].get()), nullptr);
}

TEST(LifeData, LoadingReplacesListsAndKeepsScalarsLeftOut) {
  auto life = FullLife();
  // The document is valid but nearly empty, so it shows what loading does to a filled record when
  // keys are absent.
  life->LoadFromJSON(std::string(R"({"timeYears":50})"));
  // Keys left out: lists and the backup are emptied, scalar fields stay, the player goes.
  EXPECT_TRUE(life->zevovaList.empty());
  EXPECT_TRUE(life->collectableItemList.empty());
  EXPECT_TRUE(life->polaroids.empty());
  EXPECT_TRUE(life->knownAndStrangersInteracted.empty());
  EXPECT_EQ(life->backUpLifeData, nullptr);
  EXPECT_EQ(life->zevovaData, nullptr);
  EXPECT_EQ(life->timeYears, 50);
  EXPECT_EQ(life->playTime, 640.5F);
  EXPECT_TRUE(life->sprout);

  // A key whose value has the wrong type leaves its field as it was.
  auto kept = FullLife();
  const std::string before = kept->ToJsonString();
  // Compare with the case above: an absent list key empties its list, while a present key of the
  // wrong type keeps it. The 1 given for sprout is refused too, since numbers do not count as
  // booleans.
  kept->LoadFromJSON(std::string(R"({"zevovaList":{},"collectableItemsList":"x","polaroids":7,
      "knownAndStrangersInteracted":{},"backUpLifeData":[],"zevovaData":5,"timeYears":"1","sprout":1})"));
  EXPECT_EQ(kept->ToJsonString(), before);

  // Text that is not JSON loads nothing.
  kept->LoadFromJSON(std::string("{\"timeYears\":"));
  EXPECT_EQ(kept->ToJsonString(), before);
}

TEST(LifeData, DamagedInputNeverThrowsAndKeepsFields) {
  const std::string want = FullLife()->ToJsonString();
  const Json good = Json::parse(want);

  // This text is well-formed JSON, 200 backups nested around an empty object. The record must stay
  // unchanged, so the document has to be refused as a whole; loading just its outer levels would
  // already empty the lists.
  const std::string deepBackups = [] {
    std::string text;
    for (int i = 0; i < 200; ++i) text += R"({"backUpLifeData":)";
    text += "{}";
    for (int i = 0; i < 200; ++i) text += "}";
    return text;
  }();
  // "[1,2]" and "null" parse correctly but are not objects. They must load nothing, rather than
  // count as an object with its keys left out.
  for (const std::string& text :
       {std::string(), std::string("not json"), std::string(R"({"zevovaList":[)"), std::string("[1,2]"),
        std::string("null"), std::string(100000, '['), deepBackups}) {
    SCOPED_TRACE(text.substr(0, 40));
    // A fresh record for each text keeps the effect of one input from hiding or causing a failure
    // in the next.
    LifeData record(want);
    EXPECT_NO_THROW(record.LoadFromJSON(text));
    EXPECT_EQ(record.ToJsonString(), want);
    // The constructor takes its own path into loading and must not throw either.
    EXPECT_NO_THROW(LifeData{text});
  }

  const std::vector<Json> badValues = {nullptr,
                                       "text",
                                       true,
                                       Json::object(),
                                       Json::array({1, 2}),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       1e300,
                                       -1e300,
                                       2.5,
                                       999};
  for (const auto& [key, value] : good.items()) {
    for (const Json& bad : badValues) {
      // Values of the same type may be valid, so they are no damage. Parsed counts that are not
      // negative are number_unsigned while the 999 above is number_integer, so this check does not
      // catch that pair and the next one has to.
      if (bad.type() == value.type()) continue;
      // Any float fits a float field; 999 is a fine count.
      if (value.is_number() && bad.is_number() && std::abs(bad.get<double>()) < 1e30 &&
          (value.is_number_float() || bad.is_number_integer())) {
        // Traced for interactionsTotalOk, 9 in the good record: 999 is skipped as a valid count,
        // but 2.5 goes on because it is neither whole nor meant for a float field. 1e300 fails the
        // size limit and NaN fails the comparison, so both go on and must be refused.
        continue;
      }
      // dump() prints NaN as null, so two of the bad values share the same trace text.
      SCOPED_TRACE(key + " = " + bad.dump());
      // Damaging a copy keeps the damage to one key per round.
      Json damaged = good;
      damaged[key] = bad;
      LifeData record(want);
      EXPECT_NO_THROW(record.LoadFromJSON(damaged));
      EXPECT_EQ(record.ToJsonString(), want);
    }
  }

  // Numbers outside an enumeration, or outside the three landscapes, are refused.
  for (const auto& [key, bad] : std::vector<std::pair<std::string, Json>>{
           {"gameMode", 999}, {"gameMode", -1}, {"scenarioType", 3}, {"scenarioType", -1}}) {
    SCOPED_TRACE(key + " = " + bad.dump());
    Json outOfRange = good;
    // The loop above skips 999 for number fields, so limits of enumerations need these separate
    // cases. For scenarioType, 0 to 2 are accepted, and 3 and -1 lie just outside.
    outOfRange[key] = bad;
    LifeData record(want);
    record.LoadFromJSON(outOfRange);
    EXPECT_EQ(record.ToJsonString(), want);
  }

  // Every element of a list may be damaged: what is not a record is dropped, the rest load.
  Json damaged = good;
  // The value is a proper array, so it replaces the old list. None of its million numbers is a
  // record, so the list ends up empty instead of keeping the former cast.
  damaged["zevovaList"] = Json(std::vector<int>(1'000'000, 0));
  damaged["collectableItemsList"] = Json::array({nullptr, 3, Json::object({{"itemType", 4}})});
  damaged["knownAndStrangersInteracted"] = Json::array({"Ana", 5, nullptr, "Leo"});
  LifeData record(want);
  EXPECT_NO_THROW(record.LoadFromJSON(damaged));
  EXPECT_TRUE(record.zevovaList.empty());
  ASSERT_EQ(record.collectableItemList.size(), 1u);
  EXPECT_EQ(record.collectableItemList[0].itemType, CollectableItemType::Surprise);
  // Elements that are not text are dropped from between the names, and the remaining names keep
  // their order.
  EXPECT_EQ(record.knownAndStrangersInteracted, (std::vector<std::string>{"Ana", "Leo"}));
}

TEST(LifeData, AddInteractionCountsByThePlayersStage) {
  // One interaction between a player and another turnip, with the counters and recorded names it
  // should leave behind. When isNeutral is set it takes precedence over isOk, as the rows with
  // both set to true show.
  struct Case {
    const char* what;
    float playerAge;
    RelationshipType relation;
    float otherAge;
    bool isOk;
    bool isNeutral;
    // Expected interactionsTotalOk, Ko, Neutral, then StageOk, Ko, Neutral.
    std::array<int, 6> counts;
    bool recordsName;
  };
  using R = RelationshipType;
  // Each row raises one total, while the stage counter also depends on the player's age, the
  // other's relation or age, and sometimes the outcome. A player of 1 counts a parent for the
  // stage but not a stranger. An adult of 30 counts a good interaction with a teenager of 15, but
  // neither a bad nor a neutral one. Names are recorded in the two rows where a player of 5 meets
  // a Known or a Stranger.
  const Case cases[] = {
      {"early childhood, family", 1, R::Parent, 30, true, false, {1, 0, 0, 1, 0, 0}, false},
      {"early childhood, stranger", 1, R::Strangers, 5, true, false, {1, 0, 0, 0, 0, 0}, false},
      {"childhood, brother, bad", 3, R::Brother, 4, false, false, {0, 1, 0, 0, 1, 0}, false},
      {"late childhood, known, neutral", 5, R::Known, 5, true, true, {0, 0, 1, 0, 0, 1}, true},
      {"late childhood, stranger, bad", 5, R::Strangers, 9, false, false, {0, 1, 0, 0, 1, 0}, true},
      {"late childhood, friend", 5, R::Friends, 5, true, false, {1, 0, 0, 0, 0, 0}, false},
      {"pre-teen, parent", 8, R::Parent, 35, true, false, {1, 0, 0, 0, 0, 0}, false},
      {"adult, teenager, good", 30, R::Strangers, 15, true, false, {1, 0, 0, 1, 0, 0}, false},
      {"adult, child, good", 30, R::Son, 5, true, false, {1, 0, 0, 1, 0, 0}, false},
      {"adult, teenager, bad", 30, R::Friends, 15, false, false, {0, 1, 0, 0, 0, 0}, false},
      {"adult, teenager, neutral", 30, R::Friends, 15, true, true, {0, 0, 1, 0, 0, 0}, false},
      {"adult, adult, good", 30, R::Friends, 30, true, false, {1, 0, 0, 0, 0, 0}, false},
      {"elderly, family", 70, R::Son, 40, true, false, {1, 0, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LifeData life;
    life.zevovaData = Turnip("", R::Strangers, c.playerAge);
    life.zevovaData->characterType = CharacterType::Player;
    const auto other = Turnip("Ana", c.relation, c.otherAge);
    life.AddInteraction(*other, c.isOk, c.isNeutral);
    // The order must match that of Case::counts, totals first and then the stage, or the
    // comparison would mix up counters.
    const std::array<int, 6> counts = {life.interactionsTotalOk,      life.interactionsTotalKo,
                                       life.interactionsTotalNeutral, life.interactionsStageOk,
                                       life.interactionsStageKo,      life.interactionsStageNeutral};
    EXPECT_EQ(counts, c.counts);
    EXPECT_EQ(life.knownAndStrangersInteracted,
              c.recordsName ? std::vector<std::string>{"Ana"} : std::vector<std::string>{});
  }

  // Pets and the player's own record do not count; a name is recorded once.
  LifeData life;
  life.zevovaData = Turnip("", R::Strangers, 5);
  life.zevovaData->characterType = CharacterType::Player;
  life.AddInteraction(PetData(), true, false);
  life.AddInteraction(*life.zevovaData, true, false);
  EXPECT_EQ(life.interactionsTotalOk, 0);
  const auto known = Turnip("Leo", R::Known, 6);
  // Repeated meetings add to the counters four times, but the name must be in the list once.
  for (int i = 0; i < 4; ++i) life.AddInteraction(*known, true, false);
  EXPECT_EQ(life.interactionsStageOk, 4);
  EXPECT_EQ(life.knownAndStrangersInteracted, std::vector<std::string>{"Leo"});
  // Starting a new stage clears the stage counters and leaves the totals running.
  life.ResetInteractionsStage();
  EXPECT_EQ(life.interactionsStageOk, 0);
  EXPECT_EQ(life.interactionsTotalOk, 4);
}

TEST(LifeData, ResetBackupRestoresTheSetUpAndKeepsCounters) {
  auto life = FullLife();
  GameData game;
  // Taken before the life is changed, so it also reveals whether the changes below leak into the
  // backup.
  const std::string setUp = life->backUpLifeData->ToJsonString();

  life->timeYears = 61;
  // These edits reach into the characters and items themselves, so a backup sharing those records
  // with the life would be changed along with them.
  life->zevovaList.front()->died = true;
  life->zevovaList.pop_back();
  life->collectableItemList.front().consumed = true;
  life->totalFriends = 3;
  life->diedByTopota = true;
  life->topota = true;
  life->ResetBackup(game);

  ASSERT_TRUE(life->backUpLifeData);
  EXPECT_EQ(life->backUpLifeData->ToJsonString(), setUp);
  Json restored = life->ToJson();
  // The restored life carries its backup and the backup carries none, so this key has to go before
  // the two texts can match.
  restored.erase("backUpLifeData");
  EXPECT_EQ(PrintJson(restored), setUp);
  EXPECT_EQ(life->totalFriends, 3);
  EXPECT_TRUE(life->diedByTopota);
  EXPECT_TRUE(life->topota);
  // The saved form holds no mission, so restoring from the backup must still leave the life with
  // mission 23.
  ASSERT_TRUE(life->missionData);
  EXPECT_EQ(life->missionData->id, 23);
  life->ResetTempObjectivesData();
  EXPECT_EQ(static_cast<const LifeCounters&>(*life), LifeCounters{});

  // Without a backup nothing happens.
  LifeData bare;
  bare.timeYears = 7;
  bare.ResetBackup(game);
  EXPECT_EQ(bare.timeYears, 7);
  EXPECT_EQ(bare.backUpLifeData, nullptr);
}

TEST(LifeData, ResetHatsOfMissionTwoReplacesHatsWonMeanwhile) {
  Random::setSeed(2);
  RandomSource::Engine().Seed(2);
  GameData game;
  LifeData life;
  life.CreateLife(GameMode::Mission, game.GetMissionData(2), game);
  // Captures the life by reference, so the same lambda reads the hats before and after the
  // restart. Sorting makes the result independent of who wears which hat.
  const auto hats = [&life] {
    std::vector<Hats> worn;
    for (const auto& character : life.zevovaList) {
      const auto* turnip = dynamic_cast<const ZevovaData*>(character.get());
      if (turnip != nullptr && turnip->hat != Hats::NO_HAT) worn.push_back(turnip->hat);
    }
    std::sort(worn.begin(), worn.end());
    return worn;
  };
  ASSERT_EQ(hats(), (std::vector<Hats>{Hats::HAT_03_BowlerHat, Hats::HAT_12_Funnel}));

  // The player wins the bowler hat, then restarts: its wearer takes it off and a new hat goes round.
  game.UnlockHat(Hats::HAT_03_BowlerHat);
  life.ResetBackup(game);
  // The backup was made with the bowler hat and the funnel. Restoring it alone would bring the
  // bowler hat back, so the exchange has to follow: the bowler hat goes, the funnel stays and the
  // casserole joins, which keeps the count at two.
  EXPECT_EQ(hats(), (std::vector<Hats>{Hats::HAT_12_Funnel, Hats::HAT_23_Casserole}));
}

}  // namespace
}  // namespace sprigel
