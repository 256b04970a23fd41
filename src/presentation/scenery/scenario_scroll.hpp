#pragma once

// One parallax layer of a scenario block. It is speed × the block's width wide and slides inside the
// block as the block crosses the screen, so it moves at `speed` of the ground's pace; the layers of
// neighbouring blocks meet edge to edge.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace sprigel::presentation {

class ScenarioScroll : public engine::Component {
 public:
  explicit ScenarioScroll(float speed = 1);

  // The local x for the block's relative position: (scenarioWidth − _width) × relativePosition.
  void SetRelativePosition(float relativePosition);
  // The layer's corners in world space, from its position and size.
  void CalculateExtents(float height);

  float Speed() const { return speed; }
  float Width() const { return _width; }

  float speed;
  engine::Vec2 bottomLeft{}, bottomRight{}, topLeft{}, topRight{};

 private:
  float _width;
};

}  // namespace sprigel::presentation
