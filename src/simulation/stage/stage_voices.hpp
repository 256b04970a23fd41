#pragma once

// What the characters on stage say and what the walk sounds like: each voice plays on the character's
// own source, chosen by its age (turnips) or from the pets' own sets, through the controller's sound.

#include "data/enums.hpp"
#include "simulation/collectable_rules.hpp"
#include "simulation/sound_events.hpp"

namespace sprigel {

class CharacterManager;
class ZevovaManager;

// The run layer's loudness: 0 below walking speed, rising to 1 at the top speed.
float RunVolume(float speed, float maxSpeedWalk, float maxSpeed);

SoundFx PickUpFx(PickUpSound sound);

// A hand let go because the partner fell too far behind or ahead (the sound plays), rather than at the
// speed review (it does not).
bool LetGoPlaysSound(float distanceToPlayer, float ownX, float playerX);

// A reaction's voice; Neutral and Walk have none.
void PlayReactionVoice(CharacterManager& character, Reactions reaction);

// The voices as the player starts an interaction with `other`: rock-paper-scissors makes both call
// their choice, a greeting is answered by the other, any other gesture is the player's alone.
void PlayInteractionVoices(ZevovaManager& player, CharacterManager& other, Interactions interaction);

}  // namespace sprigel
