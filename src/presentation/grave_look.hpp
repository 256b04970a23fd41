#pragma once

// How a grave and its ghost look: the stone rising from the ground with its four
// inscription lines drawn on it, and the ghost, the character itself pale and hatless, floating over it.

#include "engine/core/component.hpp"

namespace sprigel {
class GraveController;
}
namespace sprigel::engine {
class SpriteRenderer;
}

namespace sprigel::presentation {

class GraveLook : public engine::Component {
 public:
  static constexpr int kTextLines = 4;

  void Awake() override;
  void LateUpdate() override;

  const engine::SpriteRenderer& Stone() const { return *_stone; }
  const engine::SpriteRenderer& Text(int line) const { return *_texts[line]; }

 private:
  GraveController* _grave = nullptr;
  engine::SpriteRenderer* _stone = nullptr;
  engine::SpriteRenderer* _texts[kTextLines] = {};
};

}  // namespace sprigel::presentation
