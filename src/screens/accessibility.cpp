/*
 * Turns the game record's settings into the values the interface uses. A null record gives the
 * ordinary defaults, so callers need no check of their own.
 */
#include "screens/accessibility.hpp"

#include "data/game_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace sprigel::accessibility {

float TextScale(const GameData* record) {
  const int step = record == nullptr ? 1 : record->textSize;
  // A step outside the table gives 1.0 instead of reading past its end.
  return step >= 0 && step < GameData::kTextSizeSteps ? kTextScales[step] : 1.0f;
}

void ApplyTextSize(engine::GameObject& object, const GameData* record) {
  engine::ui::Canvas* canvas = object.GetComponent<engine::ui::Canvas>();
  // The object's own canvas is preferred to one above it; with neither, nothing changes.
  if (canvas == nullptr) canvas = object.GetComponentInParent<engine::ui::Canvas>();
  if (canvas != nullptr) canvas->SetTextScale(TextScale(record));
}

float SlideSeconds(const GameData* record) {
  return record != nullptr && record->reducedMotion ? kReducedSlideSeconds : kSlideSeconds;
}

bool Blinks(const GameData* record) {
  return record == nullptr || !record->reducedMotion;
}

std::uint32_t BarFill(const GameData* record) {
  return record != nullptr && record->colorBlind ? kBarFillColorBlind : kBarFill;
}

}  // namespace sprigel::accessibility
