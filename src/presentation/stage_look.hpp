#pragma once

// Gives everything the controller puts on stage its look: characters, graves and the landscape.
// Added next to the controller; a headless run without it plays the same life.

#include "engine/core/component.hpp"

namespace sprigel {
class GameController;
}

namespace sprigel::presentation {

class StageLook : public engine::Component {
 public:
  explicit StageLook(GameController& controller) : _controller(&controller) {}
  void Awake() override;
  void Update() override;

 private:
  void Dress();
  GameController* _controller;
};

}  // namespace sprigel::presentation
