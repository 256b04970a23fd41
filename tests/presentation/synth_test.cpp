/*
 * Renders the synthesised sounds and checks them as plain numbers: length, level, sample equality
 * and repeatability. The first test walks the shared bank, while the prefetch test builds banks of
 * its own because PrefetchMusic sets a worker going on the bank it is called on. Render yields
 * float samples, and Get yields the finished clip with 16-bit ones.
 */
#include "sound_test_bank.hpp"

#include "presentation/sound/synth_music.hpp"
#include "presentation/sound/synth_utterances.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

namespace sprigel::presentation {
namespace {

TEST(Synth, EveryClipIsFiniteAudibleAndWithinRange) {
  const SoundBank& bank = *TestSoundBank();
  std::set<std::string> names;
  for (const LazyClip& clip : bank.All()) {
    // A repeated name makes the insert fail, so clip names must be unique across the bank.
    EXPECT_TRUE(names.insert(clip.name()).second) << clip.name();
    const synth::Wave wave = clip.Render();
    ASSERT_GT(wave.size(), synth::Frames(0.03)) << clip.name();
    bool finite = true;
    // Folded into one flag so that a broken clip reports once and not for every sample.
    for (float s : wave) finite = finite && std::isfinite(s);
    EXPECT_TRUE(finite) << clip.name();
    EXPECT_LE(synth::Peak(wave), 1.0f) << clip.name();
    EXPECT_GT(synth::Peak(wave), 0.3f) << clip.name();
    // Peak alone would accept a single click in silence; the mean level rules that out.
    EXPECT_GT(synth::Rms(wave), 0.01) << clip.name();
  }
  // Every array of every age set has its variants.
  EXPECT_EQ(bank.All().size(),
            29u + 3u * 2u + 1u + 5u * 24u * static_cast<std::size_t>(synth::kVoiceVariants));
}

TEST(Synth, RunLayersKeepInStepWithTheirTunesAlsoWhenMadeAhead) {
  SoundBank bank;
  bank.PrefetchMusic();
  for (MusicClip band :
       {MusicClip::Music_0_12, MusicClip::Music_12_21, MusicClip::Music_21_60, MusicClip::Music_60}) {
    const auto& tune = bank.Music(band)->Get();
    const auto& run = bank.Run(band)->Get();
    // Equal sample counts keep a run layer aligned with its tune when both loop.
    EXPECT_EQ(tune->samples(), run->samples()) << tune->name();
    EXPECT_GT(tune->length(), 10.0) << tune->name();
  }
  EXPECT_NEAR(bank.sndMusicBorn->Get()->length(), synth::kBornSeconds, 1e-3);
  EXPECT_EQ(bank.Run(MusicClip::MusicMenu), nullptr);
  // The worker's samples are the ones made on the spot.
  const synth::Wave menu = bank.sndMusicMenu->Render();
  ASSERT_EQ(bank.sndMusicMenu->Get()->samples(), menu.size());
  const auto* pcm = static_cast<const std::int16_t*>(bank.sndMusicMenu->Get()->data());
  // Floats scale by 32767 and round to nearest, so 0.5 becomes 16384.
  EXPECT_EQ(pcm[menu.size() / 3], static_cast<std::int16_t>(std::lround(menu[menu.size() / 3] * 32767.0f)));
  SoundBank leftAtOnce;  // going before its worker is done waits for it
  leftAtOnce.PrefetchMusic();
}

TEST(Synth, TheSameClipComesOutTheSameEveryTime) {
  const synth::Wave a = synth::RenderUtterance(Age::Baby, synth::Utterance::Talk, 2);
  EXPECT_EQ(a, synth::RenderUtterance(Age::Baby, synth::Utterance::Talk, 2));
  // The variant number alone must change the samples.
  EXPECT_NE(a, synth::RenderUtterance(Age::Baby, synth::Utterance::Talk, 1));
}

}  // namespace
}  // namespace sprigel::presentation
