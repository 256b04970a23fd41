/*
 * Decides how an interaction ends and what it is worth. ClassifyInteraction compares the chance
 * with a draw, ResolveInteraction turns the result into a reaction, bar changes and points, with
 * the player's hat bending the numbers, and ApplyInteractionBars writes the changes to both
 * records. The first two leave the records alone, so the outcome can be read before it takes
 * effect. Points are only reported here; the caller applies them.
 */
#include "simulation/interaction_result.hpp"

#include "data/constants.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"
#include "simulation/interaction_chance.hpp"

namespace sprigel {

namespace {

bool IsFriendOrBest(const ZevovaData* turnip) {
  return turnip != nullptr && (turnip->relationshipType == RelationshipType::Friends ||
                               turnip->relationshipType == RelationshipType::BestFriends);
}

// The first failure after a good result gives Denial. Only a failure following another failure
// shows the feeling of the kind, such as Afraid for physical contact. Pets stay at Denial.
Reactions KoReaction(const CharacterData& partner, bool isPet, InteractionType kind) {
  if (isPet || partner.lastInteractionResult) return Reactions::Denial;
  switch (kind) {
    case InteractionType::PhysicalContact:
      return Reactions::Afraid;
    case InteractionType::Intimacy:
      return Reactions::Sad;
    case InteractionType::Belonging:
      return Reactions::Anger;
    default:
      return Reactions::Denial;
  }
}

// The player wears one hat, so at most one bonus applies. A Partner with the green sprouts gives 5
// in spring and 1 in the other seasons. A null turnip stands for a pet, where only the bold
// hairstyle counts.
int OkPoints(const ZevovaData& player, const ZevovaData* turnip, Season season) {
  const Hats hat = player.hat;
  if (turnip == nullptr) return hat == Hats::HAT_33_BoldHairstyle ? 2 : 1;
  const RelationshipType r = turnip->relationshipType;
  int points = 1;
  if (r == RelationshipType::Romantic && hat == Hats::HAT_02_CupidsArrow) points = 2;
  if (r == RelationshipType::Partner && hat == Hats::HAT_34_GreenSprouts && season == Season::Spring)
    points = 5;
  if (hat == Hats::HAT_33_BoldHairstyle) points = 2;
  if (r == RelationshipType::Known && hat == Hats::HAT_53_Party) points = 5;
  return points;
}

}  // namespace

int DrawInteraction() {
  return Random::randRange(0, 100);
}

// A margin of 5 on each side of the chance is neutral: at 60, draws up to 55 are OK, 56 to 65
// Neutral and higher ones KO. At 0 a draw can be Neutral at best, never OK.
InteractionResult ClassifyInteraction(int chance, int draw, bool& firstInteractionOk, Hats playerHat) {
  bool good = chance - 5 >= draw;
  const bool neutralBand = !good && draw <= chance + 5;
  // The flag is used up by the first call even if the draw was good anyway, and it overrides any
  // draw.
  if (firstInteractionOk) {
    firstInteractionOk = false;
    good = true;
  }
  if (good) return InteractionResult::OK;
  if (neutralBand) return playerHat == Hats::HAT_30_Mage ? InteractionResult::OK : InteractionResult::Neutral;
  return InteractionResult::KO;
}

float ResultMultiplier(const CharacterData& partner, InteractionResult result) {
  if (result == InteractionResult::Neutral) return 1;
  const bool ok = result == InteractionResult::OK;
  if (const auto* pet = dynamic_cast<const PetData*>(&partner)) {
    return ok ? Constants::OkMultiplier(pet->relationshipType)
              : Constants::KoMultiplier(pet->relationshipType);
  }
  if (const auto* turnip = dynamic_cast<const ZevovaData*>(&partner)) {
    return ok ? Constants::OkMultiplier(turnip->relationshipType)
              : Constants::KoMultiplier(turnip->relationshipType);
  }
  return 1;
}

InteractionOutcome ResolveInteraction(InteractionResult result, const ZevovaData& player,
                                      const CharacterData& partner, InteractionType kind,
                                      Interactions interaction, Season season) {
  InteractionOutcome out;
  out.result = result;
  const auto* pet = dynamic_cast<const PetData*>(&partner);
  // Pets are tested first and exclude the turnip, so at most one of the two pointers is set and a
  // null turnip can stand for a pet below.
  const auto* turnip = pet != nullptr ? nullptr : dynamic_cast<const ZevovaData*>(&partner);
  const Hats hat = player.hat;
  out.multiplier = ResultMultiplier(partner, result);

  // Returns before any hat is looked at, so changesPoints, the points and the bar changes keep
  // their defaults.
  if (result == InteractionResult::Neutral) {
    out.reaction = Reactions::Neutral;
    return out;
  }
  out.changesPoints = true;
  // The size of the change without a sign. A multiplier of 1.5 gives 15, and the brain makes it
  // 30, for gains and losses alike.
  float base = 10 * out.multiplier;
  if (hat == Hats::HAT_11_Brain) base *= 2;

  if (result == InteractionResult::OK) {
    if (interaction == Interactions::PC_WalkingHandInHand) {
      out.reaction = Reactions::Walk;
      out.walkInHand = true;
    } else {
      // The partner's bar is read before the change is applied: at 15 the reaction is Happy, at 20
      // Gratitude. The fallback of 100 gives Gratitude for a kind without a bar.
      out.reaction =
          pet != nullptr || BarOfKind(partner, kind, 100) >= 20 ? Reactions::Gratitude : Reactions::Happy;
    }
    // The watering can swaps the signs, so a success costs and a failure pays. The top hat doubles
    // the partner's share only: 10 for the player, 20 for the partner.
    out.selfChange = hat == Hats::HAT_22_WateringCan ? -base : base;
    out.otherChange = hat == Hats::HAT_31_TopHat ? out.selfChange * 2 : out.selfChange;
    out.points = OkPoints(player, turnip, season);
  } else {
    out.reaction = KoReaction(partner, pet != nullptr, kind);
    out.selfChange = hat == Hats::HAT_22_WateringCan ? base : -base;
    out.otherChange = out.selfChange;
    out.points = -1;
    // Runs after otherChange has been copied, so sparing the player does not spare the partner:
    // with the funnel a loss of 10 becomes -5 for the player and stays -10 for the partner.
    switch (hat) {
      case Hats::HAT_12_Funnel:
        out.selfChange *= 0.5f;
        break;
      case Hats::HAT_08_Soldier:
        out.selfChange = 0;
        break;
      case Hats::HAT_45_Headphones:
        if (turnip != nullptr && Constants::IsFamily(turnip->relationshipType)) out.selfChange = 0;
        break;
      case Hats::HAT_33_BoldHairstyle:
        out.points = -2;
        break;
      case Hats::HAT_48_Halo:
        if (IsFriendOrBest(turnip)) out.otherChange = 0;
        break;
      case Hats::HAT_51_Rugby:
        out.points = 0;
        break;
      default:
        break;
    }
    // After a failure a pet runs away, while a turnip waits for the player's counter-reaction; the
    // two never occur together.
    out.runAway = pet != nullptr;
    out.counterReactionPending = pet == nullptr;
  }

  // Doubles success and failure alike, for both characters.
  if (kind == InteractionType::Intimacy && hat == Hats::HAT_10_Monsters) {
    out.selfChange *= 2;
    out.otherChange *= 2;
  }
  // Placed last so that no hat brings the bar changes back. The points set above remain.
  if (kind == InteractionType::RockPaperScissor) {
    out.selfChange = 0;
    out.otherChange = 0;
  }
  return out;
}

// A kind without a bar changes nothing, so callers need not filter the kinds.
void ChangeBarOfKind(CharacterData& data, InteractionType kind, float value) {
  switch (kind) {
    case InteractionType::PhysicalContact:
      data.ChangePhysicalContact(value);
      break;
    case InteractionType::Intimacy:
      data.ChangeIntimacy(value);
      break;
    case InteractionType::Belonging:
      data.ChangeBelonging(value);
      break;
    default:
      break;
  }
}

void ApplyInteractionBars(ZevovaData& player, CharacterData& partner, InteractionType kind,
                          const InteractionOutcome& outcome) {
  if (outcome.result == InteractionResult::Neutral) {
    partner.lastInteractionResult = true;
    return;
  }
  // The partner alone remembers the result. It is what KoReaction looks at the next time an
  // interaction with this character fails.
  partner.lastInteractionResult = outcome.result == InteractionResult::OK;
  ChangeBarOfKind(player, kind, outcome.selfChange);
  ChangeBarOfKind(partner, kind, outcome.otherChange);
}

}  // namespace sprigel
