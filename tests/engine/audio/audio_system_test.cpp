/*
 * Tests AudioSystem directly through its voices, with no engine around it. A test creates a voice,
 * fills in its fields with Start and then moves time on by calling Update with seconds. The
 * parameterized tests expect the same voice timing whether the device opens, is not asked for or
 * fails to open. The device tests cover loss, reopening, platform events, the warning log and the
 * growing wait between tries. SDL_AUDIODRIVER is shared by the whole process, so tests set it
 * before they construct a system.
 */
#include "engine/audio/audio_system.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace sprigel::engine {
namespace {

// Makes a mono sawtooth that climbs from -10000 to 9600 over 50 samples, which stays within the
// range of 16 bits.
std::shared_ptr<AudioClip> Tone(double seconds, int frequency = 22050) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * frequency));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>((i % 50) * 400 - 10000);
  return AudioClip::FromPcm16("tone", frequency, 1, std::move(samples));
}

// Puts the voice into the playing state by writing its fields. The generation goes up on each
// start, which tells a restarted voice from one that merely plays on.
void Start(AudioVoice& voice, std::shared_ptr<AudioClip> clip, bool loop) {
  voice.clip = std::move(clip);
  voice.loop = loop;
  voice.state = VoiceState::Playing;
  voice.time = 0;
  ++voice.generation;
}

// The same behaviour with the dummy device, without a device, and when opening fails.
class AudioSystemTest : public ::testing::TestWithParam<int> {
 protected:
  std::unique_ptr<AudioSystem> Make() {
    AudioSystem::Options options;
    // Parameter 0 opens the dummy driver, 1 asks for no device and 2 asks for one from a driver
    // that does not exist.
    options.openDevice = GetParam() != 1;
    // The driver is chosen here, not left to whatever environment the test runs in.
    setenv("SDL_AUDIODRIVER", GetParam() == 2 ? "no-such-driver" : "dummy", 1);
    auto system = std::make_unique<AudioSystem>(options);
    // The variable outlives this call, so the working driver is put back before other tests run.
    // The constructor has made its first try to open by then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return system;
  }
};

TEST_P(AudioSystemTest, VoicesEndAndLoopOnEngineTime) {
  auto system = Make();
  EXPECT_EQ(system->deviceOpen(), GetParam() == 0);
  auto once = system->CreateVoice();
  auto looped = system->CreateVoice();
  Start(*once, Tone(0.5), false);
  Start(*looped, Tone(0.5), true);
  for (int frame = 0; frame < 20; ++frame) system->Update(0.02);  // 0.4 s
  EXPECT_EQ(once->state, VoiceState::Playing);
  EXPECT_NEAR(once->time, 0.4, 1e-9);
  // Thirty updates make 0.6 s. The 0.5 s one-time voice has stopped, while the looping one has
  // wrapped once and stands at 0.1 s.
  for (int frame = 0; frame < 10; ++frame) system->Update(0.02);  // 0.6 s
  EXPECT_EQ(once->state, VoiceState::Stopped);
  EXPECT_EQ(looped->state, VoiceState::Playing);
  EXPECT_NEAR(looped->time, 0.1, 1e-9);
  EXPECT_EQ(looped->loops, 1u);
}

TEST_P(AudioSystemTest, PauseHoldsTimeUntilEveryReasonIsCleared) {
  auto system = Make();
  auto voice = system->CreateVoice();
  Start(*voice, Tone(2.0), false);
  system->Update(0.5);
  system->SetPaused(AudioPauseReason::Game, true);
  system->SetPaused(AudioPauseReason::Focus, true);
  system->Update(0.5);
  system->SetPaused(AudioPauseReason::Focus, false);  // focus back, the game still paused
  system->Update(0.5);
  EXPECT_TRUE(system->paused());
  // Only the first update counted. The second ran under both reasons and the third under Game
  // alone, and one reason is enough to hold the time.
  EXPECT_NEAR(voice->time, 0.5, 1e-9);
  system->SetPaused(AudioPauseReason::Game, false);
  system->Update(0.5);
  EXPECT_NEAR(voice->time, 1.0, 1e-9);
  EXPECT_EQ(voice->state, VoiceState::Playing);
}

TEST_P(AudioSystemTest, GoneVoicesAreDropped) {
  auto system = Make();
  auto voice = system->CreateVoice();
  Start(*voice, Tone(1.0), true);
  system->Update(0.1);
  // The system does not keep a voice alive for its user. This one loops and would never end by
  // itself, so its removal at the next Update comes from the released pointer.
  voice.reset();
  system->Update(0.1);
  EXPECT_EQ(system->voiceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, AudioSystemTest, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& param) {
      return std::string(param.param == 0 ? "DummyDevice" : param.param == 1 ? "NoDevice" : "FailedOpen");
    });

