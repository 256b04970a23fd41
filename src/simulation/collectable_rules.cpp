/*
 * Finds the items within the player's reach and, on a pick-up, clears the interaction flow before
 * the HUD shows the item's message.
 */
#include "simulation/collectable_rules.hpp"

namespace sprigel {

PickUpSound PickUpSoundOf(CollectableItemType type) {
  switch (type) {
    case CollectableItemType::Apple:
    case CollectableItemType::Potion:
      return PickUpSound::Good;
    case CollectableItemType::Surprise:
      return PickUpSound::Neutral;
    default:
      return PickUpSound::Bad;
  }
}

std::vector<std::size_t> ItemsReached(std::span<const ItemSpot> items, float playerX) {
  std::vector<std::size_t> reached;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With the player at 10, items at 10.5 and 11 are reached, those at 10 and 11.2 are not.
    if (!items[i].consumed && items[i].x > playerX && items[i].x - playerX <= 1) reached.push_back(i);
  }
  return reached;
}

// Doesn't mark the item consumed; until its spot is, ItemsReached can report it again.
PickUpSound CheckCollectable(const CollectableItemData& item, InteractionFlow& flow, LifeContext& ctx) {
  flow.CancelInteraction();
  flow.CancelCounterReaction(ctx.hud);
  flow.CancelRockPaperScissors();
  ctx.hud.ShowCollectableObjectMessage(item);
  return PickUpSoundOf(item.itemType);
}

}  // namespace sprigel
