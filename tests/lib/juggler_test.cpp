/*
 * Drives the tween runner frame by frame with a fixed time step and checks what reaches the target
 * and which callbacks run. The fixture creates the shared Juggler, opens a starting frame and
 * shuts the runner down afterwards, so no tween leaks into the next test. A test starts tweens on
 * a FakeTweenTarget, calls Frame as often as needed, then reads the fake's fields, the callback
 * counters and the list of active tweens.
 */
#include "lib/juggler.hpp"

#include "lib/fake_tween_target.hpp"
#include "lib/tweens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace sprigel {
namespace {

using testing::FakeTweenTarget;
constexpr auto kX = TweenProperty::localPositionX;

class JugglerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Creates the runner up front; after a Shutdown, TweenTo and DelayCall return null until
    // Instance has been called again.
    Juggler::Instance();
    // The frame in which the tweens below are started.
    Juggler::Instance().BeginFrame(kDt, kDt);
  }
  void TearDown() override { Juggler::Shutdown(); }

  // One whole frame; returns its number counted from the starting frame 0.
  int Frame(float scaled = kDt, float unscaled = kDt) {
    // Counted before advancing, so a callback that runs inside Advance reads the number of the
    // current frame.
    ++frame_;
    Juggler::Instance().Advance(scaled, unscaled);
    return frame_;
  }

  // A tween of 0.1 s therefore spans two frames, and one of 0.2 s spans four.
  static constexpr float kDt = 0.05f;
  std::shared_ptr<FakeTweenTarget> target_ = std::make_shared<FakeTweenTarget>();
  int frame_ = 0;
};

struct Counts {
  int start = 0, repeat = 0, complete = 0, end = 0;
};

// Replaces the three callbacks of the given settings. They hold a reference to the counters, so
// the Counts object must outlive the tween's last callback.
Tween Counted(Counts& c, Tween t) {
  t.onStart = [&c] { ++c.start; };
  t.onRepeat = [&c] { ++c.repeat; };
  t.onComplete = [&c] { ++c.complete; };
  return t;
}

// No frame is advanced here: the values, both callbacks and the removal from the active list must
// be done when TweenTo returns.
TEST_F(JugglerTest, ZeroTimeTweenFinishesInsideTheStartingCall) {
  Counts c;
  auto tween = Juggler::TweenTo(
      target_, 0.f, Counted(c, {.localPositionX = 3.f, .trLocalScaleVector = TweenVector3{2, 2, 2}}));
  ASSERT_TRUE(tween);
  EXPECT_EQ(target_->Get(kX), 3.f);
  EXPECT_EQ(target_->localScale, (TweenVector3{2, 2, 2}));
  EXPECT_EQ(c.start, 1);
  EXPECT_EQ(c.complete, 1);
  EXPECT_TRUE(Juggler::tweensActivos().empty());
}

TEST_F(JugglerTest, RepeatCountDecidesTheCycles) {
  const struct {
    std::optional<int> repeatCount;
    int repeats;
    int completes;
  } cases[] = {{std::nullopt, 0, 1}, {3, 2, 1}, {-2, 0, 1}};
  for (const auto& tc : cases) {
    Counts c;
    auto tween =
        Juggler::TweenTo(target_, 0.1f, Counted(c, {.repeatCount = tc.repeatCount, .localPositionX = 1.f}));
    // 40 frames are 2 s, well beyond the 0.3 s of the longest case, so the tween is gone before
    // the counters it refers to go out of scope.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.repeat, tc.repeats) << tc.repeatCount.value_or(1);
    EXPECT_EQ(c.complete, tc.completes);
    EXPECT_TRUE(Juggler::tweensActivos().empty());
    // The next case must start from 0 again; otherwise it would tween from 1 to 1.
    target_->SetFloat(kX, 0.f);
  }
}

