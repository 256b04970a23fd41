/*
 * Ties an item on stage to its record and copies its local position there on every update, so Init
 * must run before the first Update.
 */
#include "simulation/stage/collectable_item_manager.hpp"

#include "engine/core/game_object.hpp"

namespace sprigel {

void CollectableItemManager::Init(GameController& controller, CollectableItemData& data) {
  _controller = &controller;
  _data = &data;
}

void CollectableItemManager::Hide() {
  gameObject().SetActive(false);
}

void CollectableItemManager::Update() {
  const engine::Vec3 local = transform().localPosition();
  _data->posX = local.x;
  _data->posY = local.y;
}

}  // namespace sprigel
