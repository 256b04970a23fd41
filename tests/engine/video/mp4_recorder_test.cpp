/*
 * Records pictures with Mp4Recorder and decodes the finished file with ProbeVideo, so the checks
 * cover what is on disk as well as the return values. One test runs the full order of Open, Commit
 * and Finish; the other gives a time that goes back and a path in a folder that should not exist.
 */
#include "engine/video/mp4_recorder.hpp"

#include "engine/video/mp4_probe.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace sprigel::engine {
namespace {

using testing::NearColour;
using testing::ProbeVideo;

// Commit takes times in nanoseconds.
constexpr std::int64_t kSecond = 1'000'000'000;

std::filesystem::path TempVideo() {
  std::random_device rd;
  return std::filesystem::temp_directory_path() / ("sprigel-video-" + std::to_string(rd()) + ".mp4");
}

TEST(Mp4Recorder, WritesAConstantRateH264VideoWithEachPictureUntilTheNext) {
  const std::filesystem::path file = TempVideo();
  {
    // The inner scope destroys the recorder before the file is read and removed.
    Mp4Recorder recorder;
    ASSERT_TRUE(recorder.Open(file)) << recorder.error();
    // Smaller pictures are scaled up to the video's size.
    ASSERT_TRUE(recorder.Commit(Image(540, 540, 0xFFFF0000), 0));
    ASSERT_TRUE(recorder.Commit(Image(1080, 1080, 0xFF00FF00), kSecond * 3 / 2));
    ASSERT_TRUE(recorder.Commit(Image(1080, 1080, 0xFF0000FF), 3 * kSecond));
    ASSERT_TRUE(recorder.Commit(Image(1080, 1080, 0xFF0000FF), kSecond * 11 / 2));
    ASSERT_TRUE(recorder.Finish()) << recorder.error();
    // The last picture starts at 5.5 s, which is frame 330. It still gets one frame of its own, so
    // frames 0 to 330 make 331.
    EXPECT_EQ(recorder.framesWritten(), 331);
  }
  const auto video = ProbeVideo(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(video.has_value());
  EXPECT_EQ(video->codec, "h264");
  EXPECT_EQ(video->width, 1080);
  EXPECT_EQ(video->height, 1080);
  EXPECT_NEAR(video->framesPerSecond, 60.0, 0.01);
  EXPECT_NEAR(video->durationSeconds, 5.5 + 1.0 / 60, 0.02);
  EXPECT_FALSE(video->hasAudio);
  ASSERT_EQ(video->frames.size(), 331u);
  for (const auto& frame : video->frames) {
    EXPECT_EQ(frame.key, frame.index % 120 == 0) << "frame " << frame.index;
    // Changes at 1.5 s and 3 s fall on frames 90 and 180. The last two pictures are the same blue,
    // so no change shows at 330.
    const std::uint32_t want = frame.index < 90 ? 0xFF0000 : frame.index < 180 ? 0x00FF00 : 0x0000FF;
    EXPECT_TRUE(NearColour(frame.centre, want)) << "frame " << frame.index << " " << std::hex << frame.centre;
  }
  EXPECT_EQ(video->frames.back().index, 330);
}

TEST(Mp4Recorder, RefusesATimeThatGoesBackAndAFileItCannotCreate) {
  const std::filesystem::path file = TempVideo();
  Mp4Recorder recorder;
  ASSERT_TRUE(recorder.Open(file));
  ASSERT_TRUE(recorder.Commit(Image(64, 64, 0xFF112233), 2 * kSecond));
  EXPECT_FALSE(recorder.Commit(Image(64, 64, 0xFF112233), kSecond));
  EXPECT_FALSE(recorder.error().empty());
  // A refused picture also makes the recording as a whole fail.
  EXPECT_FALSE(recorder.Finish());
  std::filesystem::remove(file);

  Mp4Recorder nowhere;
  EXPECT_FALSE(nowhere.Open(std::filesystem::path("/nonexistent-folder/video.mp4")));
  EXPECT_FALSE(nowhere.error().empty());
}

}  // namespace
}  // namespace sprigel::engine
