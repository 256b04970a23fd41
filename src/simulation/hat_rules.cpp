/*
 * Applies a hat's immediate effect and reverses it through the same switch, with the sign telling
 * the two apart. Ghost visibility is only reported in the returned flags, while life expectancies
 * are changed directly on the records.
 */
#include "simulation/hat_rules.hpp"

#include "data/constants.hpp"

namespace sprigel {

namespace {

// Puts a hat on (sign +1) or takes it off (sign −1).
void Wear(Hats hat, float sign, ZevovaData& player, std::span<ZevovaData* const> onStage, HatChange& change) {
  switch (hat) {
    case Hats::HAT_18_GhosturnipGlasses:
      (sign > 0 ? change.showGhosts : change.hideGhosts) = true;
      break;
    case Hats::HAT_20_Doctor:
      for (ZevovaData* turnip : onStage) {
        if (turnip != nullptr && Constants::IsFamily(turnip->relationshipType))
          turnip->lifeExpectancy += 5 * sign;
      }
      break;
    case Hats::HAT_32_NewsboyCap:
      player.lifeExpectancy += 5 * sign;
      break;
    case Hats::HAT_44_Tennis:
      player.lifeExpectancy += 3 * sign;
      break;
    case Hats::HAT_55_Fedora:
      for (ZevovaData* turnip : onStage) {
        if (turnip != nullptr && turnip->relationshipType == RelationshipType::Enemies) {
          // The minus makes this hat work against enemies: putting it on takes 5 from each, and
          // taking it off gives 5 back.
          turnip->lifeExpectancy -= 5 * sign;
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace

HatChange CheckHatChange(Hats previous, Hats current, ZevovaData& player,
                         std::span<ZevovaData* const> onStage) {
  HatChange change;
  // Without this return, choosing the glasses again would set both showGhosts and hideGhosts.
  if (previous == current) return change;
  Wear(current, 1, player, onStage, change);
  Wear(previous, -1, player, onStage, change);
  return change;
}

}  // namespace sprigel
