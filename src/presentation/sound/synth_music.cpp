/*
 * Writes each tune as a list of timed events and mixes the rendered notes into one buffer. A score
 * function sets tempo, metre and bar count, then calls helpers that append events, each counting
 * from beat zero, so their order does not affect timing. Times stay in beats until Render converts
 * them to seconds and frames. The chord helpers run for as many bars as there are chords while
 * Drums uses the score's bar count, so the two must agree.
 */
#include "presentation/sound/synth_music.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace sprigel::presentation::synth {

namespace {

// `beat` is the start and `beats` the length, both in beats of the score's tempo. Drum events
// carry a `midi` of 0, as their generators ignore pitch.
struct Event {
  double beat;
  double beats;
  double midi;
  Instrument instrument;
  float gain;
};

struct Score {
  Score(double bpm_, int beatsPerBar_, int bars_, double seconds_ = 0.0, bool loop_ = true)
      : bpm(bpm_), beatsPerBar(beatsPerBar_), bars(bars_), seconds(seconds_), loop(loop_) {}
  double bpm;
  int beatsPerBar;
  int bars;
  double seconds;  // a one-shot's length; loops last exactly their bars
  bool loop;
  std::vector<Event> events;
  double Beat() const { return 60.0 / bpm; }
};

// The major scale from `root`; degree 0 is the root, 7 the octave above, negatives go below.
double Degree(int root, int degree) {
  static constexpr int kSteps[7] = {0, 2, 4, 5, 7, 9, 11};
  // Integer division rounds towards zero, so negative degrees need their own form to round down.
  // Degree -1 gives octave -1 and step 6, one semitone below the root; degree 9 gives octave 1 and
  // step 2, 16 semitones above.
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  return root + 12 * octave + kSteps[degree - 7 * octave];
}

// One character per `step` beats: '1'..'9' then 'a'.. are scale degrees from the root, '-' holds the
// note before, '.' is a rest.
void Melody(Score& s, std::string_view text, int root, double step, Instrument instrument, float gain) {
  bool holding = false;  // the last event is the note a '-' extends
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const double beat = static_cast<double>(i) * step;
    if (c == '-') {
      // After a rest or at the start there is no note to lengthen, so '-' acts as silence but
      // still takes up its step.
      if (holding) s.events.back().beats += step;
      continue;
    }
    if (c == '.') {
      holding = false;
      continue;
    }
    // '1' is degree 0, '9' is 8, 'a' is 9 and 'b' is 10. With root 72, '5' becomes degree 4 and so
    // MIDI 79.
    const int degree = c <= '9' ? c - '1' : c - 'a' + 9;
    s.events.push_back({beat, step, Degree(root, degree), instrument, gain});
    holding = true;
  }
}

// Each bar's chord (a scale degree) held as three notes.
void Pads(Score& s, const std::vector<int>& chords, int root, float gain) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const double beat = static_cast<double>(bar * static_cast<std::size_t>(s.beatsPerBar));
    for (int tone = 0; tone < 3; ++tone) {
      // Stacking every other scale degree keeps the chord in key: chord 4 uses degrees 4, 6 and 8,
      // which lie 7, 11 and 14 semitones above the root.
      s.events.push_back({beat, static_cast<double>(s.beatsPerBar), Degree(root, chords[bar] + 2 * tone),
                          Instrument::Pad, gain});
    }
  }
}

// The chord's root on the given beats of every bar.
void Bass(Score& s, const std::vector<int>& chords, int root, const std::vector<double>& beats, double length,
          Instrument instrument, float gain) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const double start = static_cast<double>(bar * static_cast<std::size_t>(s.beatsPerBar));
    for (double b : beats)
      s.events.push_back({start + b, length, Degree(root, chords[bar]), instrument, gain});
  }
}

// The chord's tones in the order of `pattern` (0 root, 1 third, 2 fifth, 3 octave), one per step.
void Arpeggio(Score& s, const std::vector<int>& chords, int root, double step, std::string_view pattern,
              Instrument instrument, float gain) {
  const int perBar = static_cast<int>(s.beatsPerBar / step);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    for (int i = 0; i < perBar; ++i) {
      // The pattern starts afresh in each bar and wraps within it, so "0121" at half-beat steps
      // plays twice in a bar of four. It must not be empty, or the remainder would divide by zero.
      const int tone = pattern[static_cast<std::size_t>(i) % pattern.size()] - '0';
      const double beat = static_cast<double>(bar * static_cast<std::size_t>(s.beatsPerBar)) + i * step;
      s.events.push_back(
          {beat, step, Degree(root, chords[bar] + (tone == 3 ? 7 : 2 * tone)), instrument, gain});
    }
  }
}

