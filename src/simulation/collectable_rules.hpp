#pragma once

// Collectable items on the player's way: which ones it reaches this frame, the sound of picking each
// kind up, and CheckCollectable, which stops whatever the player was doing and asks the HUD what to do
// with the item.

#include "data/collectable_item_data.hpp"
#include "simulation/interaction_flow.hpp"
#include "simulation/life_context.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace sprigel {

enum class PickUpSound { Good, Neutral, Bad };
// Apples and potions sound good, surprises neutral, bottles and mushrooms bad.
PickUpSound PickUpSoundOf(CollectableItemType type);

struct ItemSpot {
  float x = 0;
  bool consumed = false;
};
// Every item not yet used that lies right of the player and at most a unit ahead, in list order.
std::vector<std::size_t> ItemsReached(std::span<const ItemSpot> items, float playerX);

// Cancels any interaction, counter-reaction and game of rock-paper-scissors and shows the item's
// message. The manager takes control from the player, plays the sound and hides the item.
PickUpSound CheckCollectable(const CollectableItemData& item, InteractionFlow& flow, LifeContext& ctx);

}  // namespace sprigel
