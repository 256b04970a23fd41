#pragma once

// The four scenario blocks laid side by side and recycled as the world scrolls left. GameController
// keeps the blocks' scene objects in the order and at the local positions this class gives.

#include <array>
#include <optional>

namespace sprigel {

struct ScenarioBlockPlace {
  int id = 0;  // which of the four block objects, 0..3 in creation order
  float x = 0;
  float y = 0;
};

class ScenarioBlocks {
 public:
  static constexpr int kBlockCount = 4;

  ScenarioBlocks();

  // Block i of the creation order goes to (scenarioX + i × scenarioWidth, 0), as a life is prepared.
  void Place(float scenarioX);
  // Every block moves left by `amount`; then at most one block that has left the stage by more than
  // two widths goes to the back, one width after the last. Returns the id of the recycled block, which
  // the controller initialises again.
  std::optional<int> MoveScenario(float amount);
  // The smallest local x among the blocks: the life record's `scenarioX`.
  float ScenarioX() const;
  // Left-to-right order.
  const std::array<ScenarioBlockPlace, kBlockCount>& Blocks() const { return _blocks; }

  // A block's position relative to the screen, −(worldX − center) / scenarioWidth, rounded to three
  // decimals with ties to even (CalculateRelativePos).
  static float RelativePosition(float blockWorldX, float center);

 private:
  std::array<ScenarioBlockPlace, kBlockCount> _blocks;
};

}  // namespace sprigel
