#pragma once

// The reading and motion settings of the game record as the interface applies them: the size texts
// are drawn at, how long panels slide, whether warnings blink, and the bars' palette.

#include <cstdint>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel {

class GameData;

namespace accessibility {

inline constexpr float kTextScales[] = {0.85f, 1.0f, 1.2f};
inline constexpr float kSlideSeconds = 0.35f;
inline constexpr float kReducedSlideSeconds = 0.12f;
// The bars' fill: the game's green, or a blue that reads apart from the reds and oranges.
inline constexpr std::uint32_t kBarFill = 0x9CFF96;
inline constexpr std::uint32_t kBarFillColorBlind = 0x92C5FC;

float TextScale(const GameData* record);
// Every text under the canvas that holds `object` is drawn at the record's text size.
void ApplyTextSize(engine::GameObject& object, const GameData* record);
float SlideSeconds(const GameData* record);
// Whether warnings and icons may blink and prompts pulse (not with reduced motion).
bool Blinks(const GameData* record);
std::uint32_t BarFill(const GameData* record);

}  // namespace accessibility

}  // namespace sprigel