TEST_F(JugglerTest, EndlessTweenRunsUntilCancelledAndStopsWhereItStands) {
  Counts c;
  // A repeat count of 0 means no end, unlike a missing count, which means one cycle.
  auto tween = Juggler::TweenTo(target_, 0.1f, Counted(c, {.repeatCount = 0, .localPositionX = 1.f}));
  for (int i = 0; i < 41; ++i) Frame();
  // 41 frames hold about twenty cycles of two frames; the lower bound leaves room for cycles that
  // take longer.
  EXPECT_GE(c.repeat, 10);
  EXPECT_EQ(c.complete, 0);
  ASSERT_EQ(Juggler::tweensActivos().size(), 1u);
  const float where = target_->Get(kX);
  const int repeats = c.repeat;
  Juggler::CancelTween(tween);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(target_->Get(kX), where);
  EXPECT_EQ(c.repeat, repeats);
  EXPECT_TRUE(Juggler::tweensActivos().empty());
}

TEST_F(JugglerTest, BackAndForthGoesToTheTargetAndBack) {
  Counts c;
  float highest = 0.f;
  // Starts at a value the tween cannot produce, so reading 0 later proves that onComplete ran.
  float atComplete = -1.f;
  auto settings = Counted(c, {.repeatCount = 2, .reverse = true, .localPositionX = 1.f});
  // Replaces the counting callback set by Counted, so c.complete stays 0 in this test.
  settings.onComplete = [&] { atComplete = target_->Get(kX); };
  auto tween = Juggler::TweenTo(target_, 0.2f, settings);
  for (int i = 0; i < 30; ++i) {
    Frame();
    highest = std::max(highest, target_->Get(kX));
  }
  EXPECT_EQ(highest, 1.f);
  EXPECT_EQ(atComplete, 0.f);
  EXPECT_EQ(c.repeat, 1);
  // The tween now holds the start value as its target.
  EXPECT_EQ(tween->localPositionX, 0.f);
}

TEST_F(JugglerTest, RepeatDelayIsWaitedAsTheCycleCountAndDirectionSay) {
  // Cycles of two frames, a repeat delay of two frames: the frame of onComplete shows every wait.
  const struct {
    // Worked through in frames: forward twice is 2 * (2 + 2) = 8, out and back with one wait is 2
    // + 2 + 2 = 6, and three alternating cycles are 3 * (2 + 2) = 12.
    int repeatCount;
    bool reverse;
    int completeFrame;
  } cases[] = {
      {2, false, 8},  // before each cycle
      {2, true, 6},   // even back-and-forth: before the first cycle only
      {3, true, 12},  // odd back-and-forth: before every cycle
  };
  for (const auto& tc : cases) {
    // Stays negative until onComplete runs; the loop also gives up at frame 50, so a tween that
    // never completes fails the check instead of hanging.
    int completedAt = -1;
    Juggler::TweenTo(target_, 0.1f,
                     {.repeatDelay = 0.1f,
                      .repeatCount = tc.repeatCount,
                      .reverse = tc.reverse,
                      .localPositionX = 1.f,
                      .onComplete = [&] { completedAt = frame_; }});
    while (completedAt < 0 && frame_ < 50) Frame();
    EXPECT_EQ(completedAt, tc.completeFrame) << tc.repeatCount << (tc.reverse ? " back and forth" : "");
    // The expected frames count from the start of each case.
    frame_ = 0;
    target_->SetFloat(kX, 0.f);
  }
}

// At half time BackOut is 1.0876975, which applied plainly would give a scale of about 1.0544,
// above the 1.05 target. The first part requires that the scale neither passes the target nor
// moves back. BackIn is still allowed its swing the other way: at half time it is -0.0876975, so
// going from 1 to 0.9 passes through about 1.0088.
TEST_F(JugglerTest, ApproachPropertiesStopAtTheTargetWhileBackInMovesAwayFirst) {
  auto tween = Juggler::TweenTo(
      target_, 0.3f, {.ease = Ease::BackOut, .trLocalScaleVector = TweenVector3{1.05f, 1.05f, 1.05f}});
  float last = 1.f;
  for (int i = 0; i < 10; ++i) {
    Frame();
    EXPECT_GE(target_->localScale.x, last);
    EXPECT_LE(target_->localScale.x, 1.05f);
    last = target_->localScale.x;
  }
  EXPECT_EQ(target_->localScale, (TweenVector3{1.05f, 1.05f, 1.05f}));

  // Ten frames have outlasted the six of the first tween, so nothing else writes the scale from
  // here on.
  target_->localScale = {1.f, 1.f, 1.f};
  float highest = 1.f;
  Juggler::TweenTo(target_, 0.3f,
                   {.ease = Ease::BackIn, .trLocalScaleVector = TweenVector3{0.9f, 0.9f, 0.9f}});
  for (int i = 0; i < 10; ++i) {
    Frame();
    highest = std::max(highest, target_->localScale.x);
  }
  EXPECT_GT(highest, 1.f);
  EXPECT_EQ(target_->localScale, (TweenVector3{0.9f, 0.9f, 0.9f}));
}

