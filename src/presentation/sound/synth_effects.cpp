/*
 * Builds the short effects and pet calls in code, as sample buffers. Make and Pet size a silent
 * wave and layer glides, filtered noise and instrument notes into it, or take a whole wave from
 * Buzz or Speak. RenderEffect and RenderPetCall then pass the result through the same finishing
 * step. The noise generators start from fixed seeds written beside each sound, so changing a seed
 * changes that sound's texture.
 */
#include "presentation/sound/synth_effects.hpp"

#include "presentation/sound/synth_instruments.hpp"
#include "presentation/sound/synth_voice.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace sprigel::presentation::synth {

namespace {

// A sine gliding exponentially from `from` to `to` Hz, with a percussive envelope.
void Chirp(Wave& w, double at, double seconds, double from, double to, double decay, float gain) {
  // Adds to what is already in the wave and stops at its end, so a wave that is too short cuts the
  // sound off.
  const std::size_t start = Frames(at);
  double phase = 0.0;
  for (std::size_t i = 0; i < Frames(seconds) && start + i < w.size(); ++i) {
    const double t = Seconds(i);
    // Equal times cover equal frequency ratios, so both ends must be above zero: from 400 to 950
    // Hz, the midpoint is about 616 Hz rather than 675.
    const double hz = from * std::pow(to / from, t / seconds);
    // Phase is summed sample by sample because the frequency changes; computing it from t and the
    // current hz alone would bend the pitch wrongly.
    phase += kTwoPi * hz / kRate;
    w[start + i] += gain * static_cast<float>(Perc(t, 0.004, decay) * std::sin(phase));
  }
}

// Noise through a band-pass that sweeps from `from` to `to` Hz, rising and falling.
void Whoosh(Wave& w, double at, double seconds, double from, double to, float gain, std::uint32_t seed) {
  Noise noise(seed);
  BandPass bp;
  const std::size_t start = Frames(at);
  for (std::size_t i = 0; i < Frames(seconds) && start + i < w.size(); ++i) {
    const double k = Seconds(i) / seconds;
    // Retuned only every 16 samples, which spares most of the pow calls. The test holds at sample
    // 0, so the filter is set before its first use.
    if ((i & 15) == 0) bp.Set(from * std::pow(to / from, k), 1.5);
    // Half a sine over the length: silent at both ends and loudest in the middle.
    w[start + i] += gain * static_cast<float>(std::sin(k * 3.14159265)) * bp.Process(noise.Next());
  }
}

// A noise hit at one fixed pitch that is loudest at its start and dies away exponentially.
void Burst(Wave& w, double at, double hz, double q, double decay, float gain, std::uint32_t seed) {
  Noise noise(seed);
  BandPass bp;
  bp.Set(hz, q);
  const std::size_t start = Frames(at);
  // Six decay times are enough, as the level is then down to about 0.0025. A decay of 0.02 s runs
  // for 0.12 s.
  for (std::size_t i = 0; i < Frames(decay * 6.0) && start + i < w.size(); ++i) {
    w[start + i] += gain * static_cast<float>(std::exp(-Seconds(i) / decay)) * bp.Process(noise.Next());
  }
}

// Notes of an instrument one after another, `step` seconds apart.
void Notes(Wave& w, Instrument instrument, std::initializer_list<double> midi, double step, double length,
           float gain, bool wrap = false) {
  double at = 0.0;
  for (double m : midi) {
    // A note of 0 is a rest: it makes no sound but still takes up its step.
    if (m > 0.0) MixInto(w, RenderNote(instrument, m, length), Frames(at), gain, wrap);
    at += step;
  }
}

// A low-pass filtered sawtooth gliding exponentially between two pitches.
Wave Buzz(double seconds, double from, double to, double cutoff) {
  Wave w(Frames(seconds));
  OnePole lp;
  lp.SetCutoff(cutoff);
  double phase = 0.0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    phase += (from * std::pow(to / from, t / seconds)) / kRate;
    // Phase counts cycles here, not radians; dropping the whole part keeps it in 0 to 1, so the
    // sawtooth stays between −1 and 1.
    phase -= std::floor(phase);
    w[i] = lp.LowPass(static_cast<float>(Ahr(t, 0.01, 0.12, seconds) * (2.0 * phase - 1.0)));
  }
  return w;
}

