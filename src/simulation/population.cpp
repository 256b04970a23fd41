/*
 * Picks characters by position and hands out drawing orders, working on plain spans and returning
 * indices into them. Nothing passed in is modified, so the caller applies the result. The
 * neighbour search tries one side first and falls back on the farthest-candidate search for the
 * other.
 */
#include "simulation/population.hpp"

#include "lib/random.hpp"

namespace sprigel {

namespace {
// Both limits are inclusive.
bool Eligible(const SelectionCandidate& c, SelectionLimits limits) {
  return c.x >= limits.left && c.x <= limits.right && !c.onReactionOrInteraction && !c.died;
}
}  // namespace

std::optional<std::size_t> GetFirstZevovaInRange(std::span<const SelectionCandidate> candidates, bool right,
                                                 float referenceX, SelectionLimits limits) {
  std::optional<std::size_t> best;
  float bestD = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!Eligible(candidates[i], limits)) continue;
    const float d = candidates[i].x - referenceX;
    const bool onSide = right ? d > 0 : d < 0;
    if (!onSide) continue;
    // The offset is signed, so nearest means the smallest value on the right but the largest on
    // the left, where -2 beats -5. Ties keep the earlier candidate.
    if (!best || (right ? d < bestD : d > bestD)) {
      best = i;
      bestD = d;
    }
  }
  if (best) return best;
  // A candidate exactly at referenceX belongs to neither side above, but this wrap can still
  // return it.
  return GetLastZevovaInRange(candidates, !right, limits);
}

std::optional<std::size_t> GetLastZevovaInRange(std::span<const SelectionCandidate> candidates, bool right,
                                                SelectionLimits limits) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!Eligible(candidates[i], limits)) continue;
    const float x = candidates[i].x;
    if (!best || (right ? x > candidates[*best].x : x < candidates[*best].x)) best = i;
  }
  return best;
}

// Hands out 1000, 995 and so on down to 0, then 1000 again, so orders repeat after 201 calls.
int SpriteOrderCounter::Take() {
  const int order = _lastSpriteOrder;
  _lastSpriteOrder -= 5;
  if (_lastSpriteOrder < 0) _lastSpriteOrder = kTop;
  return order;
}

// With the selected character at 985 and index 2 at 1000, the result is displaced 2 with order
// 985. If nobody holds 1000, `changed` is still true and `displaced` stays empty.
TopOrderSwap SetZevovaOnTop(std::span<const int> listOrders, int selectedOrder) {
  TopOrderSwap swap;
  if (selectedOrder == SpriteOrderCounter::kTop) return swap;
  swap.changed = true;
  for (std::size_t i = 0; i < listOrders.size(); ++i) {
    if (listOrders[i] == SpriteOrderCounter::kTop) {
      swap.displaced = i;
      swap.displacedOrder = selectedOrder;
      break;
    }
  }
  return swap;
}

std::optional<std::size_t> GetRandomCharacterInScreen(std::span<const ScreenCandidate> candidates, float left,
                                                      float right) {
  std::vector<std::size_t> visible;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const auto& c = candidates[i];
    if (c.born && !c.died && c.x > left && c.x < right) visible.push_back(i);
  }
  // The pick below needs at least one item.
  if (visible.empty()) return std::nullopt;
  // The in-house item pick (the first on screen twice as likely), as stored lives rely on; not uniform.
  return Random::getRandomItem(visible);
}

}  // namespace sprigel
