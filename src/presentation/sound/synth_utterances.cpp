/*
 * Makes the babble for an age and an utterance. RenderUtterance takes the age's voice, lets
 * StyleOf choose a recipe, has Syllables turn that into concrete syllables and passes them to
 * Speak; a whistle skips these steps and is drawn directly. One seeded Noise runs through
 * syllables, whistle and clicks, so the same arguments repeat the same sound. Adding or moving a
 * draw changes whatever is drawn after it.
 */
#include "presentation/sound/synth_utterances.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace sprigel::presentation::synth {

namespace {

// How one voice array speaks. A script ("pi ka bu": consonant then vowel, '-' for none) fixes the
// syllables; otherwise they are drawn from `consonants` and `vowels`.
struct Style {
  // StyleOf fills this by position, so reordering parameters silently changes the styles. The
  // texts are views and own nothing; whatever they point to must outlive the Style, as string
  // literals do.
  Style(int minS, int maxS, double sec, double from_, double to_, double bend_, std::string_view vowels_,
        std::string_view consonants_, std::string_view script_ = {}, double lastLonger_ = 1.3,
        double shake_ = 0.0, double roughness_ = 0.0, double gap_ = 0.035)
      : minSyllables(minS),
        maxSyllables(maxS),
        seconds(sec),
        from(from_),
        to(to_),
        bend(bend_),
        vowels(vowels_),
        consonants(consonants_),
        script(script_),
        lastLonger(lastLonger_),
        shake(shake_),
        roughness(roughness_),
        gap(gap_) {}
  int minSyllables;
  int maxSyllables;
  double seconds;   // of one syllable
  // These are ratios around 1, not hertz, so one style serves the voices of different ages.
  double from, to;  // pitch over the whole utterance
  double bend;      // extra glide inside each syllable
  std::string_view vowels;
  std::string_view consonants;
  std::string_view script;
  double lastLonger;  // the final syllable is drawn out
  // Added to the voice's own tremolo, whereas `roughness` replaces the voice's only when it is
  // larger.
  double shake;       // extra tremolo (fear, sobs, old age)
  double roughness;
  double gap;
};

// Where a script is given, the syllable limits and letter sets in the same entry are not read.
Style StyleOf(Utterance what) {
  switch (what) {
    case Utterance::AfraidReaction:
      return {1, 2, 0.14, 1.6, 1.85, 0.12, "ie", "-h", {}, 1.6, 0.09};
    case Utterance::AngerReaction:
      return {1, 2, 0.18, 0.92, 0.8, -0.12, "ao", "hm-", {}, 1.3, 0.0, 0.45};
    case Utterance::DenialReaction:
      return {2, 2, 0.16, 1.15, 0.95, 0.12, "ua", "n-", "nu -a"};
    case Utterance::GratitudeReaction:
      return {1, 2, 0.28, 1.12, 1.02, -0.1, "ao", "w-"};
    case Utterance::HappyReaction:
      return {1, 3, 0.13, 1.25, 1.65, 0.15, "iea", "yw-"};
    case Utterance::SadReaction:
      return {1, 2, 0.32, 1.0, 0.75, -0.15, "oa", "-h"};
    case Utterance::Cry:
      return {2, 3, 0.34, 1.45, 1.1, -0.2, "a", "w", {}, 1.4, 0.1};
    case Utterance::Hi:
      return {1, 1, 0.2, 1.1, 1.35, 0.22, "ai", "h", "hai"};
    case Utterance::HiFriend:
      return {2, 3, 0.14, 1.2, 1.55, 0.2, "eia", "hy", "he ya", 1.6};
    case Utterance::Hug:
      return {1, 1, 0.38, 1.0, 1.06, 0.05, "u", "m", "mu", 1.2};
    case Utterance::Talk:
      return {3, 5, 0.11, 1.0, 0.98, 0.04, "aeiou", "bdkmnpt-"};
    case Utterance::TalkHappy:
      return {3, 5, 0.1, 1.1, 1.32, 0.1, "aei", "bmnty"};
    case Utterance::TalkSad:
      return {2, 4, 0.16, 0.95, 0.8, -0.08, "ou", "mnbh"};
    case Utterance::Caress:
      return {1, 2, 0.28, 1.05, 1.12, 0.05, "ou", "-w"};
    case Utterance::Peekaboo:
      return {3, 3, 0.13, 1.0, 1.45, 0.05, "ia", "pkb", "pi ka bu", 2.2};
    case Utterance::Waiting:
      return {2, 2, 0.22, 1.0, 1.12, 0.06, "u", "mh", "mu mu", 1.2};
    case Utterance::Die:
      return {1, 1, 0.85, 1.0, 0.55, -0.25, "o", "h", "ho", 1.0, 0.06};
    case Utterance::Kiss:
      return {1, 1, 0.16, 1.15, 1.3, 0.1, "a", "m", "wa", 1.0};
    case Utterance::Slap:
      return {1, 1, 0.11, 1.05, 1.0, -0.05, "u", "h", "hu", 1.0};
    case Utterance::RockPaperScissor:
      return {3, 3, 0.14, 1.0, 1.25, 0.05, "aio", "ksp", "ka si po", 1.5, 0.0, 0.0, 0.09};
    case Utterance::CounterReactionOffend:
      return {2, 2, 0.16, 0.95, 0.85, -0.1, "ua", "ph", "pu ha", 1.3, 0.0, 0.35};
    case Utterance::CounterReactionIndiference:
      return {1, 1, 0.28, 1.0, 0.97, -0.02, "e", "m", "me", 1.0};
    case Utterance::CounterReactionSorry:
      return {2, 2, 0.19, 1.1, 0.9, -0.06, "oi", "sw", "so wi", 1.4};
    // RenderUtterance handles the whistle before it asks for a style, so this only reaches the
    // plain fallback syllable.
    case Utterance::Whistle:
      break;
  }
  return {1, 1, 0.2, 1.0, 1.0, 0.0, "a", "-"};
}

std::vector<Syllable> Syllables(const Style& style, Noise& rng) {
  std::vector<char> pairs;  // consonant, vowel, consonant, vowel...
  if (!style.script.empty()) {
    std::size_t start = 0;
    while (start < style.script.size()) {
      std::size_t end = style.script.find(' ', start);
      if (end == std::string_view::npos) end = style.script.size();
      const std::string_view token = style.script.substr(start, end - start);
      // A single character is a vowel without a consonant: "nu -a" and "nu a" give the same pairs.
      // Tokens must be parted by one space, as an empty token has no last character to read.
      pairs.push_back(token.size() > 1 ? token[0] : '-');
      pairs.push_back(token.back());
      start = end + 1;
    }
  } else {
    // Without a script both letter sets must be non-empty, since an index is drawn from each. A
    // '-' in the consonants lets some syllables start on the vowel.
    const int count = rng.Range(style.minSyllables, style.maxSyllables);
    for (int i = 0; i < count; ++i) {
      pairs.push_back(style.consonants[static_cast<std::size_t>(
          rng.Range(0, static_cast<int>(style.consonants.size()) - 1))]);
      pairs.push_back(
          style.vowels[static_cast<std::size_t>(rng.Range(0, static_cast<int>(style.vowels.size()) - 1))]);
    }
  }
  std::vector<Syllable> out;
  const std::size_t n = pairs.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    // Runs from 0 at the first syllable to 1 at the last; a lone syllable takes 0, which avoids
    // dividing by zero. Peekaboo's three syllables get base pitches 1.0, 1.225 and 1.45.
    const double k0 = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    const double base = style.from + (style.to - style.from) * k0;
    Syllable s;
    s.consonant = pairs[2 * i];
    s.vowel = pairs[2 * i + 1];
    s.seconds = style.seconds * (i + 1 == n ? style.lastLonger : 1.0) * (0.9 + 0.2 * rng.Uniform());
    s.pitchFrom = base * (1.0 + 0.04 * rng.Next());
    // A lone syllable has no neighbours to carry the pitch change, so it makes the whole glide
    // itself. For Die, leaving out the random part, 1.0 * 0.75 - 0.45 ends at 0.3.
    s.pitchTo = s.pitchFrom * (1.0 + style.bend) + (n == 1 ? style.to - style.from : 0.0);
    s.loudness = 0.85 + 0.15 * rng.Uniform();
    out.push_back(s);
  }
  return out;
}