// Variants of one call can be made in quite different ways, by voice, glides or noise. Die ignores
// the variant, and calls other than Die and Happy are treated as angry.
Wave Pet(PetCall call, int variant) {
  if (call == PetCall::Die) {
    return Speak({650.0, 1.5, 0.05, 0.01, 0.05, 1.0, 0.0}, {{'-', 'i', 0.9, 1.0, 0.45, 1.0}}, 41);
  }
  if (call == PetCall::Happy) {
    if (variant == 0)
      return Speak({620.0, 1.6, 0.0, 0.01, 0.03, 1.0, 0.0},
                   {{'m', 'i', 0.12, 1.0, 1.2, 1.0}, {'-', 'u', 0.18, 1.2, 0.9, 0.8}}, 43, 0.0);
    if (variant == 1)
      return Speak({260.0, 1.2, 0.0, 0.01, 0.2, 1.0, 0.3},
                   {{'w', 'o', 0.1, 1.2, 0.9, 1.0}, {'w', 'o', 0.09, 1.2, 0.9, 0.8}}, 47, 0.06);
    // Two upward chirps for the remaining happy variants; the second ends at 0.34 s, inside the
    // 0.4 s wave.
    Wave w(Frames(0.4), 0.0f);
    Chirp(w, 0.0, 0.14, 1500.0, 2600.0, 0.1, 0.6f);
    Chirp(w, 0.18, 0.16, 1700.0, 2300.0, 0.1, 0.5f);
    return w;
  }
  if (variant == 0) {
    Wave w(Frames(0.6), 0.0f);
    Whoosh(w, 0.0, 0.6, 5200.0, 4200.0, 1.0f, 59);
    return w;
  }
  if (variant == 1) return Speak({95.0, 0.9, 0.0, 0.03, 0.2, 1.0, 0.8}, {{'g', 'o', 0.6, 1.0, 0.9, 1.0}}, 61);
  Wave w(Frames(0.4), 0.0f);
  // Four hits 0.08 s apart, each with its own seed so that they aren't exact copies.
  for (int i = 0; i < 4; ++i) Burst(w, 0.08 * i, 380.0, 2.0, 0.02, 1.0f, 67u + static_cast<std::uint32_t>(i));
  return w;
}

