#pragma once

// How a curve reaches the property it drives. Transform properties and the
// object's active flag are built into the Animator; properties of renderers
// (sprite swap, colour, enabled, line width) come from binders, so that the
// animation code knows no renderer. An engine installs one AnimationBindings
// as a service; Animators without one drive transforms only.

#include "engine/anim/animation_clip.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel::engine {

class GameObject;

// Reads and writes one property of one object. Float properties use get/set;
// Sprite uses getName/setName. Accessors must not outlive what they capture
// unless they check it (capture Handles).
struct PropertyAccess {
  std::function<float()> get;
  std::function<void(float)> set;
  std::function<std::string()> getName;
  std::function<void(const std::string&)> setName;

  bool valid() const { return (get && set) || (getName && setName); }
};

// Fills `out` when it can drive `property` on `target`.
using PropertyBinder = std::function<bool(GameObject& target, AnimProperty property, PropertyAccess& out)>;

class AnimationBindings {
 public:
  // Binders are asked newest first.
  void AddBinder(PropertyBinder binder) { binders_.push_back(std::move(binder)); }
  bool Bind(GameObject& target, AnimProperty property, PropertyAccess& out) const {
    for (auto it = binders_.rbegin(); it != binders_.rend(); ++it) {
      out = {};
      if ((*it)(target, property, out) && out.valid()) return true;
    }
    return false;
  }
  bool empty() const { return binders_.empty(); }

 private:
  std::vector<PropertyBinder> binders_;
};

}  // namespace sprigel::engine
