/*
 * Checks that the landscape look dresses each scenery block of the stage and keeps it in step with
 * the simulation. LandscapeStage installs the quality level, the drawings and the scene data, and
 * only then prepares the stage and adds StageLook. The tests read the blocks and their layers
 * through LandscapeLook, after moving the scroll, the year or the whole landscape through the
 * controller and running frames so that the look can follow.
 */
#include "presentation/landscape_look.hpp"

#include "scenery_fixture.hpp"

#include "data/constants.hpp"
#include "engine/core/quality_settings.hpp"
#include "engine/render/particle_system.hpp"
#include "presentation/scenery/scenario_controller.hpp"
#include "presentation/scenery/scenario_scroll.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/scenario_blocks.hpp"
#include "simulation/stage/stage_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sprigel::presentation {
namespace {

using sprigel::testing::StageFixture;

// The game's own scene data over the fixture drawings: most of its items have no drawing here.
struct LandscapeStage {
  // The order matters: quality, art and scene data must be in place before StageLook builds from
  // them, and the frame comes before the lookup. If no LandscapeLook was made, look stays null, so
  // the tests assert it first.
  explicit LandscapeStage(engine::QualityLevel quality = engine::QualitySettings::kDefault) {
    engine::QualitySettings::Of(f.engine).SetLevel(quality);
    engine::SpriteLibrary::Options art;
    art.artFolder = testing::SceneryArt();
    art.threads = 1;
    engine::SpriteLibrary::Install(f.engine, art);
    SceneryData::Install(f.engine, std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets/scenery/scenery.json");
    f.life.zevovaData->born = true;
    c = &f.Prepare();
    c->gameObject().AddComponent<StageLook>(*c);
    f.Frames(1);
    look = c->gameObject().GetComponent<LandscapeLook>();
  }
  StageFixture f;
  GameController* c = nullptr;
  LandscapeLook* look = nullptr;
};

// Takes a copy and orders it by address, so two lists can be compared as sets of the same objects
// while the caller's order from left to right is kept.
std::vector<ScenarioController*> Sorted(std::vector<ScenarioController*> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(LandscapeLook, TheLowerQualitiesLeaveOutTheFarthestLayers) {
  // montes, colinas, suelo: far to near.
  const std::pair<engine::QualityLevel, std::vector<std::string>> cases[] = {
      {engine::QualityLevel::Low, {"Layer_suelo"}},
      {engine::QualityLevel::Medium, {"Layer_colinas", "Layer_suelo"}},
      {engine::QualityLevel::High, {"Layer_montes", "Layer_colinas", "Layer_suelo"}},
  };
  for (const auto& [level, layers] : cases) {
    SCOPED_TRACE(std::string(engine::QualitySettings::Name(level)));
    // Each level needs a stage of its own, because the quality is set before the landscape is
    // built.
    LandscapeStage s(level);
    ASSERT_NE(s.look, nullptr);
    for (ScenarioController* block : s.look->Blocks()) {
      std::vector<std::string> names;
      for (ScenarioScroll* layer : block->Layers()) names.push_back(layer->gameObject().name());
      // Comparing whole lists checks the order from far to near as well as which layers are there.
      EXPECT_EQ(names, layers);
    }
  }
}

TEST(LandscapeLook, EveryBlockIsDressedAndFollowsTheScrollTheWeatherAndTheRecycling) {
  LandscapeStage s;
  ASSERT_NE(s.look, nullptr);
  const auto blocks = s.look->Blocks();
  ASSERT_EQ(blocks.size(), 4u);
  for (ScenarioController* block : blocks) {
    ASSERT_EQ(block->Layers().size(), 3u);
    const float r = ScenarioBlocks::RelativePosition(block->transform().position().x, s.c->Center());
    EXPECT_FLOAT_EQ(block->RelativePosition(), r);
    // The farthest layer shifts inside its block by half a scenario width times the relative
    // position, so at 0.5 it stands a quarter of a width to the side.
    EXPECT_NEAR(block->Layers()[0]->transform().localPosition().x, Constants::scenarioWidth / 2 * r, 1e-4f);
    EXPECT_FALSE(block->Raining());
  }

  // Into a rain window: every block rains.
  s.f.life.timeYears = 0.4f;
  // The life's years and the clock are set to the same value so that the two agree on the season
  // and the weather.
  s.c->Clock().SyncYear(0.4f);
  s.f.Seconds(3);
  for (ScenarioController* block : blocks) EXPECT_TRUE(block->Raining());
  ScenarioController* leftmost = blocks.front();
  // The block must hold plenty of drops now, or the low count after it moves would prove nothing.
  ASSERT_GT(leftmost->ParticlesRain().front()->particleCount(), 10);

  // The leftmost block goes round to the right: the same scenery, started afresh there.
  s.c->MoveScrolls(Constants::scenarioWidth + 0.5f);
  // It still rains, so the drop in particles below can't come from a change of weather.
  ASSERT_TRUE(s.c->IsRaining());
  s.f.Frames(1);
  const auto after = s.look->Blocks();
  // The same objects in a new order: the block was moved and not built again.
  EXPECT_EQ(Sorted(after), Sorted(blocks));
  EXPECT_EQ(after.back(), leftmost);
  EXPECT_TRUE(leftmost->Raining());
  EXPECT_LT(leftmost->ParticlesRain().front()->particleCount(), 5) << "its old rain was cleared";
  // A block that did not go round keeps the rain it had.
  EXPECT_GT(after.front()->ParticlesRain().front()->particleCount(), 10);

  // A new landscape (a new life) is dressed anew.
  s.c->InitScenarios();
  s.f.Frames(1);
  const auto rebuilt = s.look->Blocks();
  ASSERT_EQ(rebuilt.size(), 4u);
  const auto objects = s.c->Scenarios();
  for (ScenarioController* block : rebuilt) {
    // The parent of every new block must be among the controller's present scenario objects, which
    // shows that none still hangs on the old landscape.
    EXPECT_NE(std::find(objects.begin(), objects.end(), &block->transform().parent()->gameObject()),
              objects.end());
  }
}

}  // namespace
}  // namespace sprigel::presentation
