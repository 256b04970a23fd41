/*
 * Builds two mono clips at 44100 Hz from sine waves, reading no sound file. The tune mixes its
 * notes into one zeroed buffer through AddNote, while the blip is computed sample by sample.
 */
#include "app/demo/demo_sound.hpp"

#include "engine/core/math.hpp"

#include <cmath>
#include <vector>

namespace sprigel::demo {

namespace {

constexpr int kRate = 44100;

// A plucked note: a sine with its octave, fading out.
void AddNote(std::vector<float>& out, double start, double length, double hz, float gain) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The ramp reaches full level after 5 ms, so a note starts without a click; the decay leaves
    // exp(-4), about 2%, at its end.
    const double env = std::exp(-4.0 * t / length) * std::min(1.0, t * 200.0);
    const double w = 2.0 * engine::kPi * hz * t;
    out[first + i] += gain * static_cast<float>(env * (std::sin(w) + 0.3 * std::sin(2.0 * w)));
  }
}

}  // namespace

std::shared_ptr<engine::AudioClip> MakeTune() {
  // Eight beats of a small pentatonic line at 120 beats per minute.
  const double beat = 0.5;
  const double notes[] = {392.0, 440.0, 523.25, 440.0, 587.33, 523.25, 440.0, 329.63};
  std::vector<float> samples(static_cast<std::size_t>(8 * beat * kRate), 0.0f);
  for (int i = 0; i < 8; ++i) {
    AddNote(samples, i * beat, beat * 0.95, notes[i], 0.25f);
    // This lower octave lasts 0.95 s and rings under the next beat. Even then the sum stays within
    // (0.25 + 0.15) * 1.3 = 0.52.
    if (i % 2 == 0) AddNote(samples, i * beat, beat * 1.9, notes[i] / 2.0, 0.15f);
  }
  return engine::AudioClip::FromFloat("demo_tune", kRate, 1, std::move(samples));
}

std::shared_ptr<engine::AudioClip> MakeBlip() {
  std::vector<float> samples(static_cast<std::size_t>(0.12 * kRate), 0.0f);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = 500.0 + 2500.0 * t;  // a rising chirp
    // The pitch heard is the slope of hz * t, 500 + 5000t, so it climbs to about 1100 Hz at 0.12
    // s, not to 800.
    samples[i] = static_cast<float>(0.3 * std::exp(-25.0 * t) * std::sin(2.0 * engine::kPi * hz * t));
  }
  return engine::AudioClip::FromFloat("demo_blip", kRate, 1, std::move(samples));
}

}  // namespace sprigel::demo
