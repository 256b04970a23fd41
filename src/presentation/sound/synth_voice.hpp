#pragma once

// A small babbling voice: a buzzing source shaped by three formant filters into vowels, with noise
// for the consonants. Pitch and timbre come from a profile (a baby's is the highest and brightest, a
// senior's the lowest and shakiest); each syllable has its own length, pitch glide and loudness.

#include "presentation/sound/synth_wave.hpp"

#include <string>
#include <vector>

namespace sprigel::presentation::synth {

struct VoiceProfile {
  double pitch = 200.0;    // Hz of the speaking pitch
  double formants = 1.0;   // vowel formants scaled: smaller heads sound higher
  double tremolo = 0.0;    // depth of a slow pitch wobble (about 5.5 Hz)
  double jitter = 0.005;   // unsteadiness of the pitch
  double breath = 0.05;    // noise mixed into the voice
  double tempo = 1.0;      // > 1 speaks more slowly
  double roughness = 0.0;  // a growl: fast loudness flutter
};

struct Syllable {
  char consonant = '-';  // '-' none; b d g m n p t k s h w y r
  char vowel = 'a';      // a e i o u
  double seconds = 0.15;
  double pitchFrom = 1.0;  // ratios of the profile's pitch
  double pitchTo = 1.0;
  double loudness = 1.0;
};

// The syllables one after another with `gap` seconds between them (unnormalised).
Wave Speak(const VoiceProfile& profile, const std::vector<Syllable>& syllables, std::uint32_t seed,
           double gap = 0.03);

}  // namespace sprigel::presentation::synth
