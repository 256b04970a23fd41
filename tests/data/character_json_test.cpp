/*
 * Compares the JSON text of turnip, pet and base records with fixed strings, then reads text back
 * through the constructors or LoadFromJSON. Round trips are judged mainly by equal text, so key
 * order and number format matter as well as values. Which flags are written depends on the kind of
 * record, and an unwritten flag comes back at its default. The relationship history travels under
 * the key prt, which is left out when it is empty.
 */
#include "data/character_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sprigel {
namespace {

// There is no prt key because this turnip has no history, and no firstRomance, graveVisited or
// ghostCounted although the test sets them. Enums are written as their numbers.
constexpr const char* kTurnip =
    R"({"name":"Ana","characterType":1,"relationshipType":1,"ageYears":0.0,"mood":4,)"
    R"("strengthsAndWeaknesses":0,"physicalContact":50.0,"intimacy":50.0,"belonging":50.0,"caraType":2,)"
    R"("cuerpoType":3,"pelosType":4,"born":false,"died":false,"active":false,"timeActivation":0.0,"posX":0.0,)"
    R"("posY":0.0,"lifeExpectancy":100.0,"canMove":false,"lastInteractionResult":true,"lastInteractionTime":0.0,)"
    R"("relationProgressBar":4,"hat":0,"isRockPaperScissors":false})";

// The history of Known and Pet prints as [2,3], after the other keys. The born flag is absent even
// though the test sets it.
constexpr const char* kPet =
    R"({"name":"Bolo","characterType":2,"petType":1,"relationshipType":3,"ageYears":2.5,"mood":2,)"
    R"("physicalContact":50.0,"intimacy":50.0,"belonging":12.25,"pelosType":2,"colaType":3,"died":false,)"
    R"("active":true,"timeActivation":7.5,"posX":23.0,"posY":-1.5,"lifeExpectancy":25.0,"canMove":true,)"
    R"("lastInteractionResult":true,"lastInteractionTime":0.0,"relationProgressBar":4,"prt":[2,3]})";

// The base record does write born, firstRomance and graveVisited, unlike the turnip, which keeps
// only born, and the pet, which keeps none of them. ghostCounted is missing here too.
constexpr const char* kBase =
    R"({"name":"","characterType":1,"ageYears":0.0,"physicalContact":50.0,"intimacy":50.0,"belonging":50.0,)"
    R"("born":false,"died":false,"active":false,"timeActivation":0.0,"posX":0.0,"posY":0.0,)"
    R"("lifeExpectancy":100.0,"firstRomance":false,"canMove":false,"lastInteractionResult":true,)"
    R"("lastInteractionTime":0.0,"relationProgressBar":4,"graveVisited":false})";

TEST(CharacterJson, PrintsEveryRecordWithItsKeysInOrder) {
  ZevovaData turnip;
  turnip.name = "Ana";
  // The look numbers are fixed by hand, since the constructor's own choice may be anything within
  // its range and the expected text needs known values.
  turnip.caraType = 2;
  turnip.cuerpoType = 3;
  turnip.pelosType = 4;
  // Never written by a turnip.
  turnip.firstRomance = turnip.graveVisited = turnip.ghostCounted = true;
  EXPECT_EQ(turnip.ToJsonString(), kTurnip);

  PetData pet;
  pet.name = "Bolo";
  pet.petType = PetType::Dog;
  pet.relationshipType = RelationshipTypePet::Pet;
  pet.ageYears = 2.5F;
  pet.mood = MoodPet::Happy;
  pet.belonging = 12.25F;
  pet.pelosType = 2;
  pet.colaType = 3;
  pet.active = pet.canMove = true;
  pet.born = true;  // never written by a pet
  pet.timeActivation = 7.5F;
  pet.posX = 23;
  pet.posY = -1.5F;
  pet.previousRelationshipTypes = {RelationshipTypePet::Known, RelationshipTypePet::Pet};
  EXPECT_EQ(pet.ToJsonString(), kPet);

  CharacterData base;
  base.ghostCounted = true;
  EXPECT_EQ(base.ToJsonString(), kBase);
}

TEST(CharacterJson, RoundTripsKeepEveryWrittenField) {
  ZevovaData turnip;
  turnip.characterType = CharacterType::Player;
  turnip.name = "Ñame \"quoted\"";
  turnip.relationshipType = RelationshipType::Brother;
  turnip.ageYears = 33.3F;
  turnip.mood = Mood::InLove;
  // The values combine as bit flags, so the field can hold a number that no single enumerator has.
  turnip.strengthsAndWeaknesses = StrengthsAndWeaknesses::Sociable | StrengthsAndWeaknesses::Fearful;
  turnip.physicalContact = 0.1F;
  turnip.intimacy = 99.9F;
  // A very small value checks that floats are printed with enough digits and a usable exponent.
  // Fixed decimals would turn it into 0.
  turnip.belonging = 1e-7F;
  turnip.born = turnip.died = turnip.active = turnip.canMove = turnip.isRockPaperScissors = true;
  turnip.timeActivation = 12.75F;
  turnip.posX = -3.3F;
  turnip.posY = 1.1F;
  turnip.lifeExpectancy = 87.6F;
  turnip.lastInteractionResult = false;
  turnip.lastInteractionTime = 4.2F;
  turnip.relationProgressBar = 0;
  turnip.hat = Hats::HAT_56_Propelle;
  turnip.previousRelationshipTypes = {RelationshipType::Known, RelationshipType::Friends,
                                      RelationshipType::Son};

  const std::string text = turnip.ToJsonString();
  const ZevovaData copy(text);
  // Equal text alone would miss a loss of precision that happens in both printings, so some floats
  // and the history are also compared directly below.
  EXPECT_EQ(copy.ToJsonString(), text);
  EXPECT_EQ(copy.ageYears, turnip.ageYears);
  EXPECT_EQ(copy.belonging, turnip.belonging);
  EXPECT_EQ(copy.previousRelationshipTypes, turnip.previousRelationshipTypes);
  EXPECT_FALSE(copy.firstRomance || copy.graveVisited || copy.ghostCounted);

  PetData pet;
  pet.name = "Mishi";
  pet.petType = PetType::Hedgehog;
  pet.born = true;
  pet.lifeExpectancy = 19.5F;
  // Built from a parsed Json value here, while the turnip above was built from text, so both
  // constructor forms are used.
  const PetData petCopy(Json::parse(pet.ToJsonString()));
  EXPECT_EQ(petCopy.ToJsonString(), pet.ToJsonString());
  EXPECT_EQ(petCopy.petType, PetType::Hedgehog);
  // born was true in the source but is not part of a pet's text, so the copy has the default.
  EXPECT_FALSE(petCopy.born);

  CharacterData base;
  base.firstRomance = base.graveVisited = base.born = true;
  base.name = "Base";
  CharacterData baseCopy;
  baseCopy.LoadFromJSON(base.ToJsonString());
  EXPECT_EQ(baseCopy.ToJsonString(), base.ToJsonString());
  EXPECT_FALSE(baseCopy.ghostCounted);
}

TEST(CharacterJson, HistoryIsReplacedOnLoad) {
  ZevovaData turnip;
  // An empty history writes no key at all, not an empty list. The last step of this test relies on
  // the same rule when reading.
  EXPECT_EQ(turnip.ToJsonString().find("\"prt\""), std::string::npos);
  turnip.previousRelationshipTypes = {RelationshipType::Enemies, RelationshipType::Romantic};
  turnip.LoadFromJSON(R"({"prt":[3,4]})");
  EXPECT_EQ(turnip.previousRelationshipTypes,
            (std::vector<RelationshipType>{RelationshipType::Friends, RelationshipType::BestFriends}));
  // Unknown numbers, repeats and non-numbers in the history are dropped.
  turnip.LoadFromJSON(R"({"prt":[3,999,"4",3,-3,2.5]})");
  // From that list, 3 gives Friends and -3 gives Parent, as negative numbers can be valid
  // relationships. 999 is unknown, "4" is a string, the second 3 is a repeat, and 2.5 is dropped
  // instead of being cut to 2.
  EXPECT_EQ(turnip.previousRelationshipTypes,
            (std::vector<RelationshipType>{RelationshipType::Friends, RelationshipType::Parent}));
  // A history of the wrong type is kept; a missing one means an empty history.
  turnip.LoadFromJSON(R"({"prt":5})");
  // Still the two entries from the load before.
  EXPECT_EQ(turnip.previousRelationshipTypes.size(), 2U);
  turnip.LoadFromJSON(R"({"name":"x"})");
  EXPECT_TRUE(turnip.previousRelationshipTypes.empty());

  PetData pet;
  pet.previousRelationshipTypes = {RelationshipTypePet::Known};
  pet.LoadFromJSON(R"({"prt":[3]})");
  EXPECT_EQ(pet.previousRelationshipTypes, std::vector<RelationshipTypePet>{RelationshipTypePet::Pet});
}

TEST(CharacterJson, JsonConstructorsStartFromTheReset) {
  // Keys missing from the text keep the values that construction gave them, so a short record is
  // still complete: progress 4, life expectancy 100 and a look number of at least 1.
  const ZevovaData turnip(R"({"name":"Lu","ageYears":30})");
  EXPECT_EQ(turnip.name, "Lu");
  EXPECT_EQ(turnip.ageYears, 30);
  EXPECT_EQ(turnip.relationProgressBar, 4);
  EXPECT_EQ(turnip.lifeExpectancy, 100);
  EXPECT_GE(turnip.caraType, 1);

  const PetData pet(std::string(R"({"born":true,"firstRomance":true,"graveVisited":true})"));
  EXPECT_EQ(pet.lifeExpectancy, 25);
  EXPECT_FALSE(pet.born || pet.firstRomance || pet.graveVisited);

  // The same three keys that the pet ignored are read by the base record.
  const CharacterData base(Json::parse(R"({"born":true,"firstRomance":true,"graveVisited":true})"));
  EXPECT_TRUE(base.born && base.firstRomance && base.graveVisited);
}

}  // namespace
}  // namespace sprigel
