// The landscape's layers cross-fading from one season to the next, drawn: halfway through the blend,
// over a flat backdrop, the joins between a layer's tiles show no seam, neither the backdrop through
// them nor a stripe of doubled colour.

#include "data/constants.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "lib/random_source.hpp"
#include "presentation/scenery/scenario_controller.hpp"
#include "presentation/scenery/scenario_scroll.hpp"
#include "presentation/scenery/scene_view.hpp"
#include "presentation/scenery/scenery_builder.hpp"
#include "presentation/scenery/scenery_data.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace sprigel::presentation {
namespace {

constexpr int kWidth = 960, kHeight = 540;
constexpr float kOrthographicSize = 5.4f;
constexpr engine::Color kBackdrop{0.5f, 0.2f, 0.8f, 1};  // a colour no season's hills or ground has
constexpr int kTolerance = 14;                           // of 255, in any channel

struct Pixel {
  int r, g, b;
};
Pixel At(const engine::Image& image, int x, int y) {
  const std::uint32_t p = image.At(x, y);
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}
bool IsBackdrop(Pixel p) {
  return std::abs(p.r - 128) < 6 && std::abs(p.g - 51) < 6 && std::abs(p.b - 204) < 6;
}
// Brighter (or darker) than both neighbours by more than the tolerance, in some channel, where the two
// neighbours themselves agree (not across an outline).
bool Stands(int c, int left, int right) {
  return (c - left > kTolerance && c - right > kTolerance) ||
         (left - c > kTolerance && right - c > kTolerance);
}

struct DrawnBlock {
  explicit DrawnBlock(float yearPercentage, Season season)
      : platform({{kWidth, kHeight}, {kWidth, kHeight}}) {
    engine.SetRenderer(&platform.renderer());
    auto& cam = engine.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(kOrthographicSize);
    camera.SetBackgroundColor(kBackdrop);
    engine::SpriteLibrary::Options art;
    art.artFolder = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
    art.scale = 0.5;
    engine::SpriteLibrary::Install(engine, art);
    auto loaded =
        SceneryData::Load(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets/scenery/scenery.json");
    data = *loaded;
    // The layers alone: no tree, bush or pond over the joins.
    data.layouts.clear();
    view.yearPercentage = yearPercentage;
    view.season = season;
    view.deltaTime = 1.0f / 60;
    auto& block = engine.CreateGameObject("Block");
    block.transform().SetPosition({-kOrthographicSize * kWidth / kHeight, -kOrthographicSize, 0});
    SceneryBuilder builder(engine, data, view, random);
    controller = &builder.BuildBlock(block.transform(), 0);
    controller->CalculateScrollsPositions(0);
    loop.Run(platform, 1);
    shot = platform.Capture();
  }

  // The pixel columns where one tile of a layer ends and the next begins.
  std::vector<int> Joins() const {
    std::vector<int> columns;
    const float halfWidth = kOrthographicSize * kWidth / kHeight;
    for (ScenarioScroll* layer : controller->Layers()) {
      for (auto* tile : layer->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!tile->sprite() || tile->gameObject().name() != "bottom") continue;
        const engine::Rect b = tile->bounds();
        for (float x : {b.x, b.x + b.width}) {
          const int column = static_cast<int>(std::lround((x + halfWidth) / (2 * halfWidth) * kWidth));
          if (column > 4 && column < kWidth - 5) columns.push_back(column);
        }
      }
    }
    return columns;
  }

  engine::HeadlessPlatform platform;
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  SceneryData data;
  SceneView view;
  RandomSource random{3};
  ScenarioController* controller = nullptr;
  engine::Image shot;
};

TEST(SeasonSeams, HalfwayThroughACrossFadeTheLayersJoinsShowNoSeam) {
  // Each season's last fifth blends into the next: t = 0.9 is the blend's midpoint.
  const struct {
    float p;
    Season season;
  } fades[] = {{0.225f, Season::Summer}, {0.475f, Season::Fall},    {0.725f, Season::Winter},
               {0.975f, Season::Spring}, {0.2125f, Season::Summer}, {0.2375f, Season::Summer},
               {0.4625f, Season::Fall},  {0.4875f, Season::Fall}};
  for (const auto& fade : fades) {
    SCOPED_TRACE(ToString(fade.season));
    DrawnBlock drawn(fade.p, fade.season);
    const std::vector<int> joins = drawn.Joins();
    ASSERT_FALSE(joins.empty());
    int checked = 0, seams = 0;
    for (int column : joins) {
      for (int y = 0; y < kHeight; ++y) {
        const Pixel left = At(drawn.shot, column - 4, y), right = At(drawn.shot, column + 4, y);
        // Only inside a layer's drawing, away from its outlines: where the two sides agree.
        if (IsBackdrop(left) || IsBackdrop(right) || std::abs(left.r - right.r) > 2 * kTolerance ||
            std::abs(left.g - right.g) > 2 * kTolerance || std::abs(left.b - right.b) > 2 * kTolerance)
          continue;
        ++checked;
        for (int x = column - 2; x <= column + 2; ++x) {
          const Pixel c = At(drawn.shot, x, y);
          if (Stands(c.r, left.r, right.r) || Stands(c.g, left.g, right.g) || Stands(c.b, left.b, right.b)) {
            ++seams;
            ADD_FAILURE() << "seam at x " << x << " y " << y << ": " << c.r << "," << c.g << "," << c.b
                          << " between " << left.r << "," << left.g << "," << left.b << " and " << right.r
                          << "," << right.g << "," << right.b;
            break;
          }
        }
        if (seams > 5) return;
      }
    }
    EXPECT_GT(checked, 100) << "the joins cross the drawn layers";
    // Nor does the backdrop show where one layer meets the one in front: below the skyline, every
    // pixel is drawn.
    int gaps = 0;
    for (int x = 0; x < kWidth && gaps < 5; x += 7) {
      int y = 0;
      while (y < kHeight && IsBackdrop(At(drawn.shot, x, y))) ++y;
      for (; y < kHeight; ++y) {
        if (!IsBackdrop(At(drawn.shot, x, y))) continue;
        ++gaps;
        ADD_FAILURE() << "the backdrop shows at x " << x << " y " << y << " below the skyline";
        break;
      }
    }
  }
}

}  // namespace
}  // namespace sprigel::presentation
