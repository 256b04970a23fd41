/*
 * Builds one scenery block from the small JSON scene below and checks its layers, items, weather
 * and extents without running a stage. Each test makes a SceneryFixture and then a Block on it,
 * changes the fixture's view by hand and calls CalculateScrollsPositions, which passes the
 * relative position, season, weather and speed on to the block's parts. No engine loop runs here,
 * so the particle systems have to be advanced explicitly.
 */
#include "presentation/scenery/scenario_controller.hpp"

#include "scenery_fixture.hpp"

#include "data/constants.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "presentation/scenery/scenario_item_base.hpp"
#include "presentation/scenery/scenario_scroll.hpp"
#include "presentation/scenery/scenery_builder.hpp"
#include "presentation/scenery/sprite_blend.hpp"

#include <gtest/gtest.h>

namespace sprigel::presentation {
namespace {

using testing::SceneryFixture;

// Far hills at half speed, near ones at three quarters, the ground; a tree, a bush with two summer
// looks, a pond whose drawings do not exist yet; rain and snow.
constexpr const char* kBlock = R"({
  "layers": [
    {"name": "cerros", "speed": 0.5, "y": 1.6, "order": -9000,
     "sprites": {"summer": "cerro_verano", "winter": "cerro_invierno"}},
    {"name": "lomas", "speed": 0.75, "y": 1.5, "order": -8000, "sprites": "loma", "fallback": "cerro_verano"},
    {"name": "suelo", "speed": 1, "y": 1.5, "tileTop": 0.1, "sprites": "suelo", "fallback": "suelo_verano",
     "order": -1000}
  ],
  "layouts": [[
    {"name": "arbol", "type": "Hojas", "x": 5, "y": 1.5, "trunk": "tronco", "trunkTop": 1, "sprites": "copa"},
    {"name": "mata", "x": 9, "y": 1.5, "decoration": {"kind": "bush", "duration": 1, "target": 0.1},
     "sprites": {"summer": ["mata_verano", "mata_verano_b"], "fall": "mata_verano", "winter": "mata_verano",
                 "spring": "mata_verano"}},
    {"name": "estanque", "x": 20, "y": 1.4, "sprites": "estanque"}
  ]],
  "rain": {"rate": 200, "lifetime": 1}, "snow": {"rate": 100, "lifetime": 3}
})";

// Members are initialised in the order they are declared, and that order matters: the builder is
// given the data, and BuildBlock needs both the builder and the parent object. The builder also
// takes the fixture's view and random source, so the fixture has to be created first and outlive
// the block. Later changes to the view are seen by the block.
struct Block {
  explicit Block(SceneryFixture& f)
      : data(SceneryFixture::Data(kBlock)),
        builder(f.engine, data, f.view, f.random),
        object(&f.engine.CreateGameObject("block")),
        scenery(&builder.BuildBlock(object->transform(), 0)) {}
  SceneryData data;
  SceneryBuilder builder;
  engine::GameObject* object;
  ScenarioController* scenery;
};

TEST(ScenarioController, LayersSlideBySpeedSoNeighbouringBlocksMeetEdgeToEdge) {
  SceneryFixture f;
  Block block(f);
  const auto& layers = block.scenery->Layers();
  ASSERT_EQ(layers.size(), 3u);
  // Values below 0 and above 1 are included because the slide is not clamped there: a block partly
  // out of range must still line up with its neighbours.
  for (float r : {-0.25f, 0.0f, 0.4f, 1.0f, 1.25f}) {
    block.scenery->CalculateScrollsPositions(r);
    for (const ScenarioScroll* layer : layers) {
      EXPECT_FLOAT_EQ(layer->Width(), layer->Speed() * Constants::scenarioWidth);
      // For the far hills (speed 0.5) at r = 0.4 the layer is half a block wide and starts at (1 −
      // 0.5) · 0.4 = 0.2 block widths.
      EXPECT_NEAR(layer->transform().localPosition().x, (Constants::scenarioWidth - layer->Width()) * r,
                  1e-4f);
    }
  }
  // The next block one width on right is at r − 1: its layer starts where this one ends.
  block.scenery->CalculateScrollsPositions(0.3f);
  // In block widths, the far hills start at 0.5 · 0.3 = 0.15 and end at 0.65. For the next block r
  // is −0.7, so its layer starts at −0.35, which is 0.65 once the block's own offset of 1 is
  // added.
  const float end = layers[0]->transform().localPosition().x + layers[0]->Width();
  block.scenery->CalculateScrollsPositions(0.3f - 1);
  EXPECT_NEAR(Constants::scenarioWidth + layers[0]->transform().localPosition().x, end, 1e-4f);
  // At speed 1 the layer is as wide as the block, so (block width − layer width) · r is zero for
  // any r.
  EXPECT_FLOAT_EQ(layers[2]->transform().localPosition().x, 0) << "the ground keeps to the block";
}

