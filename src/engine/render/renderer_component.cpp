/*
 * Registers renderers with the RenderWorld while they are live and defines their drawing order.
 * SortKey packs layer, order and creation index into one number for fast sorting, while
 * DrawsBefore compares the fields one by one.
 */
#include "engine/render/renderer_component.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/render/render_world.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sprigel::engine {

namespace {
std::uint64_t NextCreationIndex() {
  // A plain counter without locking, so renderers must not be constructed on several threads at
  // once.
  static std::uint64_t next = 0;  // main thread only
  return next++;
}
}  // namespace

RendererComponent::RendererComponent() : creationIndex_(NextCreationIndex()) {}

void RendererComponent::SetSortingOrder(int order) {
  sortingOrder_ = std::clamp(order, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                             static_cast<int>(std::numeric_limits<std::int16_t>::max()));
}

void RendererComponent::EngineLiveChanged(bool live) {
  if (live) {
    engine().renderWorld().AddRenderer(*this);
  } else {
    engine().renderWorld().RemoveRenderer(*this);
  }
}

std::uint64_t SortKey(const RendererComponent& r) {
  const auto layer =
      static_cast<std::uint64_t>(static_cast<std::uint16_t>(std::clamp(r.sortingLayerID(), 0, 0xFFFF)));
  // Shifts -32768..32767 to 0..65535, so negative orders sort below positive ones: -1 becomes
  // 32767 and 0 becomes 32768.
  const auto order = static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.sortingOrder() + 32768));
  return (layer << 48) | (order << 32) | (r.creationIndex() & 0xFFFFFFFFull);
}

bool DrawsBefore(const RendererComponent& a, const RendererComponent& b) {
  if (a.sortingLayerID() != b.sortingLayerID()) return a.sortingLayerID() < b.sortingLayerID();
  if (a.sortingOrder() != b.sortingOrder()) return a.sortingOrder() < b.sortingOrder();
  return a.creationIndex() < b.creationIndex();
}

}  // namespace sprigel::engine