TEST_F(JugglerTest, PlainRotationAndColourWritesFollowTheirRules) {
  const float s = 0.70710678f;
  Juggler::TweenTo(target_, 0.2f,
                   {.ease = Ease::BackIn,
                    .spriteRendererColor = TweenColor{0.f, 0.f, 0.f, 1.f},
                    .positionY = 2.f,
                    .trLocalRotationQuaternion = TweenQuaternion{0.f, 0.f, s, s}});
  // The y position goes from 0 to 2, so BackIn at half time puts it near -0.175.
  float lowestY = 0.f;
  float lowestRed = 1.f, highestRed = 0.f;
  for (int i = 0; i < 6; ++i) {
    Frame();
    lowestY = std::min(lowestY, target_->Get(TweenProperty::positionY));
    lowestRed = std::min(lowestRed, target_->sprite.r);
    highestRed = std::max(highestRed, target_->sprite.r);
  }
  EXPECT_LT(lowestY, 0.f);     // plain values overshoot with the curve
  EXPECT_LE(highestRed, 1.f);  // colours clamp the curve to 0..1
  EXPECT_EQ(target_->Get(TweenProperty::positionY), 2.f);
  EXPECT_EQ(target_->sprite, (TweenColor{0.f, 0.f, 0.f, 1.f}));
  // Exact comparison: the last write must be the target itself, not an interpolated value close to
  // it.
  EXPECT_EQ(target_->localRotation, (TweenQuaternion{0.f, 0.f, s, s}));
}

// A quaternion stores the sine and cosine of half the angle. Half of 90 degrees is 45, so z and w
// become the sine and cosine of 22.5 degrees, or pi / 8: about 0.3827 and 0.9239. Averaging the
// components without normalising would give 0.3536 and 0.8536.
TEST_F(JugglerTest, HalfwayRotationIsHalfTheAngle) {
  const float s = 0.70710678f;  // 90 degrees about z
  Juggler::TweenTo(target_, 0.1f, {.trRotationQuaternion = TweenQuaternion{0.f, 0.f, s, s}});
  Frame();  // e = 0.5 written
  EXPECT_NEAR(target_->rotation.z, std::sin(3.14159265f / 8.f), 1e-5f);
  EXPECT_NEAR(target_->rotation.w, std::cos(3.14159265f / 8.f), 1e-5f);
}

TEST_F(JugglerTest, DelayAndTimeScaleDecideWhenTimeCounts) {
  Counts scaled, unscaled;
  Juggler::TweenTo(target_, 0.1f,
                   Counted(scaled, {.timeScaled = true, .delay = 0.1f, .localPositionX = 1.f}));
  // Both tweens animate the same property, so they need separate targets to be read apart.
  auto other = std::make_shared<FakeTweenTarget>();
  Juggler::TweenTo(other, 0.1f, Counted(unscaled, {.delay = 0.1f, .localPositionX = 1.f}));
  EXPECT_EQ(scaled.start, 0);
  // Scaled time stands still while 0.5 s of unscaled time pass, more than the 0.2 s of delay and
  // duration together.
  for (int i = 0; i < 10; ++i) Frame(0.f, kDt);  // the game is paused
  EXPECT_EQ(scaled.start, 0);
  EXPECT_EQ(unscaled.complete, 1);
  EXPECT_EQ(other->Get(kX), 1.f);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(scaled.complete, 1);
}