TEST(ScenarioController, ItemsWithoutDrawingsAreLeftOutAndTheRestShowTheSeason) {
  SceneryFixture f;
  Block block(f);
  const auto& items = block.scenery->ItemsBase();
  // Tiles: one far hill, two near ones squeezed to fit, two of ground; the tree and the bush.
  ASSERT_EQ(items.size(), 7u);
  // The pond's sprite has no drawing in the fixture art, so no object is made for it at all, not
  // even an empty one.
  EXPECT_EQ(block.object->transform().Find("Scenery/estanque"), nullptr);
  ScenarioItemBase& farHill = *block.object->transform()
                                   .Find("Scenery/Layer_cerros/tile0")
                                   ->gameObject()
                                   .GetComponent<ScenarioItemBase>();
  // The view carries the year and season; the tile changes its sprite when the block is next
  // updated, so each At is followed by CalculateScrollsPositions.
  f.At(0.6f, Season::Winter);
  block.scenery->CalculateScrollsPositions(0.25f);
  EXPECT_EQ(farHill.Blend()->SpriteBottom(), f.Sprite("cerro_invierno"));
  f.At(0.8f, Season::Spring);
  block.scenery->CalculateScrollsPositions(0.25f);
  EXPECT_EQ(farHill.Blend()->SpriteBottom(), f.Sprite("cerro_verano")) << "Spring borrows Summer's look";
  // The near hills' two tiles fill the layer's width between them.
  auto* nearTile = block.object->transform().Find("Scenery/Layer_lomas/tile1");
  ASSERT_NE(nearTile, nullptr);
  // The layer is 0.75 of a block wide and two tiles share it equally, so the second starts at
  // 0.375 of a block width.
  EXPECT_NEAR(nearTile->localPosition().x, 0.75f * Constants::scenarioWidth / 2, 1e-4f);
}

TEST(ScenarioController, RainAndSnowFollowTheStagesWeather) {
  SceneryFixture f;
  Block block(f);
  engine::ParticleSystem& rain = *block.scenery->ParticlesRain().front();
  engine::ParticleSystem& snow = *block.scenery->ParticlesSnow().front();
  struct Step {
    bool raining, snowing;
  };
  // The order of the steps matters: snow falls in the second and third and stops in the fourth, so
  // flakes emitted earlier are still there to be counted after the loop.
  for (const Step& s : {Step{true, false}, Step{true, true}, Step{false, true}, Step{false, false}}) {
    f.view.raining = s.raining;
    f.view.snowing = s.snowing;
    block.scenery->CalculateScrollsPositions(0);
    EXPECT_EQ(block.scenery->Raining(), s.raining);
    EXPECT_EQ(rain.isEmitting(), s.raining);
    EXPECT_EQ(block.scenery->Snowing(), s.snowing);
    EXPECT_EQ(snow.isEmitting(), s.snowing);
    rain.Advance(0.5f);
    snow.Advance(0.5f);
  }
  EXPECT_GT(snow.particleCount(), 0) << "stopped with the weather: what is in the air stays";
  // Unlike a change of weather, which only stops the emission, a reset also removes the particles
  // already in the air.
  block.scenery->ResetEscenario();
  EXPECT_EQ(snow.particleCount(), 0);
  EXPECT_EQ(rain.particleCount(), 0);

  // The simulation runs at five times the relative speed, but at 0.2 rather than 0 when standing
  // still, so the weather keeps moving. The middle case tells this from a blend between 0.2 and 5,
  // which would give 2.6 instead of 2.5.
  for (const auto& [speed, simulation] :
       {std::pair{0.0f, 0.2f}, std::pair{0.5f, 2.5f}, std::pair{1.0f, 5.0f}}) {
    f.view.relativeSpeed = speed;
    block.scenery->CalculateScrollsPositions(0);
    EXPECT_FLOAT_EQ(rain.main().simulationSpeed, simulation);
    EXPECT_FLOAT_EQ(snow.main().simulationSpeed, simulation);
  }
}

TEST(ScenarioController, ABlockHoldsWhatLiesStrictlyWithinItsWidth) {
  SceneryFixture f;
  Block block(f);
  block.object->transform().SetLocalPosition({-10, -5.4f, 0});
  // The corners are worked out from where the block stands at this call, so it has to come after
  // the move.
  block.scenery->CalculateExtents();
  EXPECT_EQ(block.scenery->bottomLeft, (engine::Vec2{-10, -5.4f}));
  EXPECT_NEAR(block.scenery->topRight.x, -10 + Constants::scenarioWidth, 1e-4f);
  EXPECT_NEAR(block.scenery->topRight.y, -5.4f + Constants::scenarioHeight, 1e-4f);
  // The left edge at −10 is itself outside, as the comparison is strict; 28.3 and 28.45 lie just
  // either side of the right edge.
  for (const auto& [x, inside] : {std::pair{-10.0f, false}, std::pair{-9.99f, true}, std::pair{28.3f, true},
                                  std::pair{28.45f, false}}) {
    EXPECT_EQ(block.scenery->CheckPositionInside({x, 100, 0}), inside) << x;
  }
}

}  // namespace
}  // namespace sprigel::presentation