// One bar's pattern repeated: 'k' kick, 's' snare, 'h' shaker, 't' tick, anything else silence.
void Drums(Score& s, std::string_view bar, double step, float gain) {
  // The pattern has to span exactly one bar, or hits would spill into the next or leave a gap: 16
  // characters at 0.25 beats fill four beats.
  for (int b = 0; b < s.bars; ++b) {
    for (std::size_t i = 0; i < bar.size(); ++i) {
      Instrument instrument = Instrument::Tick;
      float g = gain;
      switch (bar[i]) {
        case 'k':
          instrument = Instrument::Kick;
          break;
        case 's':
          instrument = Instrument::Snare;
          g *= 0.6f;
          break;
        case 'h':
          instrument = Instrument::Shaker;
          g *= 0.5f;
          break;
        case 't':
          g *= 0.4f;
          break;
        default:
          // This continues the inner loop, not the switch, so a silent step adds no event.
          continue;
      }
      s.events.push_back({b * s.beatsPerBar + static_cast<double>(i) * step, step, 0.0, instrument, g});
    }
  }
}

// Mixes first and normalises last, so the summed notes and the fade are already in place when the
// peak is set.
Wave Render(const Score& s, NoteCache& cache, float peak) {
  // At 120 beats a minute, 8 bars of 4 last 16 s. Loops get this exact length, with no extra room
  // for tails, so that the beat carries on across the seam.
  const double loopSeconds = s.bars * s.beatsPerBar * s.Beat();
  Wave out(Frames(s.loop ? loopSeconds : s.seconds), 0.0f);
  for (const Event& e : s.events) {
    const Wave& note = cache.Note(e.instrument, e.midi, e.beats * s.Beat());
    MixInto(out, note, Frames(e.beat * s.Beat()), e.gain, s.loop);
  }
  if (!s.loop) {
    const std::size_t fade = std::min(out.size(), Frames(1.5));
    // Walks back from the end: the last sample is multiplied by 0 and the gain rises towards the
    // start of the fade. A loop skips this, since silence at its end would be heard on each pass.
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    Declick(out);
  }
  Normalise(out, peak);
  return out;
}

// Tune and run layer peak at 0.74 together, which leaves headroom when both play at full volume.
constexpr float kMusicPeak = 0.42f;
constexpr float kRunPeak = 0.32f;

// Both versions share the tempo, metre and bar count set here, which keeps them equally long;
// change these for both or they drift apart. The roots of the parts lie whole octaves apart, so
// the same degrees stay in one key.
Score Childhood(bool run) {
  Score s{120.0, 4, 8};
  const std::vector<int> chords = {0, 4, 5, 3, 0, 4, 3, 4};
  if (run) {
    Arpeggio(s, chords, 72, 0.5, "0121", Instrument::Pluck, 0.25f);
    Drums(s, "k.h.k.h.", 0.5, 0.6f);
    return s;
  }
  // The text holds 64 half-beat steps, which is 32 beats, the full 8 bars. An edit should keep
  // that length, or the tune ends early or runs past the loop.
  Melody(s, "5-3-1-3-5-7-9-7-8-6-3-6-6-4-1-4-5-3-5-8-9-7-5-7-6-8-b-8-7-5-2-5-", 72, 0.5, Instrument::MusicBox,
         0.5f);
  Bass(s, chords, 48, {0.0, 2.0}, 2.0, Instrument::Pluck, 0.45f);
  Pads(s, chords, 60, 0.12f);
  return s;
}

Score Youth(bool run) {
  Score s{128.0, 4, 8};
  const std::vector<int> chords = {5, 3, 0, 4, 5, 3, 0, 4};
  if (run) {
    Drums(s, "k.h.s.h.k.h.s.hh", 0.25, 0.7f);
    Arpeggio(s, chords, 79, 0.25, "0120", Instrument::Pluck, 0.15f);
    return s;
  }
  Melody(s, "a-a-8-6-8-6-4-6-5-5-3-5-7-9-7-5-a-a-8-a-b-a-8-6-5-3-5-8-7---5---", 67, 0.5, Instrument::Pluck,
         0.55f);
  Bass(s, chords, 43, {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}, 0.45, Instrument::Bass, 0.35f);
  Pads(s, chords, 55, 0.12f);
  return s;
}

