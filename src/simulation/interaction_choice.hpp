#pragma once

// Which gesture an interaction kind becomes (GetInteraction), the crown's hand-in-hand with a sibling,
// and how close the two characters stand to play it.

#include "data/enums.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

namespace sprigel {

// With another turnip: from both ages, the other's relationship and the player's mood.
Interactions GetInteraction(Age player, Age other, RelationshipType relation, Mood playerMood,
                            InteractionType kind);
// With a pet: from its rung.
Interactions GetInteraction(RelationshipTypePet relation, InteractionType kind);
// The record's kind decides which table applies; logs "Interaction -> " and the gesture.
Interactions GetInteraction(const ZevovaData& player, const CharacterData& other, InteractionType kind);

// Both at least 12, and both adults or both minors (walking hand in hand, romances).
bool PeersForRomance(float playerAge, float otherAge);
// The crown turns a hug with a sibling of one's own age group into walking hand in hand.
Interactions ApplyCrown(Interactions interaction, const ZevovaData& player, const CharacterData& other);

// The stop distance of a gesture: the other ends this far right of the player.
float InteractionDistance(Interactions interaction);

// Who walks up: true when the player approaches the other (it stands farther than the distance).
bool PlayerApproaches(float playerX, float otherX, float distance);

}  // namespace sprigel
