#pragma once

// One mission goal in the relation-counter panel: its text and a check mark once achieved.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace sprigel::engine {
class GameObject;
}
namespace sprigel::engine::ui {
class Text;
}

namespace sprigel {

class ObjectiveData;

class ItemGoal : public engine::Component {
 public:
  engine::Handle<engine::GameObject> goImgCheck;
  engine::Handle<engine::ui::Text> txtGoal;

  void Init(const ObjectiveData* data) { _data = data; }
  // True only when the goal has just become achieved.
  bool UpdateGoal();
  void ResetTexts();

  static ItemGoal& Build(engine::GameObject& parent, float y);

 private:
  const ObjectiveData* _data = nullptr;
};

}  // namespace sprigel
