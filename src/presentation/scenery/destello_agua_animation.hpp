#pragma once

// A water sparkle: a horizontal glide and a fade, each ping-ponging with its own wait, duration and
// target.

#include "presentation/scenery/ping_pong.hpp"
#include "presentation/scenery/scenario_decoration.hpp"

namespace sprigel::engine {
class SpriteRenderer;
class Transform;
}  // namespace sprigel::engine

namespace sprigel::presentation {

struct SceneryDecorationData;

class DestelloAguaAnimation : public ScenarioDecoration {
 public:
  DestelloAguaAnimation(engine::Transform& target, engine::SpriteRenderer& sprite,
                        const SceneryDecorationData& data);
  void Tick(float deltaTime) override;

 private:
  engine::Transform* _target;
  engine::SpriteRenderer* _sprite;
  PingPong _move;
  PingPong _fade;
};

}  // namespace sprigel::presentation
