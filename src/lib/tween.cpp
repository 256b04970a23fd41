/*
 * Maps an animated property to the optional field of a Tween that holds its target, with one
 * function for each value type. No property is handled by two of them, so a caller can try them in
 * turn and use the one that gives a non-null pointer. The pointers lead into the tween passed in:
 * writing through them changes it, and they must not outlive it.
 */
#include "lib/tween.hpp"

namespace sprigel {

// A non-null result says only that the property is a float; the optional behind it may still be
// empty, so test both before reading the target. A new float property needs its own case here, as
// the default would report it as another kind.
std::optional<float>* FloatField(Tween& t, TweenProperty p) {
  switch (p) {
    case TweenProperty::alpha:
      return &t.alpha;
    case TweenProperty::anchoredX:
      return &t.anchoredX;
    case TweenProperty::anchoredY:
      return &t.anchoredY;
    case TweenProperty::fillAmount:
      return &t.fillAmount;
    case TweenProperty::scaleX:
      return &t.scaleX;
    case TweenProperty::scaleY:
      return &t.scaleY;
    case TweenProperty::rotationX:
      return &t.rotationX;
    case TweenProperty::rotationY:
      return &t.rotationY;
    case TweenProperty::rotationZ:
      return &t.rotationZ;
    case TweenProperty::trRotationX:
      return &t.trRotationX;
    case TweenProperty::trRotationY:
      return &t.trRotationY;
    case TweenProperty::trRotationZ:
      return &t.trRotationZ;
    case TweenProperty::positionX:
      return &t.positionX;
    case TweenProperty::positionY:
      return &t.positionY;
    case TweenProperty::positionZ:
      return &t.positionZ;
    case TweenProperty::localPositionX:
      return &t.localPositionX;
    case TweenProperty::localPositionY:
      return &t.localPositionY;
    case TweenProperty::localPositionZ:
      return &t.localPositionZ;
    case TweenProperty::localScaleX:
      return &t.localScaleX;
    case TweenProperty::localScaleY:
      return &t.localScaleY;
    case TweenProperty::localScaleZ:
      return &t.localScaleZ;
    case TweenProperty::uvPosX:
      return &t.uvPosX;
    case TweenProperty::uvPosY:
      return &t.uvPosY;
    default:
      return nullptr;
  }
}

std::optional<TweenVector2>* Vector2Field(Tween& t, TweenProperty p) {
  return p == TweenProperty::sizeDelta ? &t.sizeDelta : nullptr;
}

std::optional<TweenVector3>* Vector3Field(Tween& t, TweenProperty p) {
  switch (p) {
    // Independent of the single-axis position fields: one tween can hold both, and setting one
    // leaves the other untouched.
    case TweenProperty::trPositionVector:
      return &t.trPositionVector;
    case TweenProperty::trLocalPositionVector:
      return &t.trLocalPositionVector;
    case TweenProperty::trLocalScaleVector:
      return &t.trLocalScaleVector;
    default:
      return nullptr;
  }
}

std::optional<TweenQuaternion>* QuaternionField(Tween& t, TweenProperty p) {
  switch (p) {
    // The per-axis rotations are floats, so trRotationZ gives nullptr here and a field from
    // FloatField.
    case TweenProperty::trRotationQuaternion:
      return &t.trRotationQuaternion;
    case TweenProperty::trLocalRotationQuaternion:
      return &t.trLocalRotationQuaternion;
    default:
      return nullptr;
  }
}

std::optional<TweenColor>* ColorField(Tween& t, TweenProperty p) {
  switch (p) {
    case TweenProperty::materialColor:
      return &t.materialColor;
    case TweenProperty::spriteRendererColor:
      return &t.spriteRendererColor;
    default:
      return nullptr;
  }
}

}  // namespace sprigel
