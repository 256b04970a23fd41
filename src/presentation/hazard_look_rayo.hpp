#pragma once

// How lightning looks: a storm cloud gathering over the spot while the warning runs, then a jagged
// bolt coming down to the floor with a flash where it lands. Its animator reports the touch of the
// floor and the end of the bolt to the lightning's rules.

#include "engine/core/component.hpp"

namespace sprigel {
class RayoController;
}
namespace sprigel::engine {
class Animator;
}

namespace sprigel::presentation {

class RayoLook : public engine::Component {
 public:
  static constexpr int kOrder = 32000;
  // The cloud hangs this high above the floor.
  static constexpr float kCloudHeight = 8;

  void Awake() override;
  void OnDestroy() override;

 private:
  RayoController* _rayo = nullptr;
  engine::Animator* _animator = nullptr;
  int _listener = 0;
};

}  // namespace sprigel::presentation
