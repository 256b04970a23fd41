/*
 * Checks the video player's clock, its events and the picture it shows, and the rules for making
 * clips. The clips are built in memory from numbered pictures or a drawing callback, so the frame
 * on display can be read back as a number. Time moves only when the loop is stepped, which makes
 * each expected position exact.
 */
#include "engine/video/video_player.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace sprigel::engine {
namespace {

// Frame n is a 4×2 picture filled with the value n + 1 (opaque).
std::shared_ptr<const Image> Numbered(int n) {
  // Counting from 1 keeps the first frame distinct from 0, the value of a cleared texture.
  return std::make_shared<Image>(4, 2, 0xFF000000u | static_cast<std::uint32_t>(n + 1));
}
std::uint32_t Shown(const VideoPlayer& player) {
  return player.targetTexture()->At(3, 1) & 0xFFFFFFu;
}

class VideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { player_ = &engine_.CreateGameObject("screen").AddComponent<VideoPlayer>(); }
  // The default step of 0.1 s is one frame of the 10 fps clips used below.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) loop_.Step(dt, false);
  }

  EngineContext engine_;
  EngineLoop loop_{engine_};
  VideoPlayer* player_ = nullptr;
};

TEST_F(VideoPlayerTest, PreparesThenPlaysFramesAtTheClipsRateAndReportsTheEnd) {
  std::vector<std::shared_ptr<const Image>> frames;
  for (int i = 0; i < 5; ++i) frames.push_back(Numbered(i));
  player_->SetClip(VideoClip::FromFrames("logo", 10.0, frames));  // 0.5 s
  int prepared = 0, ended = 0;
  // As the intro does it: play when prepared, stop at the end.
  player_->prepareCompleted.Add([&](VideoPlayer& p) {
    ++prepared;
    p.Play();
  });
  player_->loopPointReached.Add([&](VideoPlayer& p) {
    ++ended;
    p.Stop();
  });
  player_->Prepare();
  // Prepare does not finish within the call; the clip becomes ready, and the event fires, during
  // the next step.
  EXPECT_FALSE(player_->isPrepared());
  Frames(1);
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player_->isPlaying());
  EXPECT_EQ(Shown(*player_), 1u);
  EXPECT_EQ(player_->sprite()->rect.width, 4.0f);

  std::vector<std::uint32_t> seen;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    seen.push_back(Shown(*player_));
  }
  // The steps to 0.4 s show frames 2 to 5. The next reaches the end at 0.5 s and the handler stops
  // the player, but the last picture stays on the texture.
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{2, 3, 4, 5, 5, 5}));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_EQ(player_->state(), VideoState::Idle);
  Frames(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, CallbackClipsDrawEachFrameOnceAndLoop) {
  std::vector<std::int64_t> drawn;
  auto clip =
      VideoClip::FromCallback("drawn", 8, 8, 20.0, 0.25, [&](Image& target, std::int64_t frame, double) {
        drawn.push_back(frame);
        target.Fill(0xFF000000u | static_cast<std::uint32_t>(frame));
      });
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frameCount(), 5);
  player_->SetClip(clip);
  player_->SetLooping(true);
  int wraps = 0;
  player_->loopPointReached.Add([&](VideoPlayer&) { ++wraps; });
  player_->Play();  // prepares at once
  EXPECT_TRUE(player_->isPrepared());
  // The step in which playback starts does not advance the clock, so frame 0 is drawn at time 0.
  Frames(1, 0.05);   // the frame it started in
  // Twelve steps are 0.6 s, two rounds of 0.25 s with 0.1 s left over. That leaves the player on
  // frame 2, after 13 drawings in all.
  Frames(12, 0.05);  // 0.6 s: round the loop twice
  EXPECT_EQ(wraps, 2);
  EXPECT_TRUE(player_->isPlaying());
  EXPECT_NEAR(player_->time(), 0.1, 1e-6);
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2}));
}

TEST_F(VideoPlayerTest, PauseAndTimeModes) {
  player_->SetClip(VideoClip::FromFrames("logo", 10.0, {Numbered(0), Numbered(1), Numbered(2), Numbered(3)}));
  player_->Play();
  Frames(2);
  player_->Pause();
  Frames(5);
  EXPECT_NEAR(player_->time(), 0.1, 1e-6);
  player_->Play();  // resumes where it was
  // As at the start, the first step after resuming adds no time, so two steps add only 0.1 s.
  Frames(2);
  EXPECT_NEAR(player_->time(), 0.2, 1e-6);

  // No time mode has been set on the player so far, so the next step tests its default.
  engine_.time().SetTimeScale(0.0f);  // a paused game does not hold an unscaled video
  Frames(1);
  EXPECT_NEAR(player_->time(), 0.3, 1e-6);
  player_->SetTimeMode(TimeMode::Scaled);
  Frames(1);
  EXPECT_NEAR(player_->time(), 0.3, 1e-6);

  player_->gameObject().SetActive(false);
  EXPECT_FALSE(player_->isPlaying());
  player_->ReleaseTargetTexture();
  EXPECT_EQ(player_->targetTexture()->At(0, 0), 0u);
}

TEST(VideoClipTest, MalformedClipsAreRefused) {
  auto draw = [](Image&, std::int64_t, double) {};
  EXPECT_FALSE(VideoClip::FromFrames("none", 10.0, {}));
  // All frames of a clip must share one size; here a 4 x 2 picture is followed by a 2 x 2 one.
  EXPECT_FALSE(VideoClip::FromFrames("sizes", 10.0, {Numbered(0), std::make_shared<Image>(2, 2)}));
  EXPECT_FALSE(VideoClip::FromFrames("rate", 0.0, {Numbered(0)}));
  EXPECT_FALSE(VideoClip::FromCallback("size", 0, 8, 30.0, 1.0, draw));
  EXPECT_FALSE(VideoClip::FromCallback("length", 8, 8, 30.0, -1.0, draw));
  EXPECT_FALSE(VideoClip::FromCallback("callback", 8, 8, 30.0, 1.0, nullptr));
  auto clip = VideoClip::FromCallback("ok", 8, 8, 30.0, 1.01, draw);
  ASSERT_TRUE(clip);
  // 1.01 s at 30 fps is 30.3 frames, rounded up to 31.
  EXPECT_EQ(clip->frameCount(), 31);  // a partial last frame still shows
  // Times outside the clip are held to its first and last frame, here 0 and 30.
  EXPECT_EQ(clip->FrameAt(-1.0), 0);
  EXPECT_EQ(clip->FrameAt(0.5), 15);
  EXPECT_EQ(clip->FrameAt(5.0), 30);
}

}  // namespace
}  // namespace sprigel::engine
