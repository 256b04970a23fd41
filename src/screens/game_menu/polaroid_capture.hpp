#pragma once

// The polaroid snapshots: the card's square of the screen, scaled to 1080 by 1080, saved as PNG in
// the save folder's "polaroids" through the port layer and listed in the life; and the sweep that
// deletes the images no stored life refers to.

#include "data/enums.hpp"
#include "engine/render/image.hpp"

#include <cstdint>
#include <functional>

namespace sprigel::engine {
class EngineContext;
}
namespace sprigel::engine::ui {
class RectTransform;
}

namespace sprigel {

class LifeData;

inline constexpr int kPolaroidSide = 1080;
inline constexpr const char* kPolaroidFolder = "polaroids";

// `source` scaled to `targetX` × `targetY` (bilinear).
engine::Image Resize(const engine::Image& source, int targetX, int targetY);

// Captures the screen square whose left edge is the card's, on the next frame, and saves it;
// `onComplete` runs once whatever happens. `unixSeconds` names the file.
void SavePolaroid(engine::EngineContext& engine, engine::ui::RectTransform& rtPolaroidToCapture,
                  LifeData& lifeData, RelationshipType relationshipType, std::int64_t unixSeconds,
                  std::function<void()> onComplete);

// Removes the images of "polaroids" that `life` (none: no stored life) does not list.
void DeleteUnusedPolaroids(const LifeData* life, std::function<void()> onComplete);

}  // namespace sprigel
