/*
 * Drives single tweens through the manager and checks their values, callbacks, lifetime and time
 * modes. A tween reads its start through a getter when it begins, writes each step through a
 * setter, and is steered through a handle that may outlive it. Tests move time forward by calling
 * `Update` with a scaled and a real step, mostly through `Frames`. Linear easing is used wherever
 * a value in mid-flight is checked, so the expected numbers are plain proportions of the elapsed
 * time.
 */
#include "engine/tween/tween_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprigel::engine {
namespace {

// A value the tweens drive through a getter and a setter, and a log of what happened.
struct Fixture : ::testing::Test {
  TweenManager tweens;
  float value = 0.0f;
  std::vector<std::string> log;

  // Creating the tween does not move `value`; a test may still chain delays, loops or callbacks
  // before the first frame.
  TweenHandle ToValue(float to, float duration) {
    return tweens.To([this] { return value; }, [this](float v) { value = v; }, to, duration)
        .SetEase(Ease::Linear);
  }
  // `n` frames of `dt` seconds, scaled and real alike unless told.
  void Frames(int n, float dt, float scaled = -1.0f) {
    // A negative `scaled` stands for "same as dt", which leaves zero free to mean a paused game.
    for (int i = 0; i < n; ++i) tweens.Update(scaled < 0.0f ? dt : scaled, dt);
  }
};

using Tweens = Fixture;

TEST_F(Tweens, ValueMovesFromItsStartToItsEndAndCompletesOnce) {
  value = 2.0f;
  int completed = 0;
  int updates = 0;
  TweenHandle t = ToValue(10.0f, 1.0f).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(value, 4.0f);  // the start is read when the tween starts
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 8.0f);
  EXPECT_TRUE(t.IsActive());
  Frames(3, 0.25f);  // past the end: exactly the end value
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
  // Three updates before the end plus the one that reaches it. The two frames after that find no
  // tween to run.
  EXPECT_EQ(updates, 4);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Tweens, DelayAndFromValue) {
  value = 5.0f;
  // The value given to From is not written while the delay lasts, so `value` keeps its 5 until
  // then. After 0.75 s the tween has run 0.25 s from 0 towards 1.
  ToValue(1.0f, 1.0f).SetDelay(0.5f).From(0.0f);
  Frames(1, 0.25f);
  EXPECT_EQ(value, 5.0f);  // still waiting
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(Tweens, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> expected;  // after each 0.5 s from 0 towards 10 over 1 s
  };
  // A restart shows the start of the next pass at the boundary: at 1.0 s the value is 0, not 10.
  // The last pass has no successor and stays on its end. With Yoyo an even number of passes ends
  // at the start and an odd number at the target; -1 loops without end.
  const Case cases[] = {
      {LoopType::Restart, 2, {5.0f, 0.0f, 5.0f, 10.0f, 10.0f}},
      {LoopType::Yoyo, 2, {5.0f, 10.0f, 5.0f, 0.0f, 0.0f}},
      {LoopType::Yoyo, 3, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f, 10.0f}},
      {LoopType::Yoyo, -1, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f, 5.0f, 0.0f, 5.0f}},
  };
  for (const Case& c : cases) {
    // Type and loop count go into one number, so a failure tells which row it came from.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.loops);
    value = 0.0f;
    int completed = 0;
    TweenHandle t = ToValue(10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    for (float want : c.expected) {
      Frames(1, 0.5f);
      EXPECT_NEAR(value, want, 1e-4f);
    }
    EXPECT_EQ(completed, c.loops < 0 ? 0 : 1);
    EXPECT_EQ(t.IsActive(), c.loops < 0);
    // The endless row is still active here and would go on writing `value` if another row
    // followed.
    tweens.KillAll();
  }
}

