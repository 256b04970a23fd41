/*
 * Drives AudioSource components inside a running engine and checks what they report about playing,
 * time and pitch, along with how many sounds the AudioSystem is sounding. The fixture installs the
 * system, adds one source to an object and steps the loop in 0.02 s frames. Each TEST_P runs
 * twice, with the dummy device and with none. Sources must keep the same time in both runs, while
 * soundingCount stays 0 without a device.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sprigel::engine {
namespace {

// Builds a mono square wave with a period of 40 samples, 20 at 0.3 and 20 at -0.3. Beep(0.5) holds
// 11025 samples at 22050 Hz.
std::shared_ptr<AudioClip> Beep(double seconds) {
  const int rate = 22050;
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i % 40) < 20 ? 0.3f : -0.3f;
  return AudioClip::FromFloat("beep", rate, 1, std::move(samples));
}

// A source on an object of a running engine, with or without an audio device.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The driver must be chosen before Install, which may open the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::Options options;
    options.openDevice = GetParam();
    system_ = &AudioSystem::Install(engine_, options);
    source_ = &engine_.CreateGameObject("speaker").AddComponent<AudioSource>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop_.Step(0.02, false);
  }

  // Declared before loop_, which is built from it. The two raw pointers below are only borrowed
  // and are set anew in SetUp for each test.
  EngineContext engine_;
  EngineLoop loop_{engine_};
  AudioSystem* system_ = nullptr;
  AudioSource* source_ = nullptr;
};

TEST_P(AudioSourceTest, PlaysForItsClipsLengthAndLoops) {
  EXPECT_EQ(system_->deviceOpen(), GetParam());
  source_->Play();  // no clip: nothing
  EXPECT_FALSE(source_->isPlaying());

  source_->SetClip(Beep(0.5));
  source_->Play();
  Frames(1);  // the frame it starts in does not count
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);
  // Twenty counted frames of 0.02 s bring the time to 0.4 s.
  Frames(20);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), 0.4f, 1e-4f);
  EXPECT_EQ(system_->soundingCount(), GetParam() ? 1u : 0u);
  // That makes 26 counted frames, or 0.52 s, which is past the 0.5 s clip. The source stops by
  // itself and its time goes back to 0.
  Frames(6);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);

  source_->SetLoop(true);
  source_->Play();
  // The first frame after Play is again not counted, so 30 frames give 0.6 s, which wraps to 0.1
  // s.
  Frames(31);  // 0.6 s into a 0.5 s loop
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), 0.1f, 1e-4f);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  Frames(1);
  EXPECT_EQ(system_->soundingCount(), 0u);
}

TEST_P(AudioSourceTest, OneShotsCountAsPlayingAndDisablingStopsAll) {
  source_->SetClip(Beep(2.0));
  source_->SetLoop(true);
  source_->Play();
  source_->PlayOneShot(Beep(0.1), 0.5f);
  Frames(2);
  EXPECT_TRUE(source_->isPlaying());
  // Stop ends the looping clip but leaves the one-shot alone, so isPlaying stays true until the
  // 0.1 s one-shot has run out.
  source_->Stop();
  EXPECT_TRUE(source_->isPlaying());  // the one-shot still sounds
  Frames(10);
  EXPECT_FALSE(source_->isPlaying());

  source_->Play();
  Frames(2);
  // Deactivating the object, unlike Stop, is expected to silence the source whatever it is
  // playing, and isPlaying turns false without waiting for a frame.
  source_->gameObject().SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
  Frames(1);
  EXPECT_EQ(system_->soundingCount(), 0u);
}

TEST_P(AudioSourceTest, ApplicationPauseHoldsSoundUntilResumedAndFocused) {
  source_->SetClip(Beep(3.0));
  source_->Play();
  Frames(11);
  EXPECT_EQ(system_->soundingCount(), GetParam() ? 1u : 0u);

  engine_.SetPaused(true);
  EXPECT_EQ(system_->soundingCount(), 0u);  // at once: a paused application runs no frames
  engine_.SetFocused(false);
  // These frames run while the engine is paused and unfocused, so the time stays at the 0.2 s
  // reached by the first 11 frames.
  Frames(10);
  EXPECT_NEAR(source_->time(), 0.2f, 1e-4f);
  engine_.SetPaused(false);  // back, but not focused yet
  Frames(1);
  EXPECT_TRUE(system_->paused());
  EXPECT_EQ(system_->soundingCount(), 0u);
  engine_.SetFocused(true);
  Frames(1);
  EXPECT_FALSE(system_->paused());
  EXPECT_EQ(system_->soundingCount(), GetParam() ? 1u : 0u);
  // Only the one frame after both holds were lifted counts: 0.2 + 0.02 = 0.22 s.
  EXPECT_NEAR(source_->time(), 0.22f, 1e-4f);
}

TEST_P(AudioSourceTest, PitchChangesTheRateTimePassesAt) {
  source_->SetClip(Beep(1.0));
  source_->SetPitch(2.0f);
  source_->Play();
  Frames(11);  // 0.2 s of frames
  EXPECT_NEAR(source_->time(), 0.4f, 1e-4f);
  EXPECT_EQ(system_->soundingCount(), GetParam() ? 1u : 0u);
  source_->SetPitch(0.5f);  // goes on from where it is
  // Ten frames at half speed add 0.1 s of clip time to the 0.4 s already played.
  Frames(10);
  EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);
  EXPECT_EQ(system_->soundingCount(), GetParam() ? 1u : 0u);
  source_->SetPitch(4.0f);
  // At pitch 4 the remaining 0.5 s of clip lasts 0.125 s, and seven frames cover 0.14 s.
  Frames(7);
  EXPECT_FALSE(source_->isPlaying());  // the rest of the clip took under 0.14 s
  source_->SetPitch(100.0f);
  // Pitch is kept between 0.25 and 4, so a pitch of 0 slows the clip down but cannot freeze it.
  EXPECT_FLOAT_EQ(source_->pitch(), 4.0f);
  source_->SetPitch(0.0f);
  EXPECT_FLOAT_EQ(source_->pitch(), 0.25f);
}

TEST_P(AudioSourceTest, CrossFadingMusicKeepsTwoLoopsSoundingBesideEffects) {
  auto music = [&](const char* name) -> AudioSource& {
    auto& source = engine_.CreateGameObject(name).AddComponent<AudioSource>();
    source.SetOutputAudioMixerGroup(AudioGroup::Music);
    source.SetReservedChannel(true);
    source.SetLoop(true);
    source.SetClip(Beep(0.3));
    return source;
  };
  AudioSource& first = music("music 1");
  AudioSource& second = music("music 2");
  first.Play();
  Frames(5);
  second.Play();
  second.SetVolume(0.0f);
  source_->SetClip(Beep(1.0));    // an effect beside the music
  for (int i = 0; i < 10; ++i) {  // the older one fades out as the newer fades in
    first.SetVolume(1.0f - 0.1f * static_cast<float>(i + 1));
    second.SetVolume(0.1f * static_cast<float>(i + 1));
    if (i == 0) source_->Play();
    Frames(2);
  }
  EXPECT_TRUE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  EXPECT_TRUE(source_->isPlaying());
  // The first loop has faded to volume 0 by now but still counts as sounding until it is stopped.
  // The 1 s effect has played for only about 0.4 s.
  EXPECT_EQ(system_->soundingCount(), GetParam() ? 3u : 0u);
  first.Stop();
  Frames(1);
  EXPECT_EQ(system_->soundingCount(), GetParam() ? 2u : 0u);
}

TEST_P(AudioSourceTest, GroupVolumesInDecibelsByName) {
  source_->SetOutputAudioMixerGroup(AudioGroup::Music);
  source_->SetVolume(2.0f);
  EXPECT_FLOAT_EQ(source_->volume(), 1.0f);
  AudioMixer& mixer = system_->mixer();
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0f));
  EXPECT_TRUE(mixer.SetFloat("FXVolume", -80.0f));
  // 10^(-6/20) is about 0.501. The source's own volume is not part of the group gain.
  EXPECT_NEAR(mixer.GroupGain(source_->outputAudioMixerGroup()), 0.501f, 1e-3f);
  EXPECT_FLOAT_EQ(mixer.GroupGain(AudioGroup::FX), 0.0f);
  EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return std::string(param.param ? "DummyDevice" : "NoDevice");
                         });

}  // namespace
}  // namespace sprigel::engine
