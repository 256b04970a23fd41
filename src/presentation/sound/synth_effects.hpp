#pragma once

// The interface, hazard, item and pet sounds.

#include "presentation/sound/synth_wave.hpp"

namespace sprigel::presentation::synth {

enum class Effect {
  Click,
  Polaroid,
  Born,
  BocadilloIn,
  BocadilloOut,
  RelacionMinus,
  RelacionPlus,
  LateralIn,
  LateralOut,
  StageOk,
  StageKo,
  LifeGoal,
  Hat,
  TopotaLoop,
  TopotaAttack,
  Alarm,
  FloorObjectBad,
  FloorObjectGood,
  FloorObjectNeutral,
  PetHappy,
  PetAngry,
  PetDie,
};

inline constexpr int kPetVariants = 3;

// Normalised; `variant` tells apart the pet calls (0..kPetVariants-1), the rest have one.
Wave RenderEffect(Effect effect, int variant = 0);
// The mole's dig loops seamlessly.
bool EffectLoops(Effect effect);

}  // namespace sprigel::presentation::synth