TEST(AudioSystemDeviceTest, LostDeviceIsReopenedAndPlayingGoesOn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem::Options options;
  options.reopenInterval = 1.0;
  AudioSystem system(options);
  ASSERT_TRUE(system.deviceOpen());
  auto voice = system.CreateVoice();
  Start(*voice, Tone(3.0), false);
  system.Update(0.5);
  system.OnDeviceRemoved();
  EXPECT_FALSE(system.deviceOpen());
  // Only 0.5 s of the 1 s interval has passed, so the device stays closed while the voice's time
  // runs on.
  system.Update(0.5);
  EXPECT_EQ(voice->state, VoiceState::Playing);
  // Now 1.1 s have passed since the loss. The voice has counted every update, with or without a
  // device: 0.5 + 0.5 + 0.6 = 1.6 s.
  system.Update(0.6);  // past the retry interval
  EXPECT_TRUE(system.deviceOpen());
  EXPECT_NEAR(voice->time, 1.6, 1e-9);
  system.OnDeviceRemoved();
  // An added device is opened within this call, without an Update or the retry interval.
  system.OnDeviceAdded();
  EXPECT_TRUE(system.deviceOpen());
}

TEST(AudioSystemDeviceTest, DeviceEventsFromThePlatform) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem::Options options;
  options.reopenInterval = 0;  // only events bring the device back
  AudioSystem system(options);
  ASSERT_TRUE(system.deviceOpen());
  auto voice = system.CreateVoice();
  Start(*voice, Tone(3.0), true);
  system.Update(0.1);
  EXPECT_EQ(system.soundingCount(), 1u);

  SDL_Event event{};
  event.type = SDL_AUDIODEVICEREMOVED;
  event.adevice.iscapture = 1;  // a microphone: nothing changes
  // The event counts as handled even though it concerns a capture device and leaves the output
  // open.
  EXPECT_TRUE(system.HandleEvent(event));
  EXPECT_TRUE(system.deviceOpen());
  event.adevice.iscapture = 0;
  EXPECT_TRUE(system.HandleEvent(event));
  EXPECT_FALSE(system.deviceOpen());
  system.Update(0.5);
  EXPECT_EQ(system.soundingCount(), 0u);
  EXPECT_FALSE(system.deviceOpen());

  event.type = SDL_AUDIODEVICEADDED;
  EXPECT_TRUE(system.HandleEvent(event));
  EXPECT_TRUE(system.deviceOpen());
  // The 0.5 s without a device still counted: 0.1 + 0.5 + 0.1 = 0.7 s.
  system.Update(0.1);
  EXPECT_EQ(system.soundingCount(), 1u);  // picked up where it was
  EXPECT_NEAR(voice->time, 0.7, 1e-9);

  event.type = SDL_KEYDOWN;
  // False tells the caller that the event was not one for the audio system.
  EXPECT_FALSE(system.HandleEvent(event));
}

TEST(AudioSystemDeviceTest, RetriesWithoutAudioWarnOnce) {
  auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  ring->set_level(spdlog::level::warn);
  // The sink has to be in place before the system is constructed, because the first failed open
  // happens in the constructor and gives the one expected warning.
  spdlog::default_logger()->sinks().push_back(ring);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioSystem::Options options;
  options.reopenInterval = 0.5;
  {
    AudioSystem system(options);
    for (int frame = 0; frame < 10; ++frame) system.Update(0.5);  // ten tries
    EXPECT_FALSE(system.deviceOpen());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto& sinks = spdlog::default_logger()->sinks();
  // The default logger is shared by the whole process, so the sink is taken out again once the
  // system is gone.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), ring), sinks.end());
  EXPECT_EQ(ring->last_formatted().size(), 1u);
}

TEST(AudioSystemDeviceTest, TriesWithoutAudioBackOffUpToACap) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioSystem::Options options;
  options.reopenInterval = 1.0;
  AudioSystem system(options);
  // The constructor's own try is the first failure.
  EXPECT_EQ(system.failedOpens(), 1);
  auto run = [&](double seconds) {
    // Steps of 0.5 are exact in binary, so run(31.5) makes exactly 63 updates and stops one step
    // short of the next try.
    for (double t = 0; t < seconds; t += 0.5) system.Update(0.5);
  };
  // These 63 s hold six more tries, which makes seven failures in all.
  run(1 + 2 + 4 + 8 + 16 + 32);  // waits double after each failure
  EXPECT_EQ(system.failedOpens(), 7);
  run(31.5);
  EXPECT_EQ(system.failedOpens(), 7);
  run(0.5);  // then every 32 intervals
  EXPECT_EQ(system.failedOpens(), 8);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Success also sets the failure count back to 0.
  system.OnDeviceAdded();  // a device plugged in is tried at once
  EXPECT_TRUE(system.deviceOpen());
  EXPECT_EQ(system.failedOpens(), 0);
}

TEST(AudioClipTest, ShapeAndLength) {
  // 48001 floats in two channels make 24000 whole frames, which last 0.5 s at 48000 Hz. The byte
  // size counts both channels, so it covers 48000 floats.
  auto clip = AudioClip::FromFloat("stereo", 48000, 2, std::vector<float>(48001, 0.0f));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 24000u);  // the odd sample of a partial frame is dropped
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  EXPECT_EQ(clip->byteSize(), 48000u * sizeof(float));
  // A frequency or channel count of 0 yields a null pointer instead of a clip.
  EXPECT_FALSE(AudioClip::FromPcm16("bad", 0, 1, {}));
  EXPECT_FALSE(AudioClip::FromPcm16("bad", 44100, 0, {}));
}

}  // namespace
}  // namespace sprigel::engine
