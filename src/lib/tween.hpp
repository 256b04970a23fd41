#pragma once

// One animation of chosen properties of one scene object, from their values at the start to the targets
// given here, over `time` seconds per cycle. Build it with designated initialisers, leaving out every
// property that is not to be animated:
//
//   Juggler::TweenTo(Tween{.target = t, .ease = Ease::BackOut, .time = 0.2f,
//                          .trLocalScaleVector = TweenVector3{1.05f, 1.05f, 1.05f}});

#include "lib/ease.hpp"
#include "lib/tween_target.hpp"
#include "lib/tween_values.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace sprigel {

class TweenRunner;

struct Tween {
  std::shared_ptr<TweenTarget> target{};
  // Linear when not given.
  Easer ease = nullptr;
  float time = 0.f;
  // True counts the scaled frame time (stops while the time scale is 0), false the unscaled one.
  bool timeScaled = false;
  std::optional<float> delay{};
  std::optional<float> repeatDelay{};
  // Absent: one cycle; 0: endless; negative: no cycle at all.
  std::optional<int> repeatCount{};
  // Back-and-forth: each further cycle plays the previous one backwards.
  std::optional<bool> reverse{};

  std::optional<float> alpha{};
  std::optional<float> anchoredX{};
  std::optional<float> anchoredY{};
  std::optional<TweenVector2> sizeDelta{};
  std::optional<float> fillAmount{};
  std::optional<float> scaleX{};
  std::optional<float> scaleY{};
  std::optional<float> rotationX{};
  std::optional<float> rotationY{};
  std::optional<float> rotationZ{};
  std::optional<float> trRotationX{};
  std::optional<float> trRotationY{};
  std::optional<float> trRotationZ{};
  std::optional<TweenColor> materialColor{};
  std::optional<TweenColor> spriteRendererColor{};
  std::optional<float> positionX{};
  std::optional<float> positionY{};
  std::optional<float> positionZ{};
  std::optional<float> localPositionX{};
  std::optional<float> localPositionY{};
  std::optional<float> localPositionZ{};
  std::optional<float> localScaleX{};
  std::optional<float> localScaleY{};
  std::optional<float> localScaleZ{};
  std::optional<float> uvPosX{};
  std::optional<float> uvPosY{};
  std::optional<TweenVector3> trPositionVector{};
  std::optional<TweenVector3> trLocalPositionVector{};
  std::optional<TweenVector3> trLocalScaleVector{};
  std::optional<TweenQuaternion> trRotationQuaternion{};
  std::optional<TweenQuaternion> trLocalRotationQuaternion{};

  std::function<void()> onStart{};
  std::function<void()> onRepeat{};
  std::function<void()> onComplete{};

  // The running routine and the runner that runs it; set when the tween is started.
  std::uint64_t routine = 0;
  std::weak_ptr<TweenRunner> runner{};

  // Called last, when the routine ends by itself (not when it is stopped).
  std::function<void(const std::shared_ptr<Tween>&)> onEnd{};
};

using TweenPtr = std::shared_ptr<Tween>;

// The target field of a property, by kind; nullptr when the property is of another kind.
std::optional<float>* FloatField(Tween& tween, TweenProperty property);
std::optional<TweenVector2>* Vector2Field(Tween& tween, TweenProperty property);
std::optional<TweenVector3>* Vector3Field(Tween& tween, TweenProperty property);
std::optional<TweenQuaternion>* QuaternionField(Tween& tween, TweenProperty property);
std::optional<TweenColor>* ColorField(Tween& tween, TweenProperty property);

}  // namespace sprigel
