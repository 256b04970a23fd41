#pragma once

// Deletes the polaroid images that no stored life refers to; run by the main menu after it has
// loaded the stored free life, so only that life's pictures stay.

#include <functional>

namespace sprigel {

void DeleteUnusedPolaroids(std::function<void()> onComplete);

}  // namespace sprigel
