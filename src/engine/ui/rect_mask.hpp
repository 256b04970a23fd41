#pragma once

// Clips everything drawn below it to its rectangle (axis-aligned), and lets
// the pointer hit what is below only inside it: the viewport of a scroll list.

#include "engine/core/component.hpp"

namespace sprigel::engine::ui {

class RectMask final : public Component {};

}  // namespace sprigel::engine::ui