// A whistled "wheet-whoo": a breathy sine, a rise then a fall.
Wave Whistle(double pitch, Noise& rng) {
  Wave w(Frames(0.75));
  double phase = 0.0;
  OnePole breath;
  breath.SetCutoff(3000.0);
  const double lift = 0.9 + 0.2 * rng.Uniform();
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    double hz = 0.0;
    double env = 0.0;
    // Rises for 0.3 s, stays silent for 0.06 s, then falls for 0.39 s. With a lift of 1 the pitch
    // climbs to 1.6 times the start and drops from there to 0.9 times.
    if (t < 0.3) {
      hz = pitch * (1.0 + 0.6 * lift * t / 0.3);
      env = Ahr(t, 0.03, 0.04, 0.3);
    } else if (t > 0.36) {
      const double u = (t - 0.36) / 0.39;
      hz = pitch * (1.6 - 0.7 * u * lift);
      env = Ahr(t - 0.36, 0.03, 0.12, 0.39);
    }
    // Summing the phase keeps the sine continuous while the pitch glides; in the gap hz is 0 and
    // the phase simply holds.
    phase += kTwoPi * hz / kRate;
    w[i] = static_cast<float>(env * (std::sin(phase) + 0.05 * breath.LowPass(rng.Next())));
  }
  return w;
}

