/*
 * Keeps four blocks in left-to-right order, moving the leftmost to the back once it is far enough
 * off stage.
 */
#include "simulation/scenario_blocks.hpp"

#include "data/constants.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

ScenarioBlocks::ScenarioBlocks() {
  Place(-Constants::scenarioWidth);
}

// Also resets the ids to creation order, undoing earlier rotations.
void ScenarioBlocks::Place(float scenarioX) {
  for (int i = 0; i < kBlockCount; ++i) {
    _blocks[static_cast<std::size_t>(i)] = {i, scenarioX + static_cast<float>(i) * Constants::scenarioWidth,
                                            0};
  }
}

std::optional<int> ScenarioBlocks::MoveScenario(float amount) {
  for (auto& block : _blocks) block.x -= amount;
  if (_blocks.front().x >= -2 * Constants::scenarioWidth) return std::nullopt;
  // With width W, blocks at -W, 0, W and 2W moved by slightly over W put the first past -2W; it
  // returns one width after the last, near 2W.
  std::rotate(_blocks.begin(), _blocks.begin() + 1, _blocks.end());
  auto& recycled = _blocks.back();
  recycled.x = _blocks[kBlockCount - 2].x + Constants::scenarioWidth;
  return recycled.id;
}

float ScenarioBlocks::ScenarioX() const {
  float smallest = _blocks.front().x;
  for (const auto& block : _blocks) smallest = std::min(smallest, block.x);
  return smallest;
}

float ScenarioBlocks::RelativePosition(float blockWorldX, float center) {
  // A block one width right of center gives -1.
  const float r = -(blockWorldX - center) / Constants::scenarioWidth;
  return std::nearbyint(r * 1000) / 1000;
}

}  // namespace sprigel
