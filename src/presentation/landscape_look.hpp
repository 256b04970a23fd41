#pragma once

// The landscape's plain layers: the ground of each scenario block, the sky behind everything with
// its colour following the season, and clouds drifting left at the scroll's pace, recycled when they
// leave the screen.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <vector>

namespace sprigel {
class GameController;
}
namespace sprigel::engine {
class GameObject;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class LandscapeLook : public engine::Component {
 public:
  static constexpr int kClouds = 5;
  static constexpr float kCloudSpeed = 0.6f;  // world units per second at full relative speed

  explicit LandscapeLook(GameController& controller) : _controller(&controller) {}
  void LateUpdate() override;

  const std::vector<engine::GameObject*>& Clouds() const { return _clouds; }
  // The ground's top, in a scenario block's space: where the characters' feet are.
  static constexpr float GroundTop() { return 1.5f; }
  // The local position that puts `sprite`'s top-left corner at `topLeft`, whatever its pivot.
  static engine::Vec3 TopLeftAt(const engine::Sprite& sprite, engine::Vec2 topLeft);

 private:
  void Build();
  void BuildGround(engine::Transform& block);

  GameController* _controller;
  std::vector<engine::GameObject*> _grounds;
  std::vector<engine::GameObject*> _clouds;
  engine::SpriteRenderer* _sky = nullptr;
  bool _built = false;
};

}  // namespace sprigel::presentation
