/*
 * Turns an interaction kind into the gesture to play and says how far apart the two characters
 * stand for it. The overload taking two records picks the pet or the turnip table, and the turnip
 * table branches by kind into one helper each, where the order of the checks decides between
 * overlapping cases. ApplyCrown is a separate step that the caller runs on the chosen gesture
 * before asking InteractionDistance, because it can change the gesture and with it the distance.
 * PlayerApproaches then settles who walks. Nothing is stored between calls.
 */
#include "simulation/interaction_choice.hpp"

#include "data/constants.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {

bool FriendOrBest(RelationshipType r) {
  return r == RelationshipType::Friends || r == RelationshipType::BestFriends;
}

// The age checks come before the relationship, so a baby or child never reaches the family, friend
// or romance lines. From there on the player is at least a teenager and the other is neither baby
// nor child.
Interactions PhysicalContact(Age p, Age o, RelationshipType r) {
  if (p == Age::Baby) return Interactions::PC_HUG;
  if (p == Age::Child)
    return o == Age::Baby || o == Age::Child ? Interactions::PC_HUG : Interactions::PC_WalkingHandInHand;
  if (o == Age::Baby || o == Age::Child) return Interactions::PC_HeadCaress;
  if (Constants::IsFamily(r)) return Interactions::PC_HUG;
  if (FriendOrBest(r)) return Interactions::PC_WalkingHandInHand;
  if (r == RelationshipType::Romantic || r == RelationshipType::Partner) return Interactions::PC_Kiss;
  // Left for the remaining relationships, such as Known: an adult with a senior gives a back
  // caress, a teenager with the same senior a shoulder pat.
  const bool rowB = (p == Age::Adult || p == Age::Senior) && o == Age::Senior;
  return rowB ? Interactions::PC_BackCaress : Interactions::PC_ShoulderPat;
}

// The player's own babyhood is tested first, so two babies give I_Cry and not I_PeekABoo.
Interactions Intimacy(Age p, Age o, RelationshipType r, Mood playerMood) {
  if (p == Age::Baby) return Interactions::I_Cry;
  if (o == Age::Baby) return Interactions::I_PeekABoo;
  if (p == Age::Child || o == Age::Child) return Interactions::I_Play;
  // Applies in one direction only. An adult jokes with a teenager of the family, while the
  // teenager facing that adult falls through to I_Chat, as family counts only in this row. The
  // player's sad mood does not matter here either: I_Relief needs a friend outside this row.
  const bool rowD = (p == Age::Adult || p == Age::Senior) && o == Age::Teenager;
  if (rowD) return FriendOrBest(r) || Constants::IsFamily(r) ? Interactions::I_Joke : Interactions::I_Chat;
  if (FriendOrBest(r)) return playerMood == Mood::Sad ? Interactions::I_Relief : Interactions::I_Joke;
  return Interactions::I_Chat;
}

// Family counts for a child and an adult but not for a teenager, who salutes relatives and
// high-fives friends only. Baby and senior players take the default, whatever the relationship.
Interactions Belonging(Age p, Age o, RelationshipType r) {
  const bool family = Constants::IsFamily(r);
  switch (p) {
    case Age::Child:
      return family || FriendOrBest(r) ? Interactions::B_JumpArmsUp : Interactions::B_HandSalute;
    case Age::Teenager:
      if (o == Age::Senior) return Interactions::B_HandSalute;
      return FriendOrBest(r) ? Interactions::B_HighFive : Interactions::B_HandSalute;
    case Age::Adult:
      if (o == Age::Baby || o == Age::Senior) return Interactions::B_HandSalute;
      return family || FriendOrBest(r) ? Interactions::B_HighFive : Interactions::B_HandSalute;
    default:
      return Interactions::B_HandSalute;
  }
}

}  // namespace

Interactions GetInteraction(Age player, Age other, RelationshipType relation, Mood playerMood,
                            InteractionType kind) {
  switch (kind) {
    case InteractionType::PhysicalContact:
      return PhysicalContact(player, other, relation);
    case InteractionType::Intimacy:
      return Intimacy(player, other, relation, playerMood);
    case InteractionType::Belonging:
      return Belonging(player, other, relation);
    default:
      return Interactions::None;
  }
}

