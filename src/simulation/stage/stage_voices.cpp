/*
 * Chooses which voices and effects go with a reaction, an interaction, a pick-up, a let-go hand
 * and a run. The two Play functions reach the sound through a character's controller and hand it
 * that character's voice and, for turnips, its age. The others are plain calculations that play
 * nothing themselves.
 */
#include "simulation/stage/stage_voices.hpp"

#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>

namespace sprigel {

namespace {

bool IsGreeting(Interactions interaction) {
  return interaction == Interactions::B_JumpArmsUp || interaction == Interactions::B_HighFive ||
         interaction == Interactions::B_Woo;
}

bool IsRockPaperScissors(Interactions interaction) {
  return interaction == Interactions::RPS_Rock || interaction == Interactions::RPS_Paper ||
         interaction == Interactions::RPS_Scissors;
}

void PlayTurnipInteraction(ZevovaManager& turnip, Interactions interaction) {
  const ZevovaData& data = turnip.Zevova();
  turnip.Controller().Sound().PlayInteraction(turnip.Voice(), interaction, data.Age(), data.mood);
}

}  // namespace

float RunVolume(float speed, float maxSpeedWalk, float maxSpeed) {
  const float range = maxSpeed - maxSpeedWalk;
  // The range check also guards the division: with equal caps the result is 0 at any speed. With a
  // walk of 2 and a top of 4, a speed of 3 gives 0.5, and 5 is clamped to 1.
  if (speed < maxSpeedWalk || range <= 0) return 0;
  return std::clamp((speed - maxSpeedWalk) / range, 0.0f, 1.0f);
}

SoundFx PickUpFx(PickUpSound sound) {
  switch (sound) {
    case PickUpSound::Good:
      return SoundFx::FloorObjectGood;
    case PickUpSound::Neutral:
      return SoundFx::FloorObjectNeutral;
    case PickUpSound::Bad:
      break;
  }
  return SoundFx::FloorObjectBad;
}

bool LetGoPlaysSound(float distanceToPlayer, float ownX, float playerX) {
  const bool partnerLeft = playerX < ownX;
  // The limit depends on the side: at a distance of 2 the sound plays with the player on the
  // right, but not on the left.
  return (distanceToPlayer > 2.6f && partnerLeft) || (distanceToPlayer > 1.6f && !partnerLeft);
}

void PlayReactionVoice(CharacterManager& character, Reactions reaction) {
  // NULL_ is silent too, so callers may pass a reaction without checking it first.
  if (reaction == Reactions::Neutral || reaction == Reactions::Walk || reaction == Reactions::NULL_) return;
  SoundEvents& sound = character.Controller().Sound();
  if (character.IsPet()) {
    sound.PlayReactionPet(character.Voice(), reaction);
  } else {
    sound.PlayReaction(character.Voice(), reaction, character.Data().Age());
  }
}

void PlayInteractionVoices(ZevovaManager& player, CharacterManager& other, Interactions interaction) {
  SoundEvents& sound = player.Controller().Sound();
  if (IsRockPaperScissors(interaction)) {
    sound.PlayRockPaperScissors(player.Voice(), player.Data().Age());
    if (!other.IsPet()) sound.PlayRockPaperScissors(other.Voice(), other.Data().Age());
    // Leaves before the gesture code, so a choice is not voiced a second time as an ordinary
    // interaction.
    return;
  }
  PlayTurnipInteraction(player, interaction);
  if (IsGreeting(interaction) && !other.IsPet()) {
    PlayTurnipInteraction(static_cast<ZevovaManager&>(other), interaction);
  }
}

}  // namespace sprigel
