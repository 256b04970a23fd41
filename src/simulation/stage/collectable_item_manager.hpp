#pragma once

// A collectable item on stage: it keeps the item's record (owned by the life record) and writes its
// place back into it every frame, so a saved life finds the item where it was.

#include "data/collectable_item_data.hpp"
#include "engine/core/component.hpp"

namespace sprigel {

class GameController;

class CollectableItemManager : public engine::Component {
 public:
  void Init(GameController& controller, CollectableItemData& data);
  void Update() override;

  CollectableItemData& Data() const { return *_data; }
  // Hidden once the player has reached it.
  void Hide();

 private:
  GameController* _controller = nullptr;
  CollectableItemData* _data = nullptr;
};

}  // namespace sprigel