TEST_F(Tweens, CompletingAnEndlessTweenEndsAtItsTargetWithItsCallback) {
  int completed = 0;
  TweenHandle t = ToValue(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Frames(3, 0.5f);
  EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
  // At 1.5 s the tween is halfway back, at 5. An endless tween has no last pass to take an end
  // from, so completing it lands on the target.
  t.Complete();
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  t.Complete();  // a finished tween ignores further calls
  t.SetDelay(3.0f).OnComplete([&] { completed += 10; });
  // A callback added after the end is dropped; had it run, the count would be 11.
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, ScaledTimeWaitsWhileTheTimeScaleIsZeroAndRealTimeDoesNot) {
  std::vector<std::string> fired;
  tweens.DelayedCall(0.5f, [&] { fired.push_back("scaled"); });
  tweens.DelayedCall(0.5f, [&] { fired.push_back("real"); }).SetTimeMode(TimeMode::Unscaled);
  ToValue(1.0f, 1.0f);
  // Each step carries 0 s of game time and 0.1 s of real time, so the unscaled call alone gets
  // past its 0.5 s.
  Frames(20, 0.1f, 0.0f);  // two seconds of pause
  EXPECT_EQ(fired, std::vector<std::string>{"real"});
  EXPECT_EQ(value, 0.0f);
  Frames(5, 0.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"real", "scaled"}));
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Tweens, KillByTargetStopsOnlyThatTargetsTweensWithoutCallbacks) {
  int a = 0;
  int b = 0;
  float other = 0.0f;
  int completed = 0;
  // The target is a key compared by address; the ints themselves are not animated.
  ToValue(10.0f, 1.0f).SetTarget(&a).OnComplete([&] { ++completed; });
  tweens.DelayedCall(0.5f, [&] { ++completed; }).SetTarget(&a);
  tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&b);
  Frames(1, 0.25f);
  EXPECT_TRUE(tweens.IsTweening(a));
  EXPECT_EQ(tweens.Kill(a), 2);
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(b));
  const float frozen = value;
  Frames(8, 0.25f);
  EXPECT_EQ(value, frozen);
  EXPECT_EQ(completed, 0);
  // The tween on b had 2.25 s for its 1 s run, so it finished undisturbed by the kill.
  EXPECT_EQ(other, 1.0f);
}

TEST_F(Tweens, KillWithCompleteJumpsToTheEndAndRunsCallbacks) {
  int target = 0;
  std::vector<std::string> fired;
  ToValue(10.0f, 1.0f).SetTarget(&target).OnComplete([&] { fired.push_back("tween"); });
  // Three seconds are far beyond the single 0.25 s frame, so this call can run only because it is
  // completed early.
  tweens.DelayedCall(3.0f, [&] { fired.push_back("call"); }).SetTarget(&target);
  Frames(1, 0.25f);
  EXPECT_EQ(tweens.Complete(target), 2);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"tween", "call"}));
  // Completed tweens no longer count as live, so nothing is left to kill.
  EXPECT_EQ(tweens.KillAll(), 0);
}

TEST_F(Tweens, CallbacksMayKillAndStartTweensWhileTheyRun) {
  // Declared before the tween because the callback refers to it. The handle is assigned by the
  // time the first update runs the callback.
  TweenHandle self;
  int updates = 0;
  self = ToValue(10.0f, 1.0f).OnUpdate([&] {
    ++updates;
    self.Kill();
  });
  float second = 0.0f;
  TweenHandle started;
  tweens.DelayedCall(0.1f, [&] {
    // The closure goes on using its captures after this line, so killing the running call must not
    // destroy them before it returns.
    tweens.KillAll();  // the running call itself among them
    // A tween started from a callback first moves on the next update.
    started =
        tweens.To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  });
  Frames(1, 0.25f);
  // The count is 1 because the older tween is updated before the delayed call kills everything. In
  // the other order it would be 0.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(second, 0.0f);
  EXPECT_FALSE(self.IsActive());
  EXPECT_TRUE(started.IsActive());
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(second, 0.25f);
  EXPECT_EQ(updates, 1);
}

TEST_F(Tweens, HandlesOfFreedTweensStayDeadWhenTheirSlotIsReused) {
  // With room for one tween, the second has to take the place the first leaves behind.
  TweenManager small(1);
  float x = 0.0f;
  TweenHandle first = small.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f);
  small.Update(0.2f, 0.2f);
  TweenHandle second = small.To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 1.0f);
  EXPECT_FALSE(first.IsActive());
  // The old handle no longer matches the reused slot, so the kill does nothing to the new tween.
  first.Kill();
  EXPECT_TRUE(second.IsActive());
  EXPECT_NE(first.id(), second.id());
  // The pool grows past its first size.
  for (int i = 0; i < 10; ++i) small.DelayedCall(1.0f, [] {});
  EXPECT_EQ(small.ActiveCount(), 11);
}

}  // namespace
}  // namespace sprigel::engine
