#pragma once

// A demo character: a bulb with leaves and stick limbs drawn as lines, an
// animator that breathes and hops, and a walk across the screen.

#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"

#include <memory>

namespace sprigel::demo {

struct TurnipLook {
  std::shared_ptr<const engine::Sprite> bulb;
  std::shared_ptr<const engine::Sprite> leaf;
  std::shared_ptr<const engine::AnimatorController> controller;
  std::shared_ptr<engine::AudioClip> blip;
};

// The breathing and hopping state machine, as data.
std::shared_ptr<const engine::AnimatorController> MakeTurnipController();

// Walks right at `speed` units per second, wraps at the screen's edges, asks
// for a hop every `hopEvery` seconds and keeps the limb lines on the body.
class DemoWalker : public engine::Component {
 public:
  DemoWalker(float speed, float hopEvery) : speed_(speed), hopEvery_(hopEvery) {}

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  float speed_;
  float hopEvery_;
  engine::Transform* body_ = nullptr;
  engine::LineRenderer* limbs_[4] = {};
};

// A turnip at `position` whose sprites sort from `order` up.
engine::GameObject& SpawnTurnip(engine::EngineContext& engine, const TurnipLook& look, engine::Vec3 position,
                                int order, float speed);

}  // namespace sprigel::demo
