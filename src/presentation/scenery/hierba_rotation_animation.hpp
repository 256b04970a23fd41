#pragma once

// Grass swaying: the tuft's z rotation ping-pongs about its rotation at creation.

#include "presentation/scenery/ping_pong.hpp"
#include "presentation/scenery/scenario_decoration.hpp"

namespace sprigel::engine {
class Transform;
}

namespace sprigel::presentation {

class HierbaRotationAnimation : public ScenarioDecoration {
 public:
  HierbaRotationAnimation(engine::Transform& target, float duration, float relZ);
  void Tick(float deltaTime) override;

 private:
  engine::Transform* _target;
  PingPong _rotation;
};

}  // namespace sprigel::presentation
