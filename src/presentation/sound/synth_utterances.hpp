#pragma once

// What the turnips say, by age: each voice array of an age set is a style of babble (a rising
// "yay", a falling "ohh", a chatty run of syllables, a hum, a whistle, a kiss) rendered in that age's
// voice, a few variants each.

#include "data/enums.hpp"
#include "presentation/sound/synth_voice.hpp"
#include "presentation/sound/synth_wave.hpp"

namespace sprigel::presentation::synth {

enum class Utterance {
  AfraidReaction,
  AngerReaction,
  DenialReaction,
  GratitudeReaction,
  HappyReaction,
  SadReaction,
  Cry,
  Hi,
  HiFriend,
  Hug,
  Talk,
  TalkHappy,
  TalkSad,
  Whistle,
  Caress,
  Peekaboo,
  Waiting,
  Die,
  Kiss,
  Slap,
  RockPaperScissor,
  CounterReactionOffend,
  CounterReactionIndiference,
  CounterReactionSorry,
};
inline constexpr int kUtteranceCount = 24;
inline constexpr int kVoiceVariants = 3;

// Ages outside the enumeration speak as adults.
VoiceProfile AgeVoice(Age age);
// Normalised.
Wave RenderUtterance(Age age, Utterance what, int variant);

}  // namespace sprigel::presentation::synth
