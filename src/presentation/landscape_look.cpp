/*
 * Builds the scenery, sky and clouds onto the objects the GameController owns and drives them
 * every frame. LateUpdate first checks that what was built still belongs to the controller's
 * current blocks and sky, and rebuilds if not. It then refreshes the shared view of the game's
 * state, scrolls each block, tints the sky and steps the clouds. Blocks, sky and clouds are held
 * through handles, which are checked before use because their objects can go away between frames.
 */
#include "presentation/landscape_look.hpp"

#include "data/constants.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/scenery/clouds_controller.hpp"
#include "presentation/scenery/nube_controller.hpp"
#include "presentation/scenery/scenario_controller.hpp"
#include "presentation/scenery/scenery_builder.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"
#include "simulation/scenario_blocks.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>

namespace sprigel::presentation {

// Takes the corner's offset from the pivot off the wanted point. With bounds x -1, y 0, height 3
// and a wanted corner of (5, 4), the result is (6, 1): the left edge is then at 6 - 1 = 5 and the
// top at 1 + 3 = 4.
engine::Vec3 LandscapeLook::TopLeftAt(const engine::Sprite& sprite, engine::Vec2 topLeft) {
  const engine::Rect bounds = sprite.bounds();
  return {topLeft.x - bounds.x, topLeft.y - (bounds.y + bounds.height), 0};
}

std::vector<engine::GameObject*> LandscapeLook::Clouds() const {
  std::vector<engine::GameObject*> out;
  if (CloudsController* clouds = _clouds.get()) {
    for (NubeController* cloud : clouds->ActiveClouds()) out.push_back(&cloud->gameObject());
  }
  return out;
}

// The outer loop follows the controller's list, which gives the result its order. A block whose
// scenery is gone is left out, so the result can be shorter than that list.
std::vector<ScenarioController*> LandscapeLook::Blocks() const {
  std::vector<ScenarioController*> out;
  for (engine::GameObject* object : _controller->Scenarios()) {
    for (const Block& block : _blocks) {
      if (block.object.get() == object && block.scenery.alive()) out.push_back(block.scenery.get());
    }
  }
  return out;
}

// Whether the blocks and the sky built are still the controller's (a new life builds new ones).
bool LandscapeLook::Current() const {
  if (!_skyObject.alive() || _skyObject.get() != _controller->Sky() || !_sky.alive()) return false;
  const auto blocks = _controller->Scenarios();
  // Equal counts, with each built block found in the controller's list, mean the blocks are the
  // same. Their order is not compared, so reordering the list does not cause a rebuild.
  if (blocks.size() != _blocks.size()) return false;
  return std::all_of(_blocks.begin(), _blocks.end(), [&](const Block& b) {
    return b.object.alive() && b.scenery.alive() &&
           std::find(blocks.begin(), blocks.end(), b.object.get()) != blocks.end();
  });
}

void LandscapeLook::Build() {
  _blocks.clear();
  if (CloudsController* old = _clouds.get()) old->Reset();
  const auto blocks = _controller->Scenarios();
  // With no blocks or no sky there is nothing to build on: the block list stays empty, LateUpdate
  // stops early, and a later frame tries again.
  if (blocks.empty() || _controller->Sky() == nullptr) return;
  const SceneryData* service = engine().service<SceneryData>();
  const SceneryData& data = service != nullptr ? *service : _plain;
  // The builder is given the view, so the view must hold this frame's values first.
  RefreshView();
  SceneryBuilder builder(engine(), data, _view, _random);
  // Each landscape type starts the layouts elsewhere, so that lives do not all open on one view.
  const int first = 2 * _controller->Life().scenarioType;
  int i = 0;
  for (engine::GameObject* block : blocks) {
    // Neighbouring blocks get consecutive layouts: scenario type 2 starts at 4, and the blocks
    // take 4, 5, 6 and so on.
    ScenarioController& scenery = builder.BuildBlock(block->transform(), first + i++);
    // The present x is stored as the last one; left at 0, a block standing far to the right would
    // look recycled on its first frame.
    _blocks.push_back({block, &scenery, block->transform().localPosition().x});
  }
  engine::GameObject& sky = *_controller->Sky();
  _skyObject = &sky;
  _sky = &builder.BuildSky(sky.transform());
  _clouds = &builder.BuildClouds(sky);
  _clouds.get()->Init();
}

void LandscapeLook::RefreshView() {
  const GameController& c = *_controller;
  _view.yearPercentage = c.TimeYearPercentage();
  _view.season = c.CurrentSeason();
  _view.raining = c.IsRaining();
  _view.snowing = c.IsSnowing();
  _view.relativeSpeed = c.RelativeSpeed();
  _view.left = c.Left();
  _view.right = c.Right();
  _view.deltaTime = time().deltaTime();
  _view.hasPlayer = c.Player() != nullptr;
  _view.playerSpeed = c.Player() != nullptr ? c.Player()->Speed() : 0;
  _view.realTime = time().realtimeSinceStartup();
}

engine::Color LandscapeLook::SkyColor() const {
  const SceneryData* service = engine().service<SceneryData>();
  const auto& sky = (service != nullptr ? *service : _plain).sky;
  const engine::Color now = sky[static_cast<std::size_t>(_view.season)];
  const engine::Color next =
      sky[static_cast<std::size_t>(SpriteBlendYearSprites::GetNextSeason(_view.season))];
  // The next season's sky comes in over the season's last fifth, as the scenery's drawings do.
  const float t = SpriteBlendYearSprites::TimeInSeason(_view.yearPercentage);
  // The blend runs from 0 at 0.8 of the season to 1 at its end, so 0.9 gives an even mix of both
  // colours. The sky has fully reached the next colour when the season changes, which avoids a
  // jump.
  const float k = t >= 0.8f ? (t - 0.8f) * 5 : 0;
  return {now.r + (next.r - now.r) * k, now.g + (next.g - now.g) * k, now.b + (next.b - now.b) * k, 1};
}

void LandscapeLook::LateUpdate() {
  if (!Current()) Build();
  if (_blocks.empty()) return;
  RefreshView();
  for (Block& block : _blocks) {
    engine::GameObject* object = block.object.get();
    ScenarioController* scenery = block.scenery.get();
    if (object == nullptr || scenery == nullptr) continue;
    // A recycled block jumps from the far left to the far right: it starts afresh there.
    const float x = object->transform().localPosition().x;
    // Only a move to the right by more than one block width counts as recycling; ordinary leftward
    // scrolling lowers x and never passes the test.
    if (x > block.lastX + Constants::scenarioWidth) scenery->Init(_view);
    block.lastX = x;
    scenery->CalculateScrollsPositions(
        ScenarioBlocks::RelativePosition(object->transform().position().x, _controller->Center()));
  }
  if (engine::SpriteRenderer* sky = _sky.get()) sky->SetColor(SkyColor());
  if (CloudsController* clouds = _clouds.get()) clouds->Step();
}

}  // namespace sprigel::presentation