// The smack of a kiss or the soft thump of a pat.
void AddClick(Wave& w, std::size_t at, double hz, double decay, float gain, Noise& rng) {
  BandPass bp;
  bp.Set(hz, 1.5);
  // Stops after six decay times, when the level is about 0.25 percent, or at the end of the wave.
  // It never lengthens the wave, so callers must make room first.
  for (std::size_t i = 0; i < Frames(decay * 6.0) && at + i < w.size(); ++i) {
    w[at + i] += gain * static_cast<float>(std::exp(-Seconds(i) / decay)) * bp.Process(rng.Next());
  }
}

}  // namespace

VoiceProfile AgeVoice(Age age) {
  switch (age) {
    case Age::Baby:
      // The values fill VoiceProfile by position, so they depend on the order of its fields.
      return {430.0, 1.32, 0.0, 0.01, 0.04, 1.15, 0.0};
    case Age::Child:
      return {340.0, 1.2, 0.0, 0.01, 0.04, 1.0, 0.0};
    case Age::Teenager:
      return {255.0, 1.1, 0.0, 0.008, 0.05, 0.95, 0.0};
    case Age::Senior:
      return {165.0, 0.96, 0.06, 0.03, 0.14, 1.2, 0.05};
    case Age::Adult:
      break;
  }
  return {195.0, 1.0, 0.0, 0.006, 0.05, 1.0, 0.0};
}

Wave RenderUtterance(Age age, Utterance what, int variant) {
  const auto seed = static_cast<std::uint32_t>(0x5eed + 977 * static_cast<int>(age) +
                                               131 * static_cast<int>(what) + 17 * variant);
  Noise rng(seed);
  VoiceProfile voice = AgeVoice(age);
  // Variant 0 is 5 percent lower, 1 unchanged and 2 is 5 percent higher. The variant is not
  // clamped, so larger values keep raising the pitch.
  voice.pitch *= 1.0 + 0.05 * (variant - 1);
  Wave w;
  if (what == Utterance::Whistle) {
    w = Whistle(1100.0 + 2.0 * voice.pitch, rng);
  } else {
    const Style style = StyleOf(what);
    voice.tremolo += style.shake;
    // Taking the larger value keeps a voice's own roughness when the style asks for none.
    voice.roughness = std::max(voice.roughness, style.roughness);
    w = Speak(voice, Syllables(style, rng), seed, style.gap);
    if (what == Utterance::Kiss) {
      // The old length is saved before growing the wave, so the smack starts right where the voice
      // ends.
      const std::size_t at = w.size();
      w.resize(at + Frames(0.08), 0.0f);
      AddClick(w, at, 3200.0, 0.004, 2.0f, rng);
    } else if (what == Utterance::Slap) {
      // Two pats, at 0 and 0.12 s, come before the voice. The second lasts at most 0.072 s and so
      // ends before the voice enters at 0.22 s.
      Wave pats(Frames(0.22), 0.0f);
      AddClick(pats, 0, 700.0, 0.012, 2.5f, rng);
      AddClick(pats, Frames(0.12), 650.0, 0.012, 2.0f, rng);
      pats.insert(pats.end(), w.begin(), w.end());
      w = std::move(pats);
    }
  }
  // Runs after the clicks are joined on, so it treats the ends of the finished sound, and the peak
  // of 0.55 holds whatever gains the clicks used.
  Declick(w);
  Normalise(w, 0.55f);
  return w;
}

}  // namespace sprigel::presentation::synth
