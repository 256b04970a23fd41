#pragma once

// How a moth looks: a small furry body between two wings that beat while it flies and rest (with a
// flutter) while it clings, drawn at the moth's order.

#include "engine/core/component.hpp"

namespace sprigel {
class MothController;
}
namespace sprigel::engine {
class Animator;
class SpriteRenderer;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class MothLook : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  MothController* _moth = nullptr;
  engine::Animator* _animator = nullptr;
  engine::SpriteRenderer* _body = nullptr;
  engine::SpriteRenderer* _wings = nullptr;
  int _order = -1;
};

}  // namespace sprigel::presentation
