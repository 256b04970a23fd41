#pragma once

// Easing curves of the tweening library. Each maps the normalised time t
// (0 at the start, 1 at the end) to the eased fraction; every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1 (Back overshoots in between).

namespace sprigel::engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InSine,
  OutSine,
  InOutSine,
};

using EaseFunction = float (*)(float);

// The curve of `ease`; Linear for a value outside the list.
EaseFunction EaseCurve(Ease ease);
// The eased fraction of `t`, clamped to 0..1 first.
float Evaluate(Ease ease, float t);

}  // namespace sprigel::engine
