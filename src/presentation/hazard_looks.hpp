#pragma once

// Dresses the stage's hazards: the mole, lightning and every moth the pool makes get their looks as
// they appear. Added next to the stage's look; a stage without it plays the same hazards.

#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace sprigel {
class GameController;
}

namespace sprigel::presentation {

// A part drawn from the art keeps the drawing's own colours; the flat stand-in keeps its tint.
inline engine::SpriteRenderer& ShowArt(engine::SpriteRenderer& part) {
  if (part.sprite() && part.sprite()->name != "quad") part.SetColor({1, 1, 1, 1});
  return part;
}

class HazardLooks : public engine::Component {
 public:
  explicit HazardLooks(GameController& controller) : _controller(&controller) {}
  void LateUpdate() override;

 private:
  GameController* _controller;
  int _mothsDressed = -1;
};

}  // namespace sprigel::presentation
