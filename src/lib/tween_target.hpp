#pragma once

// What a tween animates: one scene object seen through its animatable properties. The engine side
// wraps its objects in this interface; a property whose part is missing on the object (no canvas group,
// no renderer, ...) is reported as unsupported and that tween leaves it alone.

#include "lib/enum_traits.hpp"
#include "lib/tween_values.hpp"

namespace sprigel {

// Every animatable property, in the order a tween writes them each frame.
#define SPRIGEL_TWEEN_PROPERTY(X)                                                                            \
  X(alpha, 0)                                                                                                \
  X(anchoredX, 1) X(anchoredY, 2) X(sizeDelta, 3) X(fillAmount, 4) X(scaleX, 5) X(scaleY, 6) X(rotationX, 7) \
      X(rotationY, 8) X(rotationZ, 9) X(trRotationX, 10) X(trRotationY, 11) X(trRotationZ, 12)               \
          X(materialColor, 13) X(spriteRendererColor, 14) X(positionX, 15) X(positionY, 16) X(positionZ, 17) \
              X(localPositionX, 18) X(localPositionY, 19) X(localPositionZ, 20) X(localScaleX, 21)           \
                  X(localScaleY, 22) X(localScaleZ, 23) X(uvPosX, 24) X(uvPosY, 25) X(trPositionVector, 26)  \
                      X(trLocalPositionVector, 27) X(trLocalScaleVector, 28) X(trRotationQuaternion, 29)     \
                          X(trLocalRotationQuaternion, 30)
SPRIGEL_ENUM(TweenProperty, SPRIGEL_TWEEN_PROPERTY)

// How a property's value is carried from start to target.
enum class TweenPropertyKind {
  Plain,      // float: start + range x e, unclamped
  Approach2,  // 2D vector moved toward the target by a distance
  Approach3,  // 3D vector moved toward the target by a distance
  Turn,       // rotation turned toward the target by an angle
  Colour,     // colour channels, e clamped to 0..1
};

constexpr TweenPropertyKind KindOf(TweenProperty p) {
  switch (p) {
    case TweenProperty::sizeDelta:
      return TweenPropertyKind::Approach2;
    case TweenProperty::materialColor:
    case TweenProperty::spriteRendererColor:
      return TweenPropertyKind::Colour;
    case TweenProperty::trPositionVector:
    case TweenProperty::trLocalPositionVector:
    case TweenProperty::trLocalScaleVector:
      return TweenPropertyKind::Approach3;
    case TweenProperty::trRotationQuaternion:
    case TweenProperty::trLocalRotationQuaternion:
      return TweenPropertyKind::Turn;
    default:
      return TweenPropertyKind::Plain;
  }
}

class TweenTarget {
 public:
  virtual ~TweenTarget() = default;

  // The object exists and is not destroyed.
  virtual bool IsAlive() const = 0;
  // The object itself, compared when cancelling the tweens of one object.
  virtual const void* Identity() const = 0;
  // The object has the part that this property drives.
  virtual bool Supports(TweenProperty property) const = 0;

  // Euler angles are read in degrees normalised to 0..360.
  virtual float GetFloat(TweenProperty) const { return 0.f; }
  virtual void SetFloat(TweenProperty, float) {}
  virtual TweenVector2 GetVector2(TweenProperty) const { return {}; }
  virtual void SetVector2(TweenProperty, TweenVector2) {}
  virtual TweenVector3 GetVector3(TweenProperty) const { return {}; }
  virtual void SetVector3(TweenProperty, TweenVector3) {}
  virtual TweenQuaternion GetQuaternion(TweenProperty) const { return {}; }
  virtual void SetQuaternion(TweenProperty, TweenQuaternion) {}
  virtual TweenColor GetColor(TweenProperty) const { return {}; }
  virtual void SetColor(TweenProperty, TweenColor) {}
};

}  // namespace sprigel
