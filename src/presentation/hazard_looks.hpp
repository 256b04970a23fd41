#pragma once

// Dresses the stage's hazards: the mole, lightning and every moth the pool makes get their looks as
// they appear. Added next to the stage's look; a stage without it plays the same hazards.

#include "engine/core/component.hpp"

namespace sprigel {
class GameController;
}

namespace sprigel::presentation {

class HazardLooks : public engine::Component {
 public:
  explicit HazardLooks(GameController& controller) : _controller(&controller) {}
  void LateUpdate() override;

 private:
  GameController* _controller;
  int _mothsDressed = -1;
};

}  // namespace sprigel::presentation