// A Known pet gets the walking gesture, which ResolveInteraction turns into a walk on success and
// InteractionFlow into a leash. The other rungs get a caress.
Interactions GetInteraction(RelationshipTypePet relation, InteractionType kind) {
  switch (kind) {
    case InteractionType::PhysicalContact:
      return relation == RelationshipTypePet::Known ? Interactions::PC_WalkingHandInHand
                                                    : Interactions::PC_HeadCaress;
    case InteractionType::Intimacy:
      return Interactions::O_WHISTLE;
    case InteractionType::Belonging:
      return Interactions::I_Chat;
    default:
      return Interactions::None;
  }
}

// A record that is neither pet nor turnip leaves the gesture at None. The crown is not considered
// here.
Interactions GetInteraction(const ZevovaData& player, const CharacterData& other, InteractionType kind) {
  Interactions interaction = Interactions::None;
  if (const auto* pet = dynamic_cast<const PetData*>(&other)) {
    interaction = GetInteraction(pet->relationshipType, kind);
  } else if (const auto* turnip = dynamic_cast<const ZevovaData*>(&other)) {
    interaction = GetInteraction(player.Age(), other.Age(), turnip->relationshipType, player.mood, kind);
  }
  spdlog::debug("Interaction -> {}", ToString(interaction));
  return interaction;
}

// Ages 12 and 17 pass, as do 18 and 70; 17.9 and 18 do not, since the limit at 18 is sharp.
bool PeersForRomance(float playerAge, float otherAge) {
  if (playerAge < 12 || otherAge < 12) return false;
  return (playerAge >= 18) == (otherAge >= 18);
}

// Each failed condition hands the gesture back unchanged, so it can be called on any gesture and
// any partner, pets included.
Interactions ApplyCrown(Interactions interaction, const ZevovaData& player, const CharacterData& other) {
  if (interaction != Interactions::PC_HUG || player.hat != Hats::HAT_50_Crown) return interaction;
  const auto* turnip = dynamic_cast<const ZevovaData*>(&other);
  if (turnip == nullptr || other.characterType != CharacterType::NpcTurnip) return interaction;
  if (turnip->relationshipType != RelationshipType::Brother) return interaction;
  return PeersForRomance(player.ageYears, other.ageYears) ? Interactions::PC_WalkingHandInHand : interaction;
}

// A gesture without a case of its own, None included, gets the normal distance, so a new contact
// gesture needs a case here to bring the characters closer.
float InteractionDistance(Interactions interaction) {
  switch (interaction) {
    case Interactions::PC_HUG:
      return Constants::INTERACTION_HUG_DISTANCE;
    case Interactions::PC_WalkingHandInHand:
      return Constants::INTERACTION_WALK_HAND_IN_HAND_DISTANCE;
    case Interactions::PC_HeadCaress:
      return Constants::INTERACTION_CARESS_DISTANCE;
    case Interactions::PC_ShoulderPat:
    case Interactions::PC_BackCaress:
      return Constants::INTERACTION_SLAP_DISTANCE;
    case Interactions::PC_Kiss:
      return Constants::INTERACTION_KISS_DISTANCE;
    case Interactions::B_JumpArmsUp:
    case Interactions::B_HighFive:
    case Interactions::B_Woo:
      return Constants::INTERACTION_HI_FRIEND_DISTANCE;
    case Interactions::RPS_Rock:
    case Interactions::RPS_Paper:
    case Interactions::RPS_Scissors:
      return Constants::INTERACTION_ROCKPAPERSCISSORS_DISTANCE;
    default:
      return Constants::INTERACTION_NORMAL_DISTANCE;
  }
}

// The difference is signed: with a distance of 1.5 and the player at 0, an other at 3 makes the
// player walk, while one at 1, at exactly 1.5 or anywhere to the left makes the other walk.
bool PlayerApproaches(float playerX, float otherX, float distance) {
  return otherX - playerX > distance;
}

}  // namespace sprigel