TEST_F(JugglerTest, DestroyedTargetEndsWithoutCompleting) {
  Counts c;
  bool ended = false;
  auto settings = Counted(c, {.localPositionX = 1.f});
  Juggler::TweenTo(target_, 0.5f, settings);
  Frame();
  target_->alive = false;
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(c.complete, 0);
  EXPECT_TRUE(Juggler::tweensActivos().empty());

  // Gone before it starts: only onEnd runs.
  auto tween = std::make_shared<Tween>(Counted(c, {.target = target_, .time = 0.1f, .localPositionX = 1.f}));
  // A runner of its own, so that RunningCount covers this tween alone.
  auto runner = TweenRunner::Create();
  tween->onEnd = [&](const TweenPtr&) { ended = true; };
  Tweens::TweenTo(*runner, tween);
  EXPECT_TRUE(ended);
  // The one start belongs to the first tween; the second shares the counters and must not add to
  // them.
  EXPECT_EQ(c.start, 1);
  EXPECT_EQ(runner->RunningCount(), 0u);
}

TEST_F(JugglerTest, MissingPartsAreLeftAlone) {
  target_->missing = {TweenProperty::alpha};
  // 0.5 differs from both the array's default and the tween's target of 0, so an unwanted write
  // would show.
  target_->SetFloat(TweenProperty::alpha, 0.5f);
  Juggler::TweenTo(target_, 0.f, {.alpha = 0.f, .localPositionX = 1.f});
  EXPECT_EQ(target_->Get(TweenProperty::alpha), 0.5f);
  EXPECT_EQ(target_->Get(kX), 1.f);
}

TEST_F(JugglerTest, CancelTweensOfOneObjectLeavesOthersAndDelayedCalls) {
  auto other = std::make_shared<FakeTweenTarget>();
  Counts mine, theirs;
  bool called = false;
  Juggler::TweenTo(target_, 0.2f, Counted(mine, {.localPositionX = 1.f}));
  Juggler::TweenTo(target_, 0.2f, Counted(mine, {.localScaleX = 2.f}));
  Juggler::TweenTo(other, 0.2f, Counted(theirs, {.localPositionX = 1.f}));
  auto delayed = Juggler::DelayCall([&] { called = true; }, 0.2f);
  EXPECT_EQ(Juggler::tweensActivos().size(), 3u);  // delayed calls are not listed
  Frame();
  // Both tweens of this target go at once, while the other target's tween stays listed.
  Juggler::CancelTweens(*target_);
  EXPECT_EQ(Juggler::tweensActivos().size(), 1u);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(mine.complete, 0);
  EXPECT_EQ(theirs.complete, 1);
  EXPECT_TRUE(called);

  // Only the handle stops a delayed call; CancelAllTweens leaves it alone.
  called = false;
  delayed = Juggler::DelayCall([&] { called = true; }, 0.2f);
  Juggler::CancelAllTweens();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(called);
  called = false;
  delayed = Juggler::DelayCall([&] { called = true; }, 0.2f);
  Juggler::CancelTween(delayed);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(called);
}

// The first frame after the start brings 0.05 of 0.2 s, which is 0.25 on the default, linear
// curve.
TEST_F(JugglerTest, ATweenStartedDuringAFrameWaitsForTheNext) {
  Juggler::TweenTo(target_, 0.2f, {.localPositionX = 1.f});
  // Started at frame 0: e = 0 written; the runner's update of the same frame leaves it.
  Juggler::Instance().Update();
  EXPECT_EQ(target_->Get(kX), 0.f);
  Frame();
  EXPECT_FLOAT_EQ(target_->Get(kX), 0.25f);
}

TEST_F(JugglerTest, NothingRunsOnceTheRunnerIsShutDown) {
  Juggler::Shutdown();
  EXPECT_FALSE(Juggler::Alive());
  // Even a zero-time tween, which would otherwise finish inside the call, writes nothing without a
  // runner.
  EXPECT_EQ(Juggler::TweenTo(target_, 0.f, {.localPositionX = 1.f}), nullptr);
  EXPECT_EQ(Juggler::DelayCall([] {}, 0.f), nullptr);
  EXPECT_EQ(target_->Get(kX), 0.f);
  Juggler::CancelAllTweens();
  Juggler::Instance();
  EXPECT_TRUE(Juggler::Alive());
}

}  // namespace
}  // namespace sprigel
