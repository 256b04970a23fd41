#pragma once

// How the mole looks: a mound of dirt moving along the floor while it burrows, and the attack figure,
// a mole rising out of the ground with its mouth open. Its animator's attack clip reports the swallow
// and the end of the attack to the mole's rules.

#include "engine/core/component.hpp"

namespace sprigel {
class TopotaController;
}
namespace sprigel::engine {
class Animator;
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class TopotaLook : public engine::Component {
 public:
  static constexpr int kMoundOrder = 1150;
  static constexpr int kFigureOrder = 32000;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  TopotaController* _topota = nullptr;
  engine::Animator* _animator = nullptr;
  engine::GameObject* _mound = nullptr;
  int _listener = 0;
};

}  // namespace sprigel::presentation
