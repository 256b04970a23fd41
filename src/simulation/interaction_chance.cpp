/*
 * Adds up the chance that an interaction succeeds, as a sum of whole-number terms. GetChanceTerms
 * fills the terms from the two records: the need for the kind, the relationship, both moods, the
 * player's hat and the player's traits. GetPercentPossibilityOfGoodInteraction sums and clamps
 * them, then lets IsSureSuccess replace the total with a value above 100. Nothing here changes a
 * record or keeps state, so the same input gives the same chance.
 */
#include "simulation/interaction_chance.hpp"

#include "data/constants.hpp"
#include "data/pet_data.hpp"

#include <algorithm>

namespace sprigel {

namespace {

int Trunc(float value) {
  return static_cast<int>(value);
}

// In each pair the first flag wins if both are set, and a missing pair still counts: neither
// Courageous nor Fearful gives 15. The result runs from -20 (Fearful, Sullen, Selfish) to 50
// (Courageous, Sociable, Generous).
int CharacterTerm(StrengthsAndWeaknesses flags) {
  int term = 0;
  if (HasFlag(flags, StrengthsAndWeaknesses::Courageous)) {
    term += 20;
  } else if (HasFlag(flags, StrengthsAndWeaknesses::Fearful)) {
    term += 10;
  } else {
    term += 15;
  }
  if (HasFlag(flags, StrengthsAndWeaknesses::Sociable)) {
    term += 20;
  } else if (HasFlag(flags, StrengthsAndWeaknesses::Sullen)) {
    term -= 20;
  }
  if (HasFlag(flags, StrengthsAndWeaknesses::Generous)) {
    term += 10;
  } else if (HasFlag(flags, StrengthsAndWeaknesses::Selfish)) {
    term -= 10;
  }
  return term;
}

}  // namespace

float BarOfKind(const CharacterData& data, InteractionType kind, float otherwise) {
  switch (kind) {
    case InteractionType::PhysicalContact:
      return data.physicalContact;
    case InteractionType::Intimacy:
      return data.intimacy;
    case InteractionType::Belonging:
      return data.belonging;
    default:
      return otherwise;
  }
}

ChanceTerms GetChanceTerms(const ZevovaData& player, const CharacterData& other, InteractionType kind) {
  ChanceTerms t;
  const float need = 100 - BarOfKind(other, kind, 0);
  const float own = BarOfKind(player, kind, 0);
  // A weighted mean of the other's lack (weight 1) and the player's own bar (weight 0.25), so bars
  // within 0..100 keep it within 0..100. With the other's bar at 30 and the player's at 60: (15 +
  // 70) / 1.25 = 68. A kind without a bar reads 0 on both sides and gives 80.
  t.need = Trunc((own * 0.25f + need) / 1.25f);

  if (const auto* pet = dynamic_cast<const PetData*>(&other)) {
    t.relationship = Trunc(Constants::ResultModifier(pet->relationshipType));
    t.otherMood = Trunc(Constants::MoodResultModifier(pet->mood));
  } else if (const auto* turnip = dynamic_cast<const ZevovaData*>(&other)) {
    t.relationship = Trunc(Constants::ResultModifier(turnip->relationshipType));
    t.otherMood = Trunc(Constants::MoodResultModifier(turnip->mood));
  }
  t.playerMood = Trunc(Constants::MoodResultModifier(player.mood));

  if (kind == InteractionType::Intimacy && player.hat == Hats::HAT_03_BowlerHat) t.hats += 25;
  if (player.hat == Hats::HAT_06_Eye) t.hats += 10;
  t.character = CharacterTerm(player.strengthsAndWeaknesses);

  // Comes last because it takes half of all the terms before it: a sum of 45 adds 22, for 67 in
  // total. A negative sum is deepened the same way, -30 becoming -45.
  if (kind == InteractionType::Belonging && player.hat == Hats::HAT_25_Jester) {
    const int sum = t.need + t.relationship + t.otherMood + t.playerMood + t.hats + t.character;
    t.jester = Trunc(static_cast<float>(sum) * 0.5f);
  }
  return t;
}

bool IsSureSuccess(const ZevovaData& player, const CharacterData& other, Season season) {
  const bool npcTurnip = other.characterType == CharacterType::NpcTurnip;
  const bool pet = dynamic_cast<const PetData*>(&other) != nullptr;
  const Age age = other.Age();
  switch (player.hat) {
    case Hats::HAT_13_Origami:
      return npcTurnip && (age == Age::Baby || age == Age::Child);
    case Hats::HAT_15_Sunglasses:
      return npcTurnip && age == Age::Teenager;
    case Hats::HAT_39_Furry:
      return pet;
    case Hats::HAT_40_Mushroom:
      return season == Season::Fall;
    case Hats::HAT_41_Flowers:
      return season == Season::Spring;
    case Hats::HAT_43_FruitSalad:
      return season == Season::Summer;
    case Hats::HAT_49_Antennae: {
      const auto* turnip = dynamic_cast<const ZevovaData*>(&other);
      return npcTurnip && turnip != nullptr && turnip->relationshipType == RelationshipType::Son;
    }
    case Hats::HAT_56_Propelle:
      return npcTurnip && age == Age::Baby;
    default:
      return false;
  }
}

int GetPercentPossibilityOfGoodInteraction(const ZevovaData& player, const CharacterData& other,
                                           InteractionType kind, Season season) {
  const ChanceTerms t = GetChanceTerms(player, other, kind);
  // The sure success is chosen after the clamp, which would otherwise cut 110 down to 100. The
  // difference counts in ClassifyInteraction: a chance of 100 still turns neutral on a draw of 96,
  // while 110 does not.
  const int sum = t.need + t.relationship + t.otherMood + t.playerMood + t.hats + t.character + t.jester;
  const int chance = std::clamp(sum, 0, 100);
  return IsSureSuccess(player, other, season) ? kSureSuccess : chance;
}

}  // namespace sprigel
