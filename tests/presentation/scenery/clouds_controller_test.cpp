/*
 * Runs the clouds on a small made-up set of templates and steps them by hand, with the fixture
 * supplying time, season and player speed. The controller picks a template, gives the cloud its
 * height and sprite order, and later drops it when it has drifted out on the left. A separate test
 * follows a single cloud through its seasonal looks. No real time passes: the view is changed
 * first and the step or update is called after it.
 */
#include "presentation/scenery/clouds_controller.hpp"

#include "scenery_fixture.hpp"

#include "engine/core/transform.hpp"
#include "presentation/scenery/nube_controller.hpp"
#include "presentation/scenery/scenery_builder.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace sprigel::presentation {
namespace {

using testing::SceneryFixture;

// Three clouds that can be drawn (one with its own summer look) and one whose drawings are missing.
constexpr const char* kClouds = R"({"clouds": [
  {"name": "a", "tipo": "Type1", "summer": "nube_verano", "fall": "nube_otono", "winter": "nube_invierno",
   "fallback": "nube_sola"},
  {"name": "b", "tipo": "Type3", "summer": "x", "fall": "x", "winter": "x", "fallback": "nube_sola"},
  {"name": "c", "tipo": "Type4", "relativeSpeed": 0.5, "fallback": "nube_sola"},
  {"name": "d", "tipo": "Type2", "summer": "x", "fall": "x", "winter": "x"}
]})";

// The order of the members matters: the builder takes the data and the clouds come from the
// builder, so they are initialised in that sequence.
struct Sky {
  explicit Sky(SceneryFixture& f)
      : data(SceneryFixture::Data(kClouds)),
        builder(f.engine, data, f.view, f.random),
        clouds(&builder.BuildClouds(f.engine.CreateGameObject("sky"))) {
    f.view.hasPlayer = true;
  }
  SceneryData data;
  SceneryBuilder builder;
  CloudsController* clouds;
};

TEST(CloudsController, CloudsComeFromEveryDrawnTemplateButNeverTheSameTwiceInARow) {
  SceneryFixture f;
  Sky sky(f);
  std::set<int> used;
  int last = -1;
  for (int i = 0; i < 300; ++i) {
    NubeController* cloud = sky.clouds->SpawnCloud(0);
    ASSERT_NE(cloud, nullptr);
    const int index = sky.clouds->LastTypeIndex();
    // Holds for the first cloud too, because `last` starts at -1, which is no template's index.
    EXPECT_NE(index, last);
    last = index;
    used.insert(index);
    const float y = cloud->transform().localPosition().y;
    // Types 3 and 4 fly in the higher band from 9 to 10, the others from 7 to 8.
    if (cloud->tipo == NubeTipo::Type3 || cloud->tipo == NubeTipo::Type4) {
      EXPECT_TRUE(y >= 9 && y <= 10) << y;
    } else {
      EXPECT_TRUE(y >= 7 && y <= 8) << y;
    }
  }
  EXPECT_EQ(used, (std::set<int>{0, 1, 2})) << "the template without drawings is left out";
}

TEST(CloudsController, SpriteOrdersRunInFivesAndStartAgainAfterTenThousand) {
  SceneryFixture f;
  Sky sky(f);
  int expected = CloudsController::kFirstSpriteOrder;
  for (int i = 0; i < 1802; ++i) {
    NubeController* cloud = sky.clouds->SpawnCloud(0);
    ASSERT_EQ(cloud->SpriteOrderPosition(), expected) << i;
    expected = expected == 10000 ? 1005 : expected + 5;
    // Clears the sky now and then so it does not fill up with 1802 clouds. The order must carry on
    // across a reset, or the next expectation fails.
    if (i % 100 == 0) sky.clouds->Reset();
  }
  EXPECT_EQ(expected, 1015);  // 1005 … 10000 is 1800 clouds; the next two start again at 1005
}

TEST(CloudsController, NoCloudComesInSpringWhileThoseInTheSkyDriftAway) {
  SceneryFixture f;
  Sky sky(f);
  f.At(0.8f, Season::Spring, 0.5f);
  sky.clouds->Init();
  // The sky starts with clouds even in spring: the season stops new arrivals, not the ones placed
  // at the beginning.
  ASSERT_EQ(sky.clouds->ActiveClouds().size(), 2u);
  f.view.playerSpeed = 2;
  for (int i = 0; i < 40; ++i) {
    f.view.realTime += 0.5;
    // Positions are noted before each step. A cloud absent from the map would be a new one, and
    // one that has not moved left would be stuck.
    std::map<const NubeController*, float> before;
    for (const NubeController* cloud : sky.clouds->ActiveClouds())
      before[cloud] = cloud->transform().localPosition().x;
    sky.clouds->Step();
    EXPECT_LE(sky.clouds->ActiveClouds().size(), before.size());
    for (const NubeController* cloud : sky.clouds->ActiveClouds()) {
      ASSERT_TRUE(before.contains(cloud));
      EXPECT_LT(cloud->transform().localPosition().x, before[cloud]);
    }
  }
  EXPECT_TRUE(sky.clouds->ActiveClouds().empty()) << "gone beyond x = -22";

  // Summer: the first step after the spawn time brings one in at the right, and waits a while more.
  f.At(0.1f, Season::Summer, 0.5f);
  // The same sky is used again, now empty, so the one cloud found afterwards must have come from
  // this step.
  sky.clouds->Step();
  ASSERT_EQ(sky.clouds->ActiveClouds().size(), 1u);
  EXPECT_FLOAT_EQ(sky.clouds->ActiveClouds().front()->transform().localPosition().x,
                  CloudsController::kSpawnX);
  EXPECT_FLOAT_EQ(sky.clouds->CloudSpawnRate(), 12);
}

TEST(NubeController, TheNextSeasonsLookFadesInOverTheSeasonsLastFifth) {
  SceneryFixture f;
  Sky sky(f);
  NubeController& cloud = *sky.clouds->SpawnCloud(0);
  // The base that the expected orders are counted from: the cloud's own order plus the one its
  // drawing data asks for.
  const int b = cloud.SpriteOrderPosition() + sky.data.cloudDraw.order;
  f.At(0.1f, Season::Summer);
  cloud.SetSpritesAccordingToSeason();
  EXPECT_FLOAT_EQ(cloud.ItemSummer().Alpha(), 1);
  EXPECT_FLOAT_EQ(cloud.ItemFall().Alpha(), 0);
  f.At(0.225f, Season::Summer);
  cloud.SetSpritesAccordingToSeason();
  // Summer runs from 0 to 0.25 of the year and its last fifth begins at 0.2. At 0.225 half of that
  // fifth is over, so the fall look is half visible.
  EXPECT_NEAR(cloud.ItemFall().Alpha(), 0.5f, 1e-3f);
  EXPECT_EQ(cloud.ItemFall().Order(), b + 4);
  f.At(0.6f, Season::Winter);
  cloud.SetSpritesAccordingToSeason();
  // At 0.6 winter is not yet in its last fifth, so it stands alone at full alpha and the looks of
  // the other seasons are gone.
  EXPECT_EQ(cloud.ItemWinter().Order(), b + 2);
  EXPECT_FLOAT_EQ(cloud.ItemWinter().Alpha(), 1);
  EXPECT_FLOAT_EQ(cloud.ItemSummer().Alpha(), 0);
  EXPECT_FLOAT_EQ(cloud.ItemFall().Alpha(), 0);
}

}  // namespace
}  // namespace sprigel::presentation
