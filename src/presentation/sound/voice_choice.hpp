#pragma once

// Which voice array answers an interaction, a reaction or a counter-reaction, and which age set speaks.

#include "data/enums.hpp"
#include "presentation/sound/sound_bank.hpp"

namespace sprigel::presentation {

// Adults, and any value outside the enumeration, use the adult set.
const SoundsAge& SoundsFor(const SoundBank& bank, Age age);
// Null where the gesture makes no sound (walking hand in hand, rock-paper-scissors, none).
const ClipArray* InteractionArray(const SoundsAge& set, Interactions interaction, Mood mood);
const ClipArray* ReactionArray(const SoundsAge& set, Reactions reaction);
const ClipArray* CounterReactionArray(const SoundsAge& set, CounterReaction cr);
const ClipArray* PetReactionArray(const SoundBank& bank, Reactions reaction);

}  // namespace sprigel::presentation
