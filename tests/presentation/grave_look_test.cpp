/*
 * Brings a dead character onto an empty stage and checks that the ghost over its grave is drawn
 * from that character's own record. The record is marked as died and given its types and mood
 * before the controller builds anything from it; the look then picks the sprites, which are read
 * back by name. The real drawings are installed first, so the names belong to actual art.
 */
#include "presentation/grave_look.hpp"

#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/game_drawings.hpp"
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
  f.life.zevovaData->hat = Hats::HAT_18_GhosturnipGlasses;
  GameController& c = f.PrepareEmptyStage(20);
  c.gameObject().AddComponent<StageLook>(c);
  f.life.AddZevova(0, RelationshipType::Friends, 20, 30, true, 0, Hats::HAT_40_Mushroom);
  auto& dead = static_cast<ZevovaData&>(*f.life.zevovaList.back());
  // The record is still only data here, so everything the grave and the ghost depend on is in
  // place when it is handed to the controller below.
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
  // A missing part gives "none" instead of a null access, so the comparison fails with a readable
  // name.
  const auto sprite = [&](const char* part) {
    engine::Transform* t = ghost.Find(part);
    return t == nullptr ? std::string("none")
                        : t->gameObject().GetComponent<engine::SpriteRenderer>()->sprite()->name;
  };
  // The names follow the record: body type 2, face type 3 with the sad mood, hair type 5.
  EXPECT_EQ(sprite("ghostBody"), "cuerpo_2_1");
  EXPECT_EQ(sprite("ghostFace"), "cara_3_1_sad");
  EXPECT_EQ(sprite("ghostHair"), "pelo_cabeza5");
  // The record does carry a hat, so the missing part shows that the ghost leaves it off on
  // purpose.
  EXPECT_EQ(ghost.Find("ghostHat"), nullptr);
  EXPECT_LT(ghost.Find("ghostFace")->gameObject().GetComponent<engine::SpriteRenderer>()->color().a, 1);
}

}  // namespace
}  // namespace sprigel::presentation
