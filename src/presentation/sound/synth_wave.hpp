#pragma once

// The synthesiser's building blocks: mono waves at one rate, a noise source of its own (synthesis
// never draws from the game's generators, so the sounds are the same on every run), envelopes,
// simple filters and mixing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sprigel::presentation::synth {

inline constexpr int kRate = 32000;
inline constexpr double kTwoPi = 6.283185307179586;

using Wave = std::vector<float>;

// sin(x) within about 0.001 of the true value (far below what the ear hears in these sounds), a
// good deal cheaper than std::sin.
inline double FastSin(double x) {
  constexpr double kPi = 3.141592653589793;
  const double turns = x * (1.0 / 6.283185307179586) + 0.5;
  const double r = x - 6.283185307179586 * static_cast<double>(static_cast<long long>(turns) - (turns < 0.0));
  const double y = (4.0 / kPi) * r - (4.0 / (kPi * kPi)) * r * (r < 0.0 ? -r : r);
  return 0.225 * (y * (y < 0.0 ? -y : y) - y) + y;
}
// A smooth clip to [-1, 1], like tanh.
double SoftClip(double x);
// The per-sample factor of an exponential fall with time constant `seconds`.
double DecayFactor(double seconds);

std::size_t Frames(double seconds);
double Seconds(std::size_t frames);
double MidiToHz(double midi);

// A small xorshift generator: white noise in [-1, 1] and draws for the synthesiser's choices.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : _state(seed != 0 ? seed : 0x9e3779b9u) {}
  float Next();
  // In [0, 1).
  double Uniform();
  int Range(int min, int max);  // both included

 private:
  std::uint32_t _state;
};

// Attack to 1, then an exponential fall with time constant `decay`.
double Perc(double t, double attack, double decay);
// Attack, hold at 1, release to 0 at `length`.
double Ahr(double t, double attack, double release, double length);

class OnePole {
 public:
  void SetCutoff(double hz);
  float LowPass(float x);
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float _a = 1.0f;
  float _z = 0.0f;
};

// A resonant band-pass (constant peak gain), for formants and coloured noise.
class BandPass {
 public:
  void Set(double hz, double q);
  float Process(float x);

 private:
  float _b0 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Adds `src` × `gain` into `dst` from frame `at`; with `wrap` what passes the end comes round to the
// start (a seamless loop), otherwise it is cut.
void MixInto(Wave& dst, const Wave& src, std::size_t at, float gain, bool wrap);
// Short fades at both ends so a one-shot starts and ends without a click.
void Declick(Wave& wave, double seconds = 0.003);
// Scales the wave so its loudest sample is `peak`; non-finite samples become 0 first.
void Normalise(Wave& wave, float peak);
float Peak(const Wave& wave);
double Rms(const Wave& wave);

}  // namespace sprigel::presentation::synth
