/*
 * Turns a list of syllables into one mono wave of babble. Speak builds a single Voice and hands it
 * the syllables in order; Say appends the unvoiced start of the consonant, then asks Voiced for
 * one sample at a time. Each voiced sample goes from pitch to saw, through the three formant
 * filters and then the loudness envelope. Oscillator phase, filters, formants and noise generator
 * carry over from one syllable to the next, so the order of calls shapes the sound.
 */
#include "presentation/sound/synth_voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace sprigel::presentation::synth {

namespace {

// Centre frequencies of the three formants in Hz, before Scaled applies the profile's factor.
struct Vowel {
  double f1, f2, f3;
};

Vowel VowelFormants(char vowel) {
  switch (vowel) {
    case 'e':
      return {500, 1900, 2600};
    case 'i':
      return {320, 2300, 3000};
    case 'o':
      return {500, 900, 2400};
    case 'u':
      return {340, 800, 2250};
    default:
      return {780, 1250, 2500};
  }
}

// The saw's step smoothed over one sample on each side.
double PolyBlep(double p, double dt) {
  // Just after the wrap the correction rises from -1 to 0. With dt = 0.01 and p = 0.005, x is 0.5
  // and the result -0.25, so the saw gives -0.74 instead of -0.99.
  if (p < dt) {
    const double x = p / dt;
    return x + x - x * x - 1.0;
  }
  // Just before the wrap x runs from -1 to 0 and the correction from 0 to 1, which pulls the top
  // of the saw down to meet the other half.
  if (p > 1.0 - dt) {
    const double x = (p - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

// b counts as nasal and not as plosive, so it opens with a hum and has no noise lead.
bool Nasal(char c) {
  return c == 'm' || c == 'n' || c == 'b';
}
bool Plosive(char c) {
  return c == 'p' || c == 't' || c == 'k' || c == 'd' || c == 'g';
}
bool Fricative(char c) {
  return c == 's' || c == 'h';
}

double BurstHz(char c) {
  switch (c) {
    case 'p':
    case 'b':
      return 1200.0;
    case 't':
    case 'd':
      return 4000.0;
    case 's':
      return 6500.0;
    default:
      return 2500.0;
  }
}

class Voice {
 public:
  // The formants start on the vowel a, so the first syllable glides from a real mouth shape and
  // not from 0 Hz.
  Voice(const VoiceProfile& profile, std::uint32_t seed) : _p(profile), _noise(seed) {
    _jitterFilter.SetCutoff(8.0);
    _nasal.SetCutoff(450.0);
    Target(VowelFormants('a'));
    _current = _target;
  }

  // The lead comes on top of the voiced length: 0.15 s at tempo 1 is 4800 frames, and a t adds 800
  // for its 0.025 s, 5600 in all.
  void Say(const Syllable& s, Wave& out) {
    const double length = s.seconds * _p.tempo;
    const std::size_t frames = Frames(length);
    const char c = s.consonant;
    const double lead = Plosive(c) ? 0.025 : Fricative(c) ? 0.07 : 0.0;  // unvoiced start
    const std::size_t leadFrames = Frames(lead);
    BandPass burst;
    burst.Set(BurstHz(c), 1.2);
    // w and y make no noise: the formants jump to u or i here and then slide to the syllable's
    // vowel, and that slide is the consonant.
    if (c == 'w') _current = Scaled(VowelFormants('u'));
    if (c == 'y') _current = Scaled(VowelFormants('i'));
    Target(VowelFormants(s.vowel));
    for (std::size_t i = 0; i < frames + leadFrames; ++i) {
      const double t = Seconds(i);
      // A plosive is silent for 8 ms, then bursts and dies away with a 6 ms time constant, down to
      // about 0.06 when its 25 ms lead ends.
      if (i < leadFrames) {
        // Consonant noise: a short burst, or a hiss for s and h.
        const double env =
            Plosive(c) ? (t < 0.008 ? 0.0 : std::exp(-(t - 0.008) / 0.006)) : Ahr(t, 0.02, 0.02, lead);
        const float n = _noise.Next();
        const float hiss = c == 'h' ? Formants(n) * 0.6f : burst.Process(n);
        out.push_back(static_cast<float>(0.5 * env * s.loudness) * hiss);
        continue;
      }
      const double v = Seconds(i - leadFrames);
      const double k = v / std::max(length, 1e-3);
      out.push_back(Voiced(s, v, k, length, c));
    }
  }

  void Pause(double seconds, Wave& out) { out.insert(out.end(), Frames(seconds), 0.0f); }

 private:
  float Voiced(const Syllable& s, double v, double k, double length, char c) {
    // Pitch: the syllable's glide, the profile's wobble and a little wandering.
    _jitter = _jitterFilter.LowPass(_noise.Next());
    const double glide = s.pitchFrom + (s.pitchTo - s.pitchFrom) * k;
    // The clock advances only on voiced samples and is not reset per syllable, so the wobble
    // continues smoothly across the phrase.
    const double wobble = 1.0 + _p.tremolo * FastSin(kTwoPi * 5.5 * (_clock += 1.0 / kRate));
    const double hz = _p.pitch * glide * wobble * (1.0 + 4.0 * _p.jitter * _jitter);
    // The lower bound keeps PolyBlep's division valid; the upper one, below half a cycle, keeps
    // its two zones apart and lets a single subtraction wrap the phase.
    const double dt = std::clamp(hz / kRate, 1e-5, 0.45);
    _phase += dt;
    if (_phase >= 1.0) _phase -= 1.0;
    const float saw = static_cast<float>(2.0 * _phase - 1.0 - PolyBlep(_phase, dt));
    const float source = saw + static_cast<float>(_p.breath) * _noise.Next();
    // Formants glide to the vowel over a few tens of milliseconds.
    if ((_tick++ & 31) == 0) {
      // Runs on every 32nd sample, 1 ms at this rate, as new coefficients cost more than
      // filtering. Each step covers 35% of the remaining way: from 500 Hz towards 780 the first
      // lands on 598.
      for (std::size_t f = 0; f < 3; ++f) {
        _current[f] += (_target[f] - _current[f]) * 0.35;
        _bands[f].Set(_current[f], f == 0 ? 6.0 : 9.0);
      }
    }
    float y = Formants(source);
    double env = Ahr(v, 0.015, 0.05, length);
    if (Nasal(c) && v < 0.05) {
      // A closed mouth: mostly the low hum, opening into the vowel.
      const float m = static_cast<float>(v / 0.05);
      y = m * y + (1.0f - m) * 1.5f * _nasal.LowPass(saw);
    } else {
      // The output is dropped, but the filter must keep following the saw so that the next nasal
      // starts without a jump.
      _nasal.LowPass(saw);
    }
    if (_p.roughness > 0.0) env *= 1.0 - _p.roughness * (0.5 + 0.5 * FastSin(kTwoPi * 32.0 * v));
    return static_cast<float>(env * s.loudness) * y;
  }

  // Advances the state of all three filters, so it must run at most once per output sample.
  float Formants(float x) {
    return 1.0f * _bands[0].Process(x) + 0.7f * _bands[1].Process(x) + 0.3f * _bands[2].Process(x);
  }

  std::array<double, 3> Scaled(const Vowel& v) const {
    return {v.f1 * _p.formants, v.f2 * _p.formants, v.f3 * _p.formants};
  }
  void Target(const Vowel& v) { _target = Scaled(v); }

  VoiceProfile _p;
  Noise _noise;
  OnePole _jitterFilter;
  OnePole _nasal;
  std::array<BandPass, 3> _bands;
  std::array<double, 3> _current{};
  std::array<double, 3> _target{};
  double _phase = 0.0;
  double _clock = 0.0;
  double _jitter = 0.0;
  unsigned _tick = 0;
};

}  // namespace

Wave Speak(const VoiceProfile& profile, const std::vector<Syllable>& syllables, std::uint32_t seed,
           double gap) {
  Wave out;
  // Only a guess at the capacity, 0.2 s per syllable and one spare; longer speech just makes the
  // vector grow.
  out.reserve(Frames(0.2 * static_cast<double>(syllables.size() + 1)));
  Voice voice(profile, seed);
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    if (i > 0) voice.Pause(gap, out);
    voice.Say(syllables[i], out);
  }
  // A tail of 20 ms, 640 frames, which is also the whole result for an empty list.
  voice.Pause(0.02, out);
  return out;
}

}  // namespace sprigel::presentation::synth
