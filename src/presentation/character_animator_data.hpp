#pragma once

// The state machines of the characters' looks, as data: states, parameters, triggers, clip lengths
// and the events at the ends of the birth, the offence and the death that drive the rules.

#include "engine/anim/animator_controller.hpp"

#include <memory>

namespace sprigel::presentation {

// Parameters: walk, run, waiting (bools); birth, bornLook, die, dieLightning, offend (triggers);
// interaction, reaction, counterReaction (ints) with triggerInteraction, triggerReaction,
// triggerCounterReaction; triggerRockLeft and triggerRockRight; last_anim_1 (bool), which picks the
// second variant ("_2") of a hug, a chat, a salute and a turnip's thanks or a pet's refusal;
// triggerHiFriendResponse and triggerHiFriendResponseChild (turnips). States: PREBORN, BIRTH, IDLE,
// WALK, RUN, WAITING, OFFEND, DEATH, DEATH_LIGHTNING, one per interaction (I_HUG...), reaction
// (R_HAPPY...) and counter-reaction (C_SORRY...) that have a body move, the variants (I_HUG_2...),
// HI_FRIEND_RESPONSE, HI_FRIEND_RESPONSE_CHILD, ROCK_LEFT and ROCK_RIGHT.
// Events: OnBirthEnded, OnOffendEnded, OnDeathEnded.
std::shared_ptr<const engine::AnimatorController> TurnipAnimatorController();
// The same machine without waiting, for pets.
std::shared_ptr<const engine::AnimatorController> PetAnimatorController();

}  // namespace sprigel::presentation
