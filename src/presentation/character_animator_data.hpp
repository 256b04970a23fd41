#pragma once

// The state machines of the characters' looks, as data: states, parameters, triggers, clip lengths
// and the events at the ends of the birth, the offence and the death that drive the rules.

#include "engine/anim/animator_controller.hpp"

#include <memory>

namespace sprigel::presentation {

// Parameters: walk, run, waiting (bools); birth, bornLook, die, offend (triggers). States: PREBORN,
// BIRTH, IDLE, WALK, RUN, WAITING, OFFEND, DEATH. Events: OnBirthEnded, OnOffendEnded, OnDeathEnded.
std::shared_ptr<const engine::AnimatorController> TurnipAnimatorController();
// The same machine without waiting, for pets.
std::shared_ptr<const engine::AnimatorController> PetAnimatorController();

}  // namespace sprigel::presentation
