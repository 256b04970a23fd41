/*
 * Stands in for a scene object so that tweens can be run and read back without an engine. Float
 * properties share one array, while sizes, vectors, rotations and colours have named fields that
 * the accessors choose by property. Tests steer it by clearing alive or filling missing.
 */
#pragma once

#include "lib/tween_target.hpp"

#include <array>
#include <set>

namespace sprigel::testing {

// A scene object with every animatable property held in plain fields.
class FakeTweenTarget : public TweenTarget {
 public:
  bool alive = true;
  // Supports answers false for the properties listed here; the empty default supports everything.
  std::set<TweenProperty> missing;
  // Zero-filled, so a float tween starts from 0 unless a test sets a value first. Indexing is
  // unchecked: a property's numeric value must stay below 32.
  std::array<float, 32> floats{};
  TweenVector2 size;
  TweenVector3 position, localPosition, localScale{1.f, 1.f, 1.f};
  TweenQuaternion rotation, localRotation;
  TweenColor material, sprite;
  int writes = 0;

  bool IsAlive() const override { return alive; }
  const void* Identity() const override { return this; }
  bool Supports(TweenProperty p) const override { return !missing.contains(p); }
  float GetFloat(TweenProperty p) const override { return floats[static_cast<std::size_t>(p)]; }
  void SetFloat(TweenProperty p, float v) override {
    floats[static_cast<std::size_t>(p)] = v;
    ++writes;
  }
  TweenVector2 GetVector2(TweenProperty) const override { return size; }
  void SetVector2(TweenProperty, TweenVector2 v) override { size = v; }
  TweenVector3 GetVector3(TweenProperty p) const override {
    return const_cast<FakeTweenTarget*>(this)->Vec(p);
  }
  void SetVector3(TweenProperty p, TweenVector3 v) override { Vec(p) = v; }
  TweenQuaternion GetQuaternion(TweenProperty p) const override {
    return p == TweenProperty::trRotationQuaternion ? rotation : localRotation;
  }
  void SetQuaternion(TweenProperty p, TweenQuaternion q) override {
    (p == TweenProperty::trRotationQuaternion ? rotation : localRotation) = q;
  }
  TweenColor GetColor(TweenProperty p) const override {
    return p == TweenProperty::materialColor ? material : sprite;
  }
  void SetColor(TweenProperty p, TweenColor c) override {
    (p == TweenProperty::materialColor ? material : sprite) = c;
  }

  float Get(TweenProperty p) const { return GetFloat(p); }

 private:
  // Properties other than the two positions fall through to localScale. GetVector3 casts const
  // away to reuse this choice, but returns a copy and changes nothing.
  TweenVector3& Vec(TweenProperty p) {
    if (p == TweenProperty::trPositionVector) return position;
    if (p == TweenProperty::trLocalPositionVector) return localPosition;
    return localScale;
  }
};

}  // namespace sprigel::testing
