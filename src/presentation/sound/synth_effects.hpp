#pragma once

// The interface, hazard, item and pet sounds.

#include "presentation/sound/synth_wave.hpp"
#include "simulation/sound_events.hpp"

namespace sprigel::presentation::synth {

// The pets' calls; each comes in kPetVariants takes.
enum class PetCall { Happy, Angry, Die };

inline constexpr int kPetVariants = 3;

// Normalised, one take of each clip the stage names.
Wave RenderEffect(SoundFx effect);
// Normalised; `variant` is kept within 0..kPetVariants-1.
Wave RenderPetCall(PetCall call, int variant);
// The mole's dig loops seamlessly.
bool EffectLoops(SoundFx effect);

}  // namespace sprigel::presentation::synth
