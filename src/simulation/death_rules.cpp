/*
 * Marks a character dead or born once and returns, as flags, the follow-up work the caller has to
 * carry out.
 */
#include "simulation/death_rules.hpp"

namespace sprigel {

DeathOutcome DoDie(CharacterData& data, bool isPlayer, bool lightning, bool walkingHandInHand,
                   bool isCurrentInteractionPartner, GameData* game, GameMenuEvents& hud) {
  DeathOutcome out;
  // A second call returns an outcome with every flag false, so one death can't be counted or
  // announced twice.
  if (data.died) return out;
  data.died = true;
  out.died = true;
  // Without a game record the lightning count is skipped, but the death itself still goes through.
  if (isPlayer && lightning && game != nullptr) {
    ++game->totalDiesFromLightning;
    out.saveGame = true;
    out.electricAchievement = game->totalDiesFromLightning > 4;
  }
  out.letGo = walkingHandInHand;
  hud.OnZevovaDied(data);
  out.cancelInteraction = isCurrentInteractionPartner;
  return out;
}

DeathOutcome DoDieByTopota(CharacterData& data, bool walkingHandInHand, bool isCurrentInteractionPartner) {
  DeathOutcome out;
  if (data.died) return out;
  data.died = true;
  out.died = true;
  out.letGo = walkingHandInHand;
  out.cancelInteraction = isCurrentInteractionPartner;
  return out;
}

void OnBorn(CharacterData& data, bool isPlayer, GameMenuEvents& hud) {
  data.born = true;
  if (isPlayer) hud.ShowBanner(Stages::EarlyChildhood);
}

}  // namespace sprigel