// Each case must size the wave before adding to it, because the glide and noise helpers write
// nothing beyond its end. An effect matching no case gives an empty wave.
Wave Make(SoundFx effect) {
  Wave w;
  switch (effect) {
    case SoundFx::Click:
      w.assign(Frames(0.05), 0.0f);
      Chirp(w, 0.0, 0.04, 1900.0, 1500.0, 0.006, 0.8f);
      Burst(w, 0.0, 4000.0, 1.0, 0.003, 0.6f, 3);
      break;
    case SoundFx::Polaroid:
      w.assign(Frames(0.6), 0.0f);
      Burst(w, 0.0, 3000.0, 1.2, 0.004, 1.0f, 5);
      Whoosh(w, 0.02, 0.1, 1500.0, 4500.0, 0.5f, 7);
      Burst(w, 0.11, 2200.0, 1.2, 0.006, 0.9f, 11);
      // The buzz starts at 0.17 s, after the second hit has died away, and ends at 0.57 s of the
      // 0.6 s.
      MixInto(w, Buzz(0.4, 110.0, 140.0, 900.0), Frames(0.17), 0.25f, false);
      break;
    case SoundFx::Born:
      w.assign(Frames(1.6), 0.0f);
      Notes(w, Instrument::MusicBox, {84, 88, 91, 96}, 0.09, 0.5, 0.5f);
      break;
    case SoundFx::BocadilloIn:
    case SoundFx::BocadilloOut:
      w.assign(Frames(0.14), 0.0f);
      // The two directions share one shape: In glides up from 400 to 950 Hz, Out down from 900 to
      // 350 Hz.
      Chirp(w, 0.0, 0.12, effect == SoundFx::BocadilloIn ? 400.0 : 900.0,
            effect == SoundFx::BocadilloIn ? 950.0 : 350.0, 0.04, 1.0f);
      break;
    case SoundFx::RelacionPlus:
      w.assign(Frames(0.9), 0.0f);
      Notes(w, Instrument::Pluck, {76, 81}, 0.08, 0.25, 0.6f);
      // The leading rest delays 88 by one step, so it sounds together with the second plucked note
      // at 0.08 s.
      Notes(w, Instrument::MusicBox, {0, 88}, 0.08, 0.25, 0.3f);
      break;
    case SoundFx::RelacionMinus:
      w.assign(Frames(0.9), 0.0f);
      Notes(w, Instrument::Pluck, {69, 64}, 0.12, 0.3, 0.6f);
      break;
    case SoundFx::LateralIn:
    case SoundFx::LateralOut:
      w.assign(Frames(0.32), 0.0f);
      Whoosh(w, 0.0, 0.32, effect == SoundFx::LateralIn ? 600.0 : 2500.0,
             effect == SoundFx::LateralIn ? 2500.0 : 600.0, 1.0f, 13);
      break;
    case SoundFx::StageOk:
      w.assign(Frames(1.3), 0.0f);
      Notes(w, Instrument::MusicBox, {72, 76, 79, 84}, 0.07, 0.4, 0.5f);
      break;
    case SoundFx::StageKo:
      w.assign(Frames(1.2), 0.0f);
      Notes(w, Instrument::Pluck, {67, 63, 60}, 0.15, 0.35, 0.6f);
      break;
    case SoundFx::LifeGoal:
      w.assign(Frames(1.8), 0.0f);
      Notes(w, Instrument::Pluck, {67, 72, 76}, 0.1, 0.12, 0.5f);
      // The plucked notes start at 0, 0.1 and 0.2 s, so the chord and pad at 0.3 s land where a
      // fourth would.
      for (double m : {72.0, 76.0, 79.0, 84.0})
        MixInto(w, RenderNote(Instrument::MusicBox, m, 0.6), Frames(0.3), 0.35f, false);
      MixInto(w, RenderNote(Instrument::Pad, 60, 0.7), Frames(0.3), 0.3f, false);
      break;
    case SoundFx::Hat:
      w.assign(Frames(1.4), 0.0f);
      Notes(w, Instrument::MusicBox, {84, 86, 88, 91, 93, 96, 98, 100}, 0.04, 0.25, 0.35f);
      break;
    case SoundFx::TopotaLoop:
      w.assign(Frames(1.2), 0.0f);
      // Three steps 0.4 s apart fill the 1.2 s evenly, so the beat carries on when the clip
      // repeats. The sweeps start at 900, 1050 and 1200 Hz, which sets the steps apart.
      for (int i = 0; i < 3; ++i) {
        const double at = 0.4 * i;
        Whoosh(w, at + 0.05, 0.22, 900.0 + 150.0 * i, 1500.0, 0.8f, 17u + static_cast<std::uint32_t>(i));
        MixInto(w, RenderNote(Instrument::Kick, 0, 0.2), Frames(at), 0.5f, true);
        Burst(w, at + 0.02, 500.0, 1.0, 0.015, 0.5f, 23u + static_cast<std::uint32_t>(i));
      }
      Normalise(w, 0.5f);
      return w;  // a loop: no fades at its ends
    case SoundFx::TopotaAttack:
      w.assign(Frames(0.6), 0.0f);
      Chirp(w, 0.0, 0.3, 180.0, 520.0, 0.15, 0.8f);
      Burst(w, 0.0, 900.0, 0.8, 0.04, 1.0f, 29);
      Burst(w, 0.05, 400.0, 0.8, 0.05, 0.8f, 31);
      break;
    case SoundFx::Alarm:
      w.assign(Frames(0.95), 0.0f);
      // Three pairs of a high note and a lower one 0.14 s later; the last note starts at 0.74 s.
      for (int i = 0; i < 3; ++i) {
        MixInto(w, RenderNote(Instrument::Pluck, 81, 0.12), Frames(0.3 * i), 0.5f, false);
        MixInto(w, RenderNote(Instrument::Pluck, 76, 0.12), Frames(0.3 * i + 0.14), 0.5f, false);
      }
      break;
    case SoundFx::FloorObjectGood:
      w.assign(Frames(1.0), 0.0f);
      Notes(w, Instrument::MusicBox, {79, 86}, 0.07, 0.35, 0.5f);
      break;
    case SoundFx::FloorObjectNeutral:
      w.assign(Frames(0.6), 0.0f);
      Notes(w, Instrument::Pluck, {81}, 0.0, 0.15, 0.6f);
      break;
    case SoundFx::FloorObjectBad:
      // Buzz returns a wave of its own length, so there is nothing to size first.
      w = Buzz(0.4, 220.0, 85.0, 1200.0);
      break;
  }
  return w;
}

Wave Finished(Wave w) {
  Declick(w);
  Normalise(w, 0.55f);
  return w;
}

}  // namespace

bool EffectLoops(SoundFx effect) {
  return effect == SoundFx::TopotaLoop;
}

Wave RenderEffect(SoundFx effect) {
  return Finished(Make(effect));
}

Wave RenderPetCall(PetCall call, int variant) {
  // An out-of-range variant falls back to the nearest one: −1 plays the first and a number too
  // high plays the last.
  return Finished(Pet(call, std::clamp(variant, 0, kPetVariants - 1)));
}

}  // namespace sprigel::presentation::synth
