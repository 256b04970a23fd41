/*
 * Pins down how the data of a turnip or a pet turns into sprite names. A turnip's names join a
 * type number, a look from 1 to 3 chosen by age and, for the face, the mood or the reaction that
 * replaces it. Tables of cases cover the ages, moods and hats, and the later tests cover types out
 * of range. Only the check for a kind of pet without drawings loads the real art.
 */
#include "presentation/look_sprites.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace sprigel::presentation {
namespace {

TEST(LookSprites, ATurnipWearsTheDrawingsOfItsTypesAgeMoodAndHat) {
  struct Case {
    float age;
    Mood mood;
    Reactions reaction;
    Hats hat;
    const char* face;
    const char* body;
    bool hairShown, hatShown;
    // Zero means that the scale is not checked in this row.
    float hatScale;
  };
  // The second number of a name follows the age: 44.9 still has look 1, 57.5 has look 2 and 70 has
  // look 3. The hat's scale rises from 0.75 at age 0 through 0.875 at 20.5 to 1 at 44.9.
  const Case cases[] = {
      {0, Mood::Happy, Reactions::NULL_, Hats::NO_HAT, "cara_2_1_happy", "cuerpo_3_1", true, false, 0.75f},
      {44.9f, Mood::InLove, Reactions::NULL_, Hats::HAT_01_Birdies, "cara_2_1_inlove", "cuerpo_3_1", true,
       true, 1},
      {57.5f, Mood::Sad, Reactions::NULL_, Hats::HAT_03_BowlerHat, "cara_2_2_sad", "cuerpo_3_2", false, true,
       1},
      {70, Mood::Neutral, Reactions::NULL_, Hats::HAT_56_Propelle, "cara_2_3_neutral", "cuerpo_3_3", false,
       true, 1},
      // A reaction shows on the face over the mood; a walk or a game's move does not.
      {20.5f, Mood::Happy, Reactions::Neutral, Hats::NO_HAT, "cara_2_1_serious", "cuerpo_3_1", true, false,
       0.875f},
      {30, Mood::Happy, Reactions::Afraid, Hats::NO_HAT, "cara_2_1_scared", "cuerpo_3_1", true, false, 0},
      {30, Mood::Happy, Reactions::Denial, Hats::NO_HAT, "cara_2_1_angry", "cuerpo_3_1", true, false, 0},
      {30, Mood::Sad, Reactions::Gratitude, Hats::NO_HAT, "cara_2_1_neutral", "cuerpo_3_1", true, false, 0},
      {30, Mood::Sad, Reactions::Rock, Hats::NO_HAT, "cara_2_1_sad", "cuerpo_3_1", true, false, 0},
  };
  for (const Case& c : cases) {
    ZevovaData turnip;
    // Three different type numbers, so a name built from the wrong field would not match.
    turnip.caraType = 2;
    turnip.cuerpoType = 3;
    turnip.pelosType = 9;
    turnip.ageYears = c.age;
    turnip.mood = c.mood;
    turnip.hat = c.hat;
    const TurnipSprites s = ChooseTurnipSprites(turnip, c.reaction);
    SCOPED_TRACE(c.face);
    EXPECT_EQ(s.face, c.face);
    EXPECT_EQ(s.body, c.body);
    EXPECT_EQ(s.hair, "pelo_cabeza9");
    // The hat's name is filled in even for NO_HAT, so a caller must go by hatShown to know whether
    // to draw it.
    EXPECT_EQ(s.hat, "gorro" + std::to_string(ToInt(c.hat)));
    EXPECT_EQ(s.hairShown, c.hairShown);
    EXPECT_EQ(s.hatShown, c.hatShown);
    if (c.hatScale > 0) {
      EXPECT_FLOAT_EQ(s.hatScale, c.hatScale);
    }
  }
}

TEST(LookSprites, TheAgeLooksCrossFadeFromFortyToFiftyAndFromFiftyToSixtyFive) {
  struct Case {
    float age;
    int from, to;
    float min, max;
    const char* faceTop;
  };
  // The ends belong to the fades: 40 and 50 both fall in the first, and 65 is still in the second,
  // which 50.01 has already entered. Outside a fade there is no second look, so to is 0 and the
  // top name is empty.
  const Case cases[] = {{39.9f, 1, 0, 0, 1, ""},
                        {40, 1, 2, 40, 50, "cara_1_2_happy"},
                        {50, 1, 2, 40, 50, "cara_1_2_happy"},
                        {50.01f, 2, 3, 50, 65, "cara_1_3_happy"},
                        {65, 2, 3, 50, 65, "cara_1_3_happy"},
                        {65.5f, 3, 0, 0, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    ZevovaData turnip;
    turnip.caraType = 1;
    turnip.cuerpoType = 1;
    turnip.ageYears = c.age;
    turnip.mood = Mood::Happy;
    const TurnipSprites s = ChooseTurnipSprites(turnip, Reactions::NULL_);
    EXPECT_EQ(s.looks.from, c.from);
    EXPECT_EQ(s.looks.to, c.to);
    // The lower sprite keeps the look being left while the top one brings the next. At 50 that is
    // cara_1_1_happy under cara_1_2_happy.
    EXPECT_EQ(s.face, "cara_1_" + std::to_string(c.from) + "_happy");
    EXPECT_EQ(s.faceTop, c.faceTop);
    if (c.to != 0) {
      EXPECT_FLOAT_EQ(s.looks.min, c.min);
      EXPECT_FLOAT_EQ(s.looks.max, c.max);
      EXPECT_EQ(s.bodyTop, "cuerpo_1_" + std::to_string(c.to));
    }
  }
}

TEST(LookSprites, ACryAnswerShowsTheSadFaceUnlessAReactionPlays) {
  // Nothing else passed here is sad, so the sad face can come only from Cry. Sorry, in the last
  // line, leaves the mood alone.
  EXPECT_EQ(FaceMood(Mood::Happy, Reactions::NULL_, CounterReaction::Cry), Mood::Sad);
  EXPECT_EQ(FaceMood(Mood::Happy, Reactions::Happy, CounterReaction::Cry), Mood::Happy);
  EXPECT_EQ(FaceMood(Mood::Happy, Reactions::NULL_, CounterReaction::Sorry), Mood::Happy);
}

TEST(LookSprites, TypesOutOfRangeStillNameADrawingThatExists) {
  ZevovaData turnip;
  // Numbers out of range go to the nearest end and do not wrap round: face 0 becomes 1, body 12
  // becomes 7 and hair -3 becomes 1.
  turnip.caraType = 0;
  turnip.cuerpoType = 12;
  turnip.pelosType = -3;
  const TurnipSprites s = ChooseTurnipSprites(turnip, Reactions::NULL_);
  // Only the start of the name is compared, which leaves the age look and the mood open.
  EXPECT_EQ(s.face.substr(0, 7), "cara_1_");
  EXPECT_EQ(s.body.substr(0, 9), "cuerpo_7_");
  EXPECT_EQ(s.hair, "pelo_cabeza1");

  PetData dog;
  dog.petType = PetType::Dog;
  dog.mood = MoodPet::Scared;
  // Pets have their own upper limit for ears: 9 becomes 4, and for the cat below 0 becomes 1.
  dog.pelosType = 9;
  dog.colaType = 2;
  const PetSprites d = ChoosePetSprites(dog);
  EXPECT_EQ(d.body, "cuerpo_perro");
  EXPECT_EQ(d.face, "cara_perro_scared");
  EXPECT_EQ(d.ears, "pelo4_perro");
  EXPECT_EQ(d.tail, "cola2_perro");
  PetData cat;
  // The kind and the mood are left at their defaults, which the names show to be a cat and
  // neutral.
  cat.pelosType = 0;
  EXPECT_EQ(ChoosePetSprites(cat).ears, "pelo1_gato");
  EXPECT_EQ(ChoosePetSprites(cat).face, "cara_gato_neutral");

  // A kind the art has no drawings for borrows the cat's; one it has keeps its own.
  engine::SpriteLibrary::Options options;
  options.artFolder = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
  options.scale = 0.25;
  const auto art = engine::SpriteLibrary::Load(options);
  PetData pig = dog;
  pig.petType = PetType::Pig;
  // Without a library the name follows from the kind alone, whether or not such a drawing exists.
  // With one, the whole set changes to the cat's, and the ear number 4 is kept.
  EXPECT_EQ(ChoosePetSprites(pig).body, "cuerpo_cerdo");
  EXPECT_EQ(ChoosePetSprites(pig, art.get()).body, "cuerpo_gato");
  EXPECT_EQ(ChoosePetSprites(pig, art.get()).ears, "pelo4_gato");
  EXPECT_EQ(ChoosePetSprites(dog, art.get()).body, "cuerpo_perro");
}

}  // namespace
}  // namespace sprigel::presentation
