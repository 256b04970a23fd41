#pragma once

// A bush breathing: its scale ping-pongs between its scale at creation and that plus the target.

#include "presentation/scenery/ping_pong.hpp"
#include "presentation/scenery/scenario_decoration.hpp"

namespace sprigel::engine {
class Transform;
}

namespace sprigel::presentation {

class ArbustoAnimation : public ScenarioDecoration {
 public:
  ArbustoAnimation(engine::Transform& target, float duration, float relScale);
  void Tick(float deltaTime) override;

 private:
  engine::Transform* _target;
  PingPong _scale;
};

}  // namespace sprigel::presentation
