/*
 * Copies the player's display choices to and from one nested object of the game record, leaving
 * the record's other keys alone.
 */
#include "data/display_prefs.hpp"

#include <utility>

namespace sprigel {

void DisplayPrefs::LoadFrom(const Json& record) {
  if (!record.is_object()) return;
  const auto it = record.find(kKey);
  if (it == record.end() || !it->is_object()) return;
  const Json& display = *it;
  ReadField(display, "quality", quality);
  ReadField(display, "fullScreen", fullScreen);
  ReadField(display, "width", width);
  ReadField(display, "height", height);
  ReadField(display, "windowWidth", windowWidth);
  ReadField(display, "windowHeight", windowHeight);
}

void DisplayPrefs::WriteTo(Json& record) const {
  // Compared with a fresh DisplayPrefs as a whole, so a single changed field, say width 1920,
  // writes all six.
  if (*this == DisplayPrefs{}) return;
  Json display = Json::object();
  display["quality"] = quality;
  display["fullScreen"] = fullScreen;
  display["width"] = width;
  display["height"] = height;
  display["windowWidth"] = windowWidth;
  display["windowHeight"] = windowHeight;
  record[kKey] = std::move(display);
}

}  // namespace sprigel
