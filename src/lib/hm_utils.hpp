#pragma once

// Small helpers for screens and scene objects.

#include "lib/color32.hpp"

#include <any>
#include <cstdint>
#include <span>
#include <typeinfo>

namespace sprigel {

class HMUtils {
 public:
  // parameters[order] when it is inside the array and holds exactly a T (not a derived or other type);
  // otherwise defaultValue. Screens receive their arguments as such loosely typed arrays.
  template <typename T>
  static T GetParameterOfType(int order, std::span<const std::any> parameters, T defaultValue) {
    if (order < 0 || static_cast<std::size_t>(order) >= parameters.size()) return defaultValue;
    const std::any& value = parameters[static_cast<std::size_t>(order)];
    if (value.type() != typeid(T)) return defaultValue;
    return std::any_cast<T>(value);
  }

  // Sets the rendering layer of the object and of every descendant, active or not. Works on any object
  // type with SetLayer(int) and a children() range of pointers to the same type.
  template <typename Object>
  static void SetLayerRecursive(Object& object, int layer) {
    object.SetLayer(layer);
    for (auto* child : object.children()) {
      if (child) SetLayerRecursive(*child, layer);
    }
  }

  // The same where the children are reached another way (a scene object's children sit on its
  // transform): `forEachChild(object, visit)` calls visit(child&) for every direct child.
  template <typename Object, typename ForEachChild>
  static void SetLayerRecursive(Object& object, int layer, const ForEachChild& forEachChild) {
    object.SetLayer(layer);
    forEachChild(object, [&](Object& child) { SetLayerRecursive(child, layer, forEachChild); });
  }

  // 0xRRGGBB and an alpha byte as a 32-bit colour.
  static Color32 RgbHexToColor(std::uint32_t rgbHex, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>((rgbHex >> 16) & 0xFF), static_cast<std::uint8_t>((rgbHex >> 8) & 0xFF),
            static_cast<std::uint8_t>(rgbHex & 0xFF), alpha};
  }
};

}  // namespace sprigel
