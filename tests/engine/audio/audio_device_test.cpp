#include "engine/audio/audio_device.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace sprigel::engine {
namespace {

std::shared_ptr<AudioClip> Ramp(int frequency, double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * frequency));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<int>(i % 3000) - 1500);
  return AudioClip::FromPcm16("ramp", frequency, 1, std::move(samples));
}

// The bytes a chunk plays.
std::vector<std::uint8_t> Played(const Mix_Chunk& chunk) {
  return {chunk.abuf, chunk.abuf + chunk.alen};
}

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  bool Open(int frequency, int outputChannels) {
    if (!device.Open(frequency, 8, 2, true, outputChannels)) return false;
    int gotFrequency = 0, gotChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&gotFrequency, &format, &gotChannels);
    return gotFrequency == frequency && gotChannels == outputChannels && format == AUDIO_S16SYS;
  }
  AudioDevice device;
};

// A mono clip at the device's own rate plays its very samples, from any point, with nothing copied.
TEST_F(AudioDeviceTest, AClipInTheDevicesFormatPlaysItsOwnSamples) {
  if (!Open(32000, 1)) GTEST_SKIP() << "the dummy device gave another format";
  auto clip = Ramp(32000, 1.0);
  const auto buffer = device.Converted(clip);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->data, clip->data());
  EXPECT_EQ(buffer->size, clip->byteSize());
  const auto chunk = device.Slice(buffer, 0.25);
  ASSERT_NE(chunk, nullptr);
  const auto* from = static_cast<const std::uint8_t*>(clip->data()) + 8000 * sizeof(std::int16_t);
  EXPECT_EQ(Played(*chunk), std::vector<std::uint8_t>(from, from + (32000 - 8000) * sizeof(std::int16_t)));

  // The buffer keeps the clip's samples alive after the clip's owner lets it go.
  std::weak_ptr<AudioClip> watch = clip;
  const auto* data = buffer->data;
  const std::vector<std::uint8_t> before(data, data + buffer->size);
  clip.reset();
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(std::vector<std::uint8_t>(buffer->data, buffer->data + buffer->size), before);

  // A pitch is a resampling, converted once and kept.
  const auto other = Ramp(32000, 1.0);
  const auto high = device.Converted(other, 2.0f);
  ASSERT_NE(high, nullptr);
  EXPECT_NE(high->data, other->data());
  EXPECT_NEAR(static_cast<double>(high->size), other->byteSize() / 2.0, 64.0);
  EXPECT_EQ(device.Converted(other, 2.0f), high);
}

TEST_F(AudioDeviceTest, AClipInAnotherFormatIsConvertedOnceAndKept) {
  if (!Open(48000, 2)) GTEST_SKIP() << "the dummy device gave another format";
  const auto clip = Ramp(32000, 1.0);
  const auto buffer = device.Converted(clip);
  ASSERT_NE(buffer, nullptr);
  EXPECT_NE(buffer->data, clip->data());
  // 48000 stereo 16-bit frames for the second.
  EXPECT_NEAR(static_cast<double>(buffer->size), 48000.0 * 4, 64.0);
  EXPECT_EQ(device.Converted(clip), buffer);
}

}  // namespace
}  // namespace sprigel::engine
