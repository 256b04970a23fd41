#pragma once

// A looping decoration of a scenario item, advanced by the item only while it is in sight.

namespace sprigel::presentation {

class ScenarioDecoration {
 public:
  virtual ~ScenarioDecoration() = default;
  virtual void Tick(float deltaTime) = 0;
};

}  // namespace sprigel::presentation
