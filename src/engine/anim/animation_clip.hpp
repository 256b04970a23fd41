#pragma once

// A clip: keyframed properties of the objects below an Animator, addressed by
// relative path, over `length` seconds, plus named events at clip times.
// Clips are plain data, built in code tables or read from JSON.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel::engine {

// What a curve drives. Transform properties are local values of the target;
// the rest act on a renderer of the target (see AnimationBindings).
enum class AnimProperty : std::uint8_t {
  PositionX,
  PositionY,
  RotationZ,  // degrees
  ScaleX,
  ScaleY,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Enabled,  // renderer enabled, > 0.5 on
  Active,   // the target object's active flag, > 0.5 on
  Sprite,   // sprite swap, keys carry sprite names
  LineWidth,
};

// "position.x", "rotation.z", "color.a", "sprite", ...; nullopt when unknown.
std::optional<AnimProperty> ParseAnimProperty(std::string_view name);
std::string_view AnimPropertyName(AnimProperty property);
bool IsTransformProperty(AnimProperty property);
// Properties whose values jump between keys whatever the curve says.
bool IsDiscreteProperty(AnimProperty property);

enum class Interpolation : std::uint8_t { Linear, Step };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // For Sprite curves: the sprite's name (value unused).
  std::string name;
};

struct AnimationCurve {
  std::string path;  // "" is the Animator's own object, "body/armL" a descendant
  AnimProperty property = AnimProperty::PositionX;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Keyframe> keys;  // sorted by time

  // The value at `time` (clamped to the first and last keys); keys must not be empty.
  float Evaluate(float time) const;
  // For Sprite curves: the index of the key in effect at `time`.
  std::size_t KeyIndexAt(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time

  // Sorts keys and events by time; an empty clip gets no curves.
  void Normalize();
};

}  // namespace sprigel::engine
