#include "presentation/landscape_look.hpp"

#include "data/constants.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/look_parts.hpp"
#include "simulation/stage/game_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace sprigel::presentation {

namespace {
constexpr int kSkyOrder = -1000;
constexpr int kCloudOrder = -900;
constexpr int kGroundOrder = -100;
constexpr float kGroundHeight = LandscapeLook::GroundTop();
// How far down the ground drawing its grass line runs, as a share of its height.
constexpr float kGrassLine = 30.0f / 220.0f;
constexpr std::string_view kGroundArt = "suelo_verano";

engine::Color SkyOf(Season season) {
  switch (season) {
    case Season::Summer:
      return {0.55f, 0.8f, 0.98f, 1};
    case Season::Fall:
      return {0.85f, 0.75f, 0.6f, 1};
    case Season::Winter:
      return {0.75f, 0.8f, 0.88f, 1};
    case Season::Spring:
      return {0.65f, 0.88f, 0.8f, 1};
  }
  return {1, 1, 1, 1};
}
}  // namespace

engine::Vec3 LandscapeLook::TopLeftAt(const engine::Sprite& sprite, engine::Vec2 topLeft) {
  const engine::Rect bounds = sprite.bounds();
  return {topLeft.x - bounds.x, topLeft.y - (bounds.y + bounds.height), 0};
}

void LandscapeLook::BuildGround(engine::Transform& block) {
  auto& e = engine();
  auto* library = e.service<engine::SpriteLibrary>();
  if (library == nullptr || !library->Has(kGroundArt)) {
    AddPart(e, block, "ground", "", {Constants::scenarioWidth, kGroundHeight}, {0.45f, 0.7f, 0.3f, 1},
            {Constants::scenarioWidth / 2, kGroundHeight / 2, 0}, kGroundOrder);
    return;
  }
  // The drawing is narrower than a block: tiles side by side, the grass line at the characters' feet.
  const auto sprite = library->GetSprite(kGroundArt);
  const engine::Vec2 size = sprite->size();
  const int tiles = static_cast<int>(std::ceil(Constants::scenarioWidth / size.x - 1e-3f));
  const float top = kGroundHeight + kGrassLine * size.y;
  for (int i = 0; i < tiles; ++i) {
    auto& tile =
        AddPart(e, block, "ground" + std::to_string(i), kGroundArt, size, {1, 1, 1, 1}, {}, kGroundOrder);
    tile.transform().SetLocalPosition(TopLeftAt(*sprite, {static_cast<float>(i) * size.x, top}));
    // Two pixels wider, over the next tile's edge, so that no seam of sky shows between them.
    tile.transform().SetLocalScale({1 + 2 / (size.x * sprite->pixelsPerUnit), 1, 1});
  }
}

void LandscapeLook::Build() {
  auto& e = engine();
  const auto blocks = _controller->Scenarios();
  if (blocks.empty() || _controller->Sky() == nullptr) return;
  for (engine::GameObject* block : blocks) {
    BuildGround(block->transform());
    _grounds.push_back(block);
  }
  engine::Transform& sky = _controller->Sky()->transform();
  _sky = &AddPart(e, sky, "sky", "", {19.2f, 10.8f}, SkyOf(_controller->CurrentSeason()), {9.6f, 5.4f, 0},
                  kSkyOrder);
  for (int i = 0; i < kClouds; ++i) {
    auto& cloud = AddPart(e, sky, "cloud" + std::to_string(i), "nube_1", {2.4f, 0.9f}, {1, 1, 1, 0.9f},
                          {static_cast<float>(i) * 4.5f + 1, 7.5f + static_cast<float>(i % 3) * 0.8f, 0},
                          kCloudOrder + i);
    _clouds.push_back(&cloud.gameObject());
  }
  _built = true;
}

void LandscapeLook::LateUpdate() {
  if (!_built) Build();
  if (!_built) return;
  _sky->SetColor(SkyOf(_controller->CurrentSeason()));
  const float drift = _controller->RelativeSpeed() * kCloudSpeed * time().deltaTime();
  for (engine::GameObject* cloud : _clouds) {
    engine::Vec3 p = cloud->transform().localPosition();
    p.x -= drift;
    if (p.x < -2) p.x += static_cast<float>(kClouds) * 4.5f;
    cloud->transform().SetLocalPosition(p);
  }
}

}  // namespace sprigel::presentation
