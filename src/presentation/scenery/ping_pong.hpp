#pragma once

// A value that runs from its start to start + target and back, eased over each leg, after an optional
// wait before the first leg.

#include "lib/ease.hpp"

#include <algorithm>
#include <utility>

namespace sprigel::presentation {

class PingPong {
 public:
  PingPong(float start, float target, float duration, float delay = 0, Easer ease = &Ease::QuadInOut)
      : _from(start), _to(start + target), _duration(std::max(duration, 1e-3f)), _delay(delay), _ease(ease) {}

  // Advances by `dt` seconds and answers the value now.
  float Advance(float dt) {
    if (_delay > 0) {
      _delay -= dt;
      if (_delay > 0) return _from;
      dt = -_delay;
      _delay = 0;
    }
    _timer += dt;
    while (_timer >= _duration) {
      _timer -= _duration;
      std::swap(_from, _to);
    }
    return Value();
  }
  float Value() const { return _from + (_to - _from) * _ease(_timer / _duration); }

 private:
  float _from;
  float _to;
  float _duration;
  float _delay;
  Easer _ease;
  float _timer = 0;
};

}  // namespace sprigel::presentation
