#pragma once

// The path every death shares, free of the scene (DoDie, DoDieByTopota), the birth's end (OnBorn)
// and the timings the character managers schedule around them.

#include "data/character_data.hpp"
#include "data/game_data.hpp"
#include "simulation/game_menu_events.hpp"

namespace sprigel {

// Game-time and real-time delays of a character's life on stage, in seconds.
struct CharacterTimings {
  static constexpr float kNeutralReaction = 1;   // a Neutral reaction ends by itself (game time)
  static constexpr float kSinkToGrave = 0.5f;    // the body sinks before the grave rises
  static constexpr float kGraveRise = 0.5f;      // the stone rises from −1.5
  static constexpr float kRelationshipBar = 2;   // points shown after a change (game time)
  static constexpr float kRivalReview = 1;       // rivals reviewed after a new rung (real time)
  static constexpr float kRpsBubble = 1;         // the other's choice shown (game time)
  static constexpr float kBirthSparkles = 1;     // from the birth sequence to SetBorn (real time)
  static constexpr float kBirthMusic = 20.333f;  // childhood music after the birth music (real time)
  static constexpr float kChildCounted = 0.5f;   // after the child's snapshot (game time)
  static constexpr float kFirstHatTutorial = 8;  // the first-hat tutorial ends (game time)
};

struct DeathOutcome {
  bool died = false;                 // false: already dead, nothing happened
  bool letGo = false;                // the partner and then the character let go of the hand or leash
  bool cancelInteraction = false;    // it was the controller's interaction partner
  bool electricAchievement = false;  // L10_ElectricTurnip unlocks
  bool saveGame = false;             // the game record changed
};

// DoDie(lightning): marks the record dead; for the player a death by lightning is counted in the game
// record (the fifth and later unlock the achievement); the HUD is told. The manager stops the character,
// plays the sound and the die animation, and lets go / cancels as the outcome says.
DeathOutcome DoDie(CharacterData& data, bool isPlayer, bool lightning, bool walkingHandInHand,
                   bool isCurrentInteractionPartner, GameData* game, GameMenuEvents& hud);

// DoDieByTopota: as DoDie for the player swallowed by the mole, without the HUD (told when the
// attack ends) and without sound or die animation; the grave stands where it fell.
DeathOutcome DoDieByTopota(CharacterData& data, bool walkingHandInHand, bool isCurrentInteractionPartner);

// OnBorn: the record is born; the player's birth shows the first stage's banner.
void OnBorn(CharacterData& data, bool isPlayer, GameMenuEvents& hud);

}  // namespace sprigel