Score Adulthood(bool run) {
  Score s{100.0, 4, 8};
  const std::vector<int> chords = {0, 5, 1, 4, 0, 2, 3, 4};
  if (run) {
    Drums(s, "k.h.t.h.k.h.t.h.", 0.25, 0.6f);
    // Uses the same root and chords as the main tune's bass, so the two bass lines agree when
    // layered.
    Bass(s, chords, 41, {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}, 0.4, Instrument::Bass, 0.3f);
    return s;
  }
  Melody(s, "3---5-3-1---3---2-4-6-4-5---7-5-8---5-3-3---5---4-6-8-6-5-------", 65, 0.5, Instrument::Pluck,
         0.5f);
  Bass(s, chords, 41, {0.0, 2.0}, 1.8, Instrument::Bass, 0.35f);
  Pads(s, chords, 53, 0.2f);
  return s;
}

Score Old(bool run) {
  Score s{90.0, 3, 8};
  const std::vector<int> chords = {0, 3, 4, 0, 5, 3, 4, 0};
  if (run) {
    Drums(s, "k.t.t.", 0.5, 0.5f);
    // Fills the off-beats the first pattern leaves silent: that one hits steps 0, 2 and 4, this
    // one 1, 3 and 5.
    Drums(s, ".h.h.h", 0.5, 0.5f);
    return s;
  }
  Melody(s, "3-2-1-4---6-5-4-2-3-----6-5-3-4-3-1-2-5-7-8-----", 74, 0.5, Instrument::MusicBox, 0.45f);
  Bass(s, chords, 50, {0.0}, 1.0, Instrument::Pluck, 0.4f);
  Arpeggio(s, chords, 62, 1.0, "012", Instrument::Pluck, 0.15f);
  Pads(s, chords, 62, 0.2f);
  return s;
}

Score Menu() {
  Score s{96.0, 4, 8};
  const std::vector<int> chords = {0, 4, 5, 3, 0, 4, 3, 4};
  Melody(s, "1-3-5-8-7-5-2-5-6-8-a-8-6-4-1-4-3-5-8-a-9-7-5-7-8-6-4-6-5---2---", 69, 0.5, Instrument::MusicBox,
         0.45f);
  Bass(s, chords, 45, {0.0, 2.0}, 2.0, Instrument::Pluck, 0.4f);
  Pads(s, chords, 57, 0.15f);
  return s;
}

Score Born() {
  // Nine bars of 3 at 84 beats a minute take about 19.3 s, so kBornSeconds leaves roughly one more
  // second for the last note to ring under the fade.
  Score s{84.0, 3, 9, kBornSeconds, false};
  const std::vector<int> chords = {0, 3, 0, 4, 0, 3, 4, 0, 0};
  Melody(s, "5-3-5-6-4-6-5-3-1-2-5-7-8-5-3-4-6-8-7-5-2-3-----1-----", 79, 0.5, Instrument::MusicBox, 0.5f);
  Pads(s, chords, 55, 0.18f);
  Bass(s, chords, 43, {0.0}, 3.0, Instrument::Pluck, 0.3f);
  return s;
}

}  // namespace

bool PieceLoops(Piece piece) {
  // Must agree with the `loop` flag of the scores; Born is the one that passes false.
  return piece != Piece::Born;
}

// The cache is shared by the pieces a caller renders with it, so a note common to two tunes is
// rendered once.
Wave RenderPiece(Piece piece, NoteCache& cache) {
  switch (piece) {
    case Piece::Childhood:
      return Render(Childhood(false), cache, kMusicPeak);
    case Piece::ChildhoodRun:
      return Render(Childhood(true), cache, kRunPeak);
    case Piece::Youth:
      return Render(Youth(false), cache, kMusicPeak);
    case Piece::YouthRun:
      return Render(Youth(true), cache, kRunPeak);
    case Piece::Adulthood:
      return Render(Adulthood(false), cache, kMusicPeak);
    case Piece::AdulthoodRun:
      return Render(Adulthood(true), cache, kRunPeak);
    case Piece::Old:
      return Render(Old(false), cache, kMusicPeak);
    case Piece::OldRun:
      return Render(Old(true), cache, kRunPeak);
    case Piece::Born:
      return Render(Born(), cache, kMusicPeak);
    case Piece::Menu:
      return Render(Menu(), cache, kMusicPeak);
  }
  return {};
}

}  // namespace sprigel::presentation::synth
