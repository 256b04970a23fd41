/*
 * Converts a block's relative position into the layer's local x, using a width fixed at
 * construction.
 */
#include "presentation/scenery/scenario_scroll.hpp"

#include "data/constants.hpp"
#include "engine/core/transform.hpp"

namespace sprigel::presentation {

ScenarioScroll::ScenarioScroll(float speedIn) : speed(speedIn), _width(speedIn * Constants::scenarioWidth) {}

void ScenarioScroll::SetRelativePosition(float relativePosition) {
  const engine::Vec3 p = transform().localPosition();
  // At speed 0.25 the layer slides from 0 to three quarters of the block's width as
  // relativePosition goes from 0 to 1.
  transform().SetLocalPosition({(Constants::scenarioWidth - _width) * relativePosition, p.y, 0});
}

void ScenarioScroll::CalculateExtents(float height) {
  const engine::Vec3 p = transform().position();
  bottomLeft = {p.x, p.y};
  bottomRight = {p.x + _width, p.y};
  topLeft = {p.x, p.y + height};
  topRight = {p.x + _width, p.y + height};
}

}  // namespace sprigel::presentation
