/*
 * Implements the arithmetic under the synthesiser: time conversion, random numbers, envelopes,
 * filters and whole-wave operations. The envelopes are pure functions of time, while Noise,
 * OnePole and BandPass carry state from sample to sample and so need one call per sample, in
 * order. The wave functions change their target in place.
 */
#include "presentation/sound/synth_wave.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::presentation::synth {

double SoftClip(double x) {
  // The curve reaches exactly 1 at x = 3 (3 × 36 / 108) and would climb past it further out, so
  // the cut-offs join without a step.
  if (x <= -3.0) return -1.0;
  if (x >= 3.0) return 1.0;
  return x * (27.0 + x * x) / (27.0 + 9.0 * x * x);
}

double DecayFactor(double seconds) {
  return std::exp(-1.0 / (std::max(seconds, 1e-6) * kRate));
}

std::size_t Frames(double seconds) {
  // Rounds to the nearest frame; zero, negative and NaN lengths give 0, so the cast never sees a
  // negative number.
  return seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * kRate)) : 0;
}

double Seconds(std::size_t frames) {
  return static_cast<double>(frames) / kRate;
}

double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float Noise::Next() {
  return static_cast<float>(Uniform() * 2.0 - 1.0);
}

double Noise::Uniform() {
  // Xorshift can never leave a state of 0, which is why the constructor replaces a zero seed; from
  // any other state it never reaches 0.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<double>(_state) / 4294967296.0;
}

int Noise::Range(int min, int max) {
  if (max <= min) return min;
  // Range(1, 3) with a draw of 0.5 gives 1 + int(1.5) = 2. The + 1 is what makes max reachable.
  return min + static_cast<int>(Uniform() * (max - min + 1));
}

double Perc(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  // With an attack of 0 this test fails for any t that gets here, so there is no division by zero.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double Ahr(double t, double attack, double release, double length) {
  if (t < 0.0 || t >= length) return 0.0;
  double g = 1.0;
  if (t < attack) g = t / attack;
  const double left = length - t;
  // In a sound shorter than attack plus release the lower ramp wins: attack 0.015, release 0.05,
  // length 0.04 at t = 0.01 gives min(0.67, 0.6) = 0.6.
  if (left < release) g = std::min(g, left / release);
  return g;
}

void OnePole::SetCutoff(double hz) {
  _a = static_cast<float>(1.0 - std::exp(-kTwoPi * std::clamp(hz, 1.0, kRate * 0.49) / kRate));
}

float OnePole::LowPass(float x) {
  _z += _a * (x - _z);
  return _z;
}

// Changes the coefficients only and keeps the past samples, so a filter can be retuned while it
// sounds. The middle input coefficient of this band-pass is 0, hence no _x1 term in Process.
void BandPass::Set(double hz, double q) {
  const double w = kTwoPi * std::clamp(hz, 20.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
  const double a0 = 1.0 + alpha;
  _b0 = static_cast<float>(alpha / a0);
  _b2 = -_b0;
  _a1 = static_cast<float>(-2.0 * std::cos(w) / a0);
  _a2 = static_cast<float>((1.0 - alpha) / a0);
}

float BandPass::Process(float x) {
  const float y = _b0 * x + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  _x2 = _x1;
  _x1 = x;
  _y2 = _y1;
  _y1 = y;
  return y;
}

void MixInto(Wave& dst, const Wave& src, std::size_t at, float gain, bool wrap) {
  if (dst.empty()) return;
  const std::size_t n = dst.size();
  if (!wrap) {
    if (at >= n) return;
    const std::size_t count = std::min(src.size(), n - at);
    for (std::size_t i = 0; i < count; ++i) dst[at + i] += gain * src[i];
    return;
  }
  // A source longer than the loop goes round more than once and adds onto itself.
  std::size_t j = at % n;
  for (float s : src) {
    dst[j] += gain * s;
    if (++j == n) j = 0;
  }
}

void Declick(Wave& wave, double seconds) {
  // Limited to half the wave so the two fades never overlap; a wave of 0 or 1 samples is left
  // alone.
  const std::size_t fade = std::min(Frames(seconds), wave.size() / 2);
  for (std::size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    wave[i] *= g;
    wave[wave.size() - 1 - i] *= g;
  }
}

float Peak(const Wave& wave) {
  float peak = 0.0f;
  for (float s : wave) peak = std::max(peak, std::fabs(s));
  return peak;
}

double Rms(const Wave& wave) {
  if (wave.empty()) return 0.0;
  double sum = 0.0;
  for (float s : wave) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(wave.size()));
}

void Normalise(Wave& wave, float peak) {
  // Must precede Peak: one infinite sample would make the gain 0 and silence the whole wave.
  for (float& s : wave) {
    if (!std::isfinite(s)) s = 0.0f;
  }
  const float loudest = Peak(wave);
  // Near silence stays as it is, as scaling it would divide by zero or blow up rounding noise.
  if (loudest <= 1e-9f) return;
  const float gain = peak / loudest;
  for (float& s : wave) s = std::clamp(s * gain, -1.0f, 1.0f);
}

}  // namespace sprigel::presentation::synth
