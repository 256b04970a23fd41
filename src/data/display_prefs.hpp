#pragma once

// The drawing quality and the screen the player chose, kept in the game record under one key of
// its own ("display") that older readers pass over: the quality's name, full screen or not, the
// full-screen size, and the size the window was last left at.

#include "data/json_fields.hpp"

#include <cstdint>
#include <string>

namespace sprigel {

struct DisplayPrefs {
  static constexpr const char* kKey = "display";

  std::string quality;  // "low", "medium", "high"; empty: the engine's default
  bool fullScreen = false;
  std::int32_t width = 0;  // full screen at this size; 0: the desktop's
  std::int32_t height = 0;
  std::int32_t windowWidth = 0;  // 0: the window size of the command line
  std::int32_t windowHeight = 0;

  // Reads the record's "display" object, if any; a missing or malformed key changes nothing.
  void LoadFrom(const Json& record);
  // Writes the "display" object into the record, unless nothing was ever chosen.
  void WriteTo(Json& record) const;

  friend bool operator==(const DisplayPrefs&, const DisplayPrefs&) = default;
};

}  // namespace sprigel
