#pragma once

// Sorting layers, back to front. Renderers sort by layer, then by their
// signed 16-bit order in the layer, then by creation (a stable tie-break).

#include <array>
#include <string_view>

namespace sprigel::engine {

inline constexpr std::array<std::string_view, 6> kSortingLayers{"Default",   "Background", "Floor",
                                                                "Character", "Foreground", "UI"};

// The index of a layer name; unknown names fall back to "Default" (0).
constexpr int SortingLayerIndex(std::string_view name) {
  for (std::size_t i = 0; i < kSortingLayers.size(); ++i) {
    if (kSortingLayers[i] == name) return static_cast<int>(i);
  }
  return 0;
}

constexpr std::string_view SortingLayerName(int index) {
  return index >= 0 && index < static_cast<int>(kSortingLayers.size())
             ? kSortingLayers[static_cast<std::size_t>(index)]
             : kSortingLayers[0];
}

}  // namespace sprigel::engine
