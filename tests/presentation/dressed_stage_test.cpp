// The stage dressed from the game's own drawings: every look finds its sprites and the ground's
// drawing lies under the characters' feet.

#include "data/constants.hpp"
#include "engine/anim/renderer_bindings.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/landscape_look.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace sprigel::presentation {
namespace {

using sprigel::testing::StageFixture;

// Holds a stage that wears the real drawings. The fixture `f` owns the engine, while the library
// and controller pointers merely refer to what was set up inside it.
class DressedStage : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SpriteLibrary::Options options;
    options.artFolder = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
    options.scale = 0.25;  // small pages: the placement is the same at every scale
    // The library has to be in the engine before the stage gets its look, because the looks ask
    // for their sprites by name.
    library = &engine::SpriteLibrary::Install(f.engine, options);
    engine::InstallAnimationBindings(f.engine);
    // Set before `Prepare` builds the stage from this life, so the player is there as a born
    // character.
    f.life.zevovaData->born = true;
    GameController& c = f.Prepare();
    c.gameObject().AddComponent<StageLook>(c);
    f.Frames(1);
    controller = &c;
  }

  // Names of the sprites on stage that are the library's placeholder.
  std::vector<std::string> Placeholders() {
    // Each entry joins the object's name and the sprite's name, so a failed comparison prints
    // which object lacks which drawing. Renderers without a sprite are passed over.
    std::vector<std::string> out;
    for (auto* renderer : f.engine.scenes().FindObjectsOfType<engine::SpriteRenderer>()) {
      if (renderer->sprite() && library->IsPlaceholder(*renderer->sprite())) {
        out.push_back(renderer->gameObject().name() + ":" + renderer->sprite()->name);
      }
    }
    return out;
  }

  StageFixture f;
  engine::SpriteLibrary* library = nullptr;
  GameController* controller = nullptr;
};

// Looks for placeholders twice, once on the fresh stage and once after clips have swapped sprites,
// since a missing drawing may turn up only when its pose or object appears.
TEST_F(DressedStage, EveryLookOfALifeFindsItsDrawings) {
  ASSERT_NE(controller->Player(), nullptr);
  ASSERT_FALSE(controller->ListZevovas().empty());
  EXPECT_EQ(Placeholders(), std::vector<std::string>{});
  // Walking, an offence, a death with its grave and ghost: clips that change the looks.
  f.controls.mode = sprigel::testing::ScriptedControls::Mode::Hold;
  f.Seconds(3);
  CharacterManager& npc = *controller->ListZevovas().front();
  npc.DoDie(false);
  // The sinking and the rising are added to the 1.5 seconds, with 0.2 to spare, so the grave is
  // standing when the sprites are looked at again.
  f.Seconds(1.5 + CharacterTimings::kSinkToGrave + CharacterTimings::kGraveRise + 0.2);
  EXPECT_FALSE(controller->ListGraves().empty());
  EXPECT_EQ(Placeholders(), std::vector<std::string>{});

  // An empty list of placeholders would also come from a stage that draws nothing, so the sprites
  // known to the library are counted too.
  int drawn = 0;
  for (auto* renderer : f.engine.scenes().FindObjectsOfType<engine::SpriteRenderer>()) {
    if (renderer->sprite() && library->Has(renderer->sprite()->name)) ++drawn;
  }
  EXPECT_GT(drawn, 10) << "the looks draw the art, not flat stand-ins";
}

TEST_F(DressedStage, TheGroundDrawingCoversEachBlockUnderTheCharactersFeet) {
  const float feet = controller->Player()->transform().position().y;
  const auto ground = library->GetSprite("suelo_verano");
  // The grass line lies 30/220 of the drawing's height below its top edge. As a proportion it
  // holds at any scale: a drawing 2.2 high would have it 0.3 down.
  const float grassLine = ground->size().y * 30.0f / 220.0f;
  for (engine::GameObject* block : controller->Scenarios()) {
    const engine::Vec3 origin = block->transform().position();
    // The simulation places the feet and the look places the ground, and this ties the two heights
    // together for every block.
    EXPECT_NEAR(origin.y + LandscapeLook::GroundTop(), feet, 1e-3f);
    std::vector<engine::Rect> tiles;
    for (auto* renderer : block->GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (renderer->sprite() && renderer->sprite()->name == "suelo_verano")
        tiles.push_back(renderer->bounds());
    }
    ASSERT_FALSE(tiles.empty()) << block->name();
    // The checks compare neighbours from left to right, so they must not depend on the order in
    // which the children are found.
    std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_NEAR(tiles.front().x, origin.x, 1e-3f);
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      // Tiles advance by the sprite's own width, yet the next check wants their bounds to reach
      // further than that step, so the tiles must be drawn slightly wider than they are spaced.
      EXPECT_NEAR(tiles[i].x, tiles[i - 1].x + ground->size().x, 1e-3f);
      EXPECT_GT(tiles[i - 1].x + tiles[i - 1].width, tiles[i].x) << "tiles overlap, leaving no seam";
    }
    // The last tile may stick out beyond the block but must not stop short of its right edge, or a
    // gap would show before the next block.
    EXPECT_GE(tiles.back().x + tiles.back().width, origin.x + Constants::scenarioWidth - 1e-3f);
    for (const engine::Rect& tile : tiles) {
      // The grass line at the feet; the soil reaching below the block's bottom edge.
      EXPECT_NEAR(tile.y + tile.height - grassLine, feet, 1e-3f);
      EXPECT_LT(tile.y, origin.y);
    }
  }
}

}  // namespace
}  // namespace sprigel::presentation
