/*
 * Checks what a grave shows for a dead character: a ghost drawn from that character's own sprites,
 * and the writing on the stone. Both tests prepare an empty stage and add StageLook before the
 * character exists. They then mark the newest record as dead, pass it to AddZevovaFromData and run
 * two frames before reading the result from the first grave in the list.
 */
#include "presentation/grave_look.hpp"

#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "lib/textos.hpp"
#include "presentation/game_drawings.hpp"
#include "presentation/look_shape.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"

#include <gtest/gtest.h>

namespace sprigel::presentation {
namespace {

using sprigel::testing::StageFixture;

TEST(GraveLook, AGhostIsTheCharacterItselfPaleAndWithoutItsHat) {
  StageFixture f;
  sprigel::testing::InstallGameDrawings(f.engine);
  // This record and the dead one both wear a hat, so the missing ghostHat below can't come from
  // there being no hat to draw.
  f.life.zevovaData->hat = Hats::HAT_18_GhosturnipGlasses;
  GameController& c = f.PrepareEmptyStage(20);
  c.gameObject().AddComponent<StageLook>(c);
  f.life.AddZevova(0, RelationshipType::Friends, 20, 30, true, 0, Hats::HAT_40_Mushroom);
  // AddZevova puts its record at the end of the list, so back() is the one to edit, and every
  // change is made before AddZevovaFromData reads it.
  auto& dead = static_cast<ZevovaData&>(*f.life.zevovaList.back());
  dead.died = true;
  dead.caraType = 3;
  dead.cuerpoType = 2;
  dead.pelosType = 5;
  dead.mood = Mood::Sad;
  c.AddZevovaFromData(dead);
  f.Frames(2);
  GraveController& grave = *c.ListGraves().front();
  ASSERT_NE(grave.Ghost(), nullptr);
  ASSERT_TRUE(grave.Ghost()->Shown());
  engine::Transform& ghost = grave.Ghost()->transform();
  // A path that finds nothing yields "none", so a missing part shows up as a readable mismatch of
  // names.
  const auto sprite = [&](const char* part) {
    engine::Transform* t = ghost.Find(part);
    return t == nullptr ? std::string("none")
                        : t->gameObject().GetComponent<engine::SpriteRenderer>()->sprite()->name;
  };
  // The first number in a name is the type and the second is the look for the age: cuerpoType 2
  // gives cuerpo_2_1, and caraType 3 with a sad mood gives cara_3_1_sad.
  EXPECT_EQ(sprite("ghostFeet/bone/bulb/ghostBody"), "cuerpo_2_1");
  EXPECT_EQ(sprite("ghostFeet/bone/bulb/ghostFace"), "cara_3_1_sad");
  EXPECT_EQ(sprite("ghostFeet/bone/ghostHair"), "pelo_cabeza5");
  EXPECT_EQ(ghost.Find("ghostFeet/bone/ghostHat"), nullptr);
  EXPECT_LT(ghost.Find("ghostFeet/bone/bulb/ghostFace")
                ->gameObject()
                .GetComponent<engine::SpriteRenderer>()
                ->color()
                .a,
            1);

  // Shaped by the age it died at, with limbs that bend like the living's.
  const auto shape = ShapeAtAge(dead.ageYears);
  // The shape is dereferenced below, so the test must stop here if there is none for this age.
  ASSERT_TRUE(shape);
  EXPECT_NEAR(ghost.Find("ghostFeet/bone/bulb")->localScale().x, shape->bodyX, 1e-5f);
  EXPECT_NEAR(ghost.Find("ghostFeet/bone")->localPosition().y, 0.2f * shape->bone, 1e-5f);
  const auto limbs = ghost.gameObject().GetComponentsInChildren<engine::LineRenderer>(true);
  ASSERT_EQ(limbs.size(), 4u);
  // Eleven points make ten segments, enough for a limb to curve.
  for (const engine::LineRenderer* limb : limbs) EXPECT_EQ(limb->positionCount(), 11);
}

TEST(GraveLook, TheStoneIsInscribedWithTheNameTheRelationAndTheYears) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  c.gameObject().AddComponent<StageLook>(c);
  f.life.AddZevova(0, RelationshipType::BestFriends, 44.6f, 44.6f, true, 0, Hats::NO_HAT);
  auto& dead = static_cast<ZevovaData&>(*f.life.zevovaList.back());
  dead.died = true;
  dead.name = "Parsnip";
  c.AddZevovaFromData(dead);
  f.Frames(2);
  const auto* look = c.ListGraves().front()->gameObject().GetComponent<GraveLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->LineText(0), Textos::getText("txtRip"));
  EXPECT_EQ(look->LineText(1), "Parsnip");
  EXPECT_EQ(look->LineText(2), Textos::getText("txtRolBestFriends"));
  // The age is cut to whole years, not rounded: 44.6 reads "44", where rounding would give "45".
  EXPECT_EQ(look->LineText(3), "44");
  for (int i = 0; i < GraveLook::kTextLines; ++i) {
    SCOPED_TRACE(i);
    const auto& sprite = look->Text(i).sprite();
    ASSERT_TRUE(sprite) << "written, not a grey line";
    EXPECT_EQ(sprite->name, "text:" + look->LineText(i));
    // Ink on the stone, fitted to its face.
    int inked = 0;
    // The shift leaves the pixel's top byte, its opacity, and only values above 128 count, so
    // faint edges add nothing. More than 20 such pixels rule out a sprite that has the right name
    // but is blank.
    for (int y = 0; y < sprite->page->height(); ++y)
      for (int x = 0; x < sprite->page->width(); ++x) inked += (sprite->page->At(x, y) >> 24) > 128;
    EXPECT_GT(inked, 20);
    EXPECT_LE(sprite->size().x, 0.62f + 1e-4f);
  }
}

}  // namespace
}  // namespace sprigel::presentation
