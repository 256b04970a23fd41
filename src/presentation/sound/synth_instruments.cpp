/*
 * Turns an instrument, a pitch and a length into a buffer of samples and keeps finished buffers
 * for reuse. RenderNote converts the pitch to hertz and picks a generator; the drums ignore both
 * pitch and length. NoteCache::Note calls RenderNote only on a miss, so equal arguments must give
 * equal waves, which the fixed noise seeds ensure.
 */
#include "presentation/sound/synth_instruments.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::presentation::synth {

namespace {

// A small music box: a sine whose brightness (a touch of frequency modulation) fades faster than it.
Wave MusicBox(double hz, double seconds) {
  // A 0.5 s note rings for 0.75 s, so its buffer lasts 1.25 s; the clamp gives very short notes at
  // least 0.6 s of tail.
  const double ring = std::clamp(seconds * 1.5, 0.6, 1.8);
  Wave w(Frames(seconds + ring));
  const std::size_t attack = Frames(0.002);
  const double indexFall = DecayFactor(0.08);
  const double envFall = DecayFactor(ring * 0.35);
  const double step = kTwoPi * hz / kRate;
  double index = 1.6;
  double env = 1.0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double phase = step * static_cast<double>(i);
    // The sine at three times the pitch bends the phase by `index`, so as that decays the tone
    // settles to a plain sine with a faint octave.
    const double s = FastSin(phase + index * FastSin(3.0 * phase)) + 0.15 * FastSin(2.0 * phase);
    const double a = i < attack ? static_cast<double>(i) / static_cast<double>(attack) : 1.0;
    w[i] = static_cast<float>(a * env * s);
    index *= indexFall;
    // The envelope waits for the attack to end, so the ramp reaches full level; `index` falls from
    // the first sample.
    if (i >= attack) env *= envFall;
  }
  return w;
}

// A soft pluck: a sine with its first overtones, the higher ones dying sooner.
Wave Pluck(double hz, double seconds) {
  const double decay = std::clamp(seconds * 0.6, 0.12, 0.7);
  Wave w(Frames(seconds + decay * 2.5));
  const std::size_t attack = Frames(0.004);
  const double f1 = DecayFactor(decay), f2 = DecayFactor(decay * 0.5), f3 = DecayFactor(decay * 0.3);
  const double step = kTwoPi * hz / kRate;
  double e1 = 1.0, e2 = 0.35, e3 = 0.12;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double phase = step * static_cast<double>(i);
    const double s = FastSin(phase) + e2 * FastSin(2.0 * phase) + e3 * FastSin(3.0 * phase);
    const double a = i < attack ? static_cast<double>(i) / static_cast<double>(attack) : 1.0;
    // e1 scales the whole sum, so the overtones fade by their own factor and by the fundamental's
    // too.
    w[i] = static_cast<float>(a * e1 * s);
    if (i >= attack) e1 *= f1;
    e2 *= f2;
    e3 *= f3;
  }
  return w;
}

// Three slightly detuned triangles through a gentle low-pass, slow to rise and fall.
Wave Pad(double hz, double seconds) {
  const double release = 0.4;
  Wave w(Frames(seconds + release));
  const double attack = std::min(0.25, seconds * 0.3);
  // Steps are in cycles per sample, not radians, and the phases stay in 0..1.
  const double steps[3] = {0.997 * hz / kRate, hz / kRate, 1.003 * hz / kRate};
  double phases[3] = {0.0, 0.33, 0.66};
  OnePole lp;
  lp.SetCutoff(hz * 3.0);
  for (std::size_t i = 0; i < w.size(); ++i) {
    double s = 0.0;
    for (int k = 0; k < 3; ++k) {
      phases[k] += steps[k];
      if (phases[k] >= 1.0) phases[k] -= 1.0;
      // A triangle from the phase: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
      s += 4.0 * std::fabs(phases[k] - 0.5) - 1.0;
    }
    w[i] = lp.LowPass(static_cast<float>(Ahr(Seconds(i), attack, release, seconds + release) * s / 3.0));
  }
  return w;
}

// A round bass: sine and octave, softly saturated.
Wave Bass(double hz, double seconds) {
  const double decay = std::clamp(seconds * 0.8, 0.1, 0.6);
  Wave w(Frames(seconds + 0.15));
  const double step = kTwoPi * hz / kRate;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    const double phase = step * static_cast<double>(i);
    const double s = SoftClip(1.5 * (FastSin(phase) + 0.3 * FastSin(2.0 * phase)));
    // Fades to zero over the extra 0.15 s, since a long note may still sound at `seconds`; halfway
    // through the factor is 0.5.
    const double release = t > seconds ? std::max(0.0, 1.0 - (t - seconds) / 0.15) : 1.0;
    w[i] = static_cast<float>(Perc(t, 0.005, decay) * release * s);
  }
  return w;
}

Wave Kick() {
  Wave w(Frames(0.3));
  double phase = 0.0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    const double hz = 45.0 + 90.0 * std::exp(-t / 0.03);
    // The phase is summed step by step because the pitch moves, from 135 Hz towards 45 Hz; sin(hz
    // * t) would sweep wrongly.
    phase += kTwoPi * hz / kRate;
    w[i] = static_cast<float>(Perc(t, 0.001, 0.09) * std::sin(phase));
  }
  return w;
}

Wave NoiseHit(double seconds, double attack, double decay, double hz, double q, std::uint32_t seed) {
  Wave w(Frames(seconds));
  Noise noise(seed);
  BandPass bp;
  bp.Set(hz, q);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    w[i] = static_cast<float>(Perc(t, attack, decay)) * bp.Process(noise.Next());
  }
  return w;
}

Wave Snare() {
  Wave w = NoiseHit(0.25, 0.001, 0.06, 2000.0, 0.7, 77);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    w[i] = 1.6f * w[i] + static_cast<float>(0.4 * Perc(t, 0.001, 0.04) * std::sin(kTwoPi * 190.0 * t));
  }
  return w;
}

}  // namespace

Wave RenderNote(Instrument instrument, double midi, double seconds) {
  const double hz = MidiToHz(midi);
  switch (instrument) {
    case Instrument::MusicBox:
      return MusicBox(hz, seconds);
    case Instrument::Pluck:
      return Pluck(hz, seconds);
    case Instrument::Pad:
      return Pad(hz, seconds);
    case Instrument::Bass:
      return Bass(hz, seconds);
    case Instrument::Kick:
      return Kick();
    case Instrument::Shaker:
      return NoiseHit(0.12, 0.008, 0.025, 7000.0, 0.8, 31);
    case Instrument::Snare:
      return Snare();
    case Instrument::Tick:
      return NoiseHit(0.05, 0.0005, 0.008, 4500.0, 2.0, 53);
  }
  return {};
}

const Wave& NoteCache::Note(Instrument instrument, double midi, double seconds) {
  // Pitch is keyed in hundredths of a semitone and length in frames, so 60.0 and 60.004 share the
  // entry rendered first.
  const auto key = std::make_tuple(instrument, static_cast<int>(std::lround(midi * 100.0)), Frames(seconds));
  auto it = _notes.find(key);
  if (it == _notes.end()) it = _notes.emplace(key, RenderNote(instrument, midi, seconds)).first;
  // Inserting into a std::map leaves its other elements in place, so references handed out earlier
  // survive later misses.
  return it->second;
}

}  // namespace sprigel::presentation::synth
