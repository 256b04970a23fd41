/*
 * Checks how the mixer turns decibels into linear gains and how volumes set by name reach the
 * group gains. The conversions are tested as static functions. The other tests build a fresh
 * mixer, set volumes with SetFloat and read the outcome through GroupGain, GetFloat or the
 * revision number.
 */
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace sprigel::engine {
namespace {

TEST(AudioMixerTest, DecibelsToLinearAtKnownPoints) {
  struct Case {
    float decibels;
    float linear;
  };
  // Gain follows 10^(dB/20), so -20 gives 0.1 and 6.0206 gives 2. From -80 down the expected gain
  // is 0.
  const Case cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},
                        {-80.0f, 0.0f}, {-200.0f, 0.0f},  {6.0206f, 2.0f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
  }
  EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
}

TEST(AudioMixerTest, ExposedVolumesByNameSetGroupGains) {
  AudioMixer mixer;
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
  EXPECT_TRUE(mixer.SetFloat("FXVolume", -80.0f));
  EXPECT_NEAR(mixer.GroupGain(AudioGroup::Music), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(mixer.GroupGain(AudioGroup::FX), 0.0f);
  EXPECT_FLOAT_EQ(mixer.GroupGain(AudioGroup::Master), 1.0f);

  // The master scales every group.
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.0206f));
  // Gains multiply: 0.5 for the music times 0.5 for the master gives 0.25.
  EXPECT_NEAR(mixer.GroupGain(AudioGroup::Music), 0.25f, 1e-4f);

  float value = 1.0f;
  EXPECT_TRUE(mixer.GetFloat("FXVolume", value));
  EXPECT_FLOAT_EQ(value, -80.0f);
  EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0.0f));
  EXPECT_FALSE(mixer.GetFloat("VoiceVolume", value));
  EXPECT_FALSE(mixer.SetFloat("FXVolume", std::nanf("")));

  // Out-of-range values are kept to the mixer's range.
  mixer.SetFloat("FXVolume", -1000.0f);
  mixer.GetFloat("FXVolume", value);
  EXPECT_FLOAT_EQ(value, AudioMixer::kMinDecibels);
}

TEST(AudioMixerTest, RevisionChangesOnlyWhenAVolumeDoes) {
  AudioMixer mixer;
  const auto start = mixer.revision();
  mixer.SetFloat("MusicVolume", 0.0f);
  // A new mixer already has the music at 0 dB, so this write changes nothing.
  EXPECT_EQ(mixer.revision(), start);
  mixer.SetFloat("MusicVolume", -3.0f);
  EXPECT_NE(mixer.revision(), start);
}

}  // namespace
}  // namespace sprigel::engine
