/*
 * Maps property names to enum values and back, and samples keyframed curves. Normalize puts a clip
 * into the state the sampling needs: keys in time order and no curve without keys. Evaluate clamps
 * outside the keys and uses KeyIndexAt to find the pair of keys around a time inside them.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace sprigel::engine {
namespace {

// Both lookups search this one table. A new AnimProperty needs a row and a larger size, or its
// name parses to nullopt and prints as "?".
constexpr std::array<std::pair<std::string_view, AnimProperty>, 13> kPropertyNames{{
    {"position.x", AnimProperty::PositionX},
    {"position.y", AnimProperty::PositionY},
    {"rotation.z", AnimProperty::RotationZ},
    {"scale.x", AnimProperty::ScaleX},
    {"scale.y", AnimProperty::ScaleY},
    {"color.r", AnimProperty::ColorR},
    {"color.g", AnimProperty::ColorG},
    {"color.b", AnimProperty::ColorB},
    {"color.a", AnimProperty::ColorA},
    {"enabled", AnimProperty::Enabled},
    {"active", AnimProperty::Active},
    {"sprite", AnimProperty::Sprite},
    {"line.width", AnimProperty::LineWidth},
}};

}  // namespace

std::optional<AnimProperty> ParseAnimProperty(std::string_view name) {
  for (const auto& [text, property] : kPropertyNames) {
    if (text == name) return property;
  }
  return std::nullopt;
}

std::string_view AnimPropertyName(AnimProperty property) {
  for (const auto& [text, p] : kPropertyNames) {
    if (p == property) return text;
  }
  return "?";
}

bool IsTransformProperty(AnimProperty property) {
  return property == AnimProperty::PositionX || property == AnimProperty::PositionY ||
         property == AnimProperty::RotationZ || property == AnimProperty::ScaleX ||
         property == AnimProperty::ScaleY;
}

bool IsDiscreteProperty(AnimProperty property) {
  return property == AnimProperty::Enabled || property == AnimProperty::Active ||
         property == AnimProperty::Sprite;
}

std::size_t AnimationCurve::KeyIndexAt(float time) const {
  // The last key whose time is <= time (the first key before it).
  const auto it =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // With keys at 0, 1, 1 and 2, time 1 gives index 2, the later of the equal keys. A time before
  // the first key gives 0 instead of wrapping below zero.
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

float AnimationCurve::Evaluate(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const std::size_t i = KeyIndexAt(time);
  const Keyframe& a = keys[i];
  // Discrete properties hold the earlier key even on a Linear curve, so a flag never passes
  // through values between off and on.
  if (interpolation == Interpolation::Step || IsDiscreteProperty(property)) return a.value;
  const Keyframe& b = keys[i + 1];
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // From value 10 at 0 s to 20 at 2 s, time 0.5 is a quarter of the way and gives 12.5.
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

// The sorts are stable, so keys or events at equal times keep the order they were written in.
void AnimationClip::Normalize() {
  for (auto& curve : curves) {
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  }
  // Evaluate reads the first and last key without checking, so curves without keys have to go.
  std::erase_if(curves, [](const AnimationCurve& c) { return c.keys.empty(); });
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace sprigel::engine
