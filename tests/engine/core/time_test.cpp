/*
 * Checks the engine's clocks, fixed steps and scheduler by feeding the loop chosen frame lengths,
 * so no test waits on a real clock. Each frame moves scaled and unscaled time on, and fixed
 * updates run for each 0.02 s of scaled time. The scheduler tests turn delays into frame counts:
 * at 0.02 s a frame, 0.1 s is five frames. Calls on scaled time stand still at time scale 0, while
 * unscaled ones go on.
 */
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

struct FixedCounter : Component {
  int fixed = 0;
  int updates = 0;
  float fixedDelta = 0.0f;
  void FixedUpdate() override {
    ++fixed;
    // Inside FixedUpdate, deltaTime is expected to give the fixed step, not the length of the
    // frame.
    fixedDelta = time().deltaTime();
  }
  void Update() override { ++updates; }
};

struct Engine {
  EngineContext context;
  EngineLoop loop{context};
  Time& time() { return context.time(); }
  void Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) loop.Step(seconds, false);
  }
};

TEST(Time, FixedUpdateRunsAtFiftyHertzWhateverTheFrameRate) {
  struct Case {
    double frameSeconds;
    int frames;
    int expectedFixed;
  };
  // One second of frames at 60, 50, 144 and 30 Hz, and a 7 ms frame pattern.
  for (const Case c : {Case{1.0 / 60, 60, 50}, Case{0.02, 50, 50}, Case{1.0 / 144, 144, 50},
                       Case{1.0 / 30, 30, 50}, Case{0.007, 300, 105}}) {
    // A fresh engine for each case, so that no time left over from one frame rate carries into the
    // next. The last case covers 300 * 0.007 = 2.1 s, which is 105 steps.
    Engine e;
    auto& counter = e.context.CreateGameObject("c").AddComponent<FixedCounter>();
    e.Frames(c.frames, c.frameSeconds);
    EXPECT_EQ(counter.fixed, c.expectedFixed) << "frame of " << c.frameSeconds << " s";
    EXPECT_EQ(counter.updates, c.frames);
    EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
  }
}

TEST(Time, TimeScaleScalesGameTimeAndZeroPausesIt) {
  Engine e;
  auto& counter = e.context.CreateGameObject("c").AddComponent<FixedCounter>();
  e.time().SetTimeScale(0.5f);
  // One real second at half speed is 0.5 s of game time, and so 25 fixed steps instead of 50.
  e.Frames(50, 0.02);
  EXPECT_NEAR(e.time().time(), 0.5, 1e-6);
  EXPECT_NEAR(e.time().unscaledTime(), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(e.time().deltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(e.time().unscaledDeltaTime(), 0.02f);
  EXPECT_EQ(counter.fixed, 25);

  e.time().SetTimeScale(0.0f);
  e.Frames(50, 0.02);
  EXPECT_NEAR(e.time().time(), 0.5, 1e-6);
  EXPECT_FLOAT_EQ(e.time().deltaTime(), 0.0f);
  EXPECT_EQ(counter.fixed, 25) << "no fixed steps while paused";
  EXPECT_EQ(counter.updates, 100) << "Update still runs while paused";
  EXPECT_EQ(e.time().frameCount(), 100);
  e.time().SetTimeScale(-3.0f);
  // A negative scale is raised to 0, so time cannot run backwards.
  EXPECT_FLOAT_EQ(e.time().timeScale(), 0.0f);
}

TEST(Time, AStallIsClampedButRealTimeStillCounts) {
  Engine e;
  auto& counter = e.context.CreateGameObject("c").AddComponent<FixedCounter>();
  e.Frames(1, 0.02);
  e.Frames(1, 5.0);  // the machine slept
  EXPECT_FLOAT_EQ(e.time().deltaTime(), e.time().maximumDeltaTime());
  EXPECT_FLOAT_EQ(e.time().unscaledDeltaTime(), e.time().maximumDeltaTime());
  EXPECT_NEAR(e.time().time(), 0.02 + e.time().maximumDeltaTime(), 1e-6);
  // Only realtimeSinceStartup keeps the full length of the stall: 0.02 + 5.0 s.
  EXPECT_NEAR(e.time().realtimeSinceStartup(), 5.02, 1e-9);
  EXPECT_EQ(counter.fixed, 1 + 5) << "a clamped 0.1 s frame owes five fixed steps, not 250";
}

TEST(Scheduler, ScaledCallsWaitWhileTimeScaleIsZeroAndRealTimeCallsDoNot) {
  Engine e;
  int scaled = 0;
  int real = 0;
  e.context.scheduler().Invoke(0.5f, [&] { ++scaled; });
  e.context.scheduler().Invoke(
      0.5f, [&] { ++real; }, TimeMode::Unscaled);
  e.time().SetTimeScale(0.0f);
  // These frames cover 1.2 s of real time, well past the delay, but no scaled time at all.
  e.Frames(60, 0.02);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  e.time().SetTimeScale(1.0f);
  // 24 frames make 0.48 s, just under the 0.5 s delay, and the next frame completes it.
  e.Frames(24, 0.02);
  EXPECT_EQ(scaled, 0);
  e.Frames(1, 0.02);
  EXPECT_EQ(scaled, 1);
  e.Frames(60, 0.02);
  EXPECT_EQ(scaled, 1) << "once only";
  EXPECT_EQ(real, 1);
}

TEST(Scheduler, DelayCountsFromTheFrameItWasAskedIn) {
  struct Asker : Component {
    int calls = 0;
    std::int64_t calledAt = 0;
    bool asked = false;
    void Update() override {
      if (time().frameCount() == 10 && !asked) {
        asked = true;
        engine().scheduler().Invoke(0.1f, [this] {
          ++calls;
          calledAt = time().frameCount();
        });
      }
    }
  };
  Engine e;
  auto& asker = e.context.CreateGameObject("a").AddComponent<Asker>();
  e.Frames(30, 0.02);
  EXPECT_EQ(asker.calls, 1);
  // Asked in frame 10 with a delay of 0.1 s, or five frames, the call is due in frame 15.
  EXPECT_EQ(asker.calledAt, 15);
}

TEST(Scheduler, RepeatingCallsRoutinesCancellationAndOwners) {
  Engine e;
  int ticks = 0;
  const CallId repeating = e.context.scheduler().InvokeRepeating(0.1f, 0.1f, [&] { ++ticks; });
  e.Frames(25, 0.02);  // 0.5 s: at 0.1, 0.2, 0.3, 0.4, 0.5
  EXPECT_EQ(ticks, 5);
  // Cancel returns true because a repeating call stays pending after it has fired.
  EXPECT_TRUE(e.context.scheduler().Cancel(repeating));
  EXPECT_FALSE(e.context.scheduler().IsPending(repeating));
  e.Frames(25, 0.02);
  EXPECT_EQ(ticks, 5);

  // A routine: three steps 0.2 s apart on real time, going on while paused.
  std::vector<std::int64_t> steps;
  e.context.scheduler().StartRoutine(
      [&]() {
        steps.push_back(e.time().frameCount());
        // The size already includes the step just recorded, so the third run returns Done and the
        // routine ends.
        return steps.size() < 3 ? RoutineWait::Seconds(0.2f) : RoutineWait::Done();
      },
      TimeMode::Unscaled);
  e.time().SetTimeScale(0.0f);
  const std::int64_t start = e.time().frameCount();
  e.Frames(40, 0.02);
  ASSERT_EQ(steps.size(), 3u);
  // The first step runs in the frame after the request, and each wait of 0.2 s then takes ten
  // frames.
  EXPECT_EQ(steps[0], start + 1);
  EXPECT_EQ(steps[1], start + 11);
  EXPECT_EQ(steps[2], start + 21);

  // Calls owned by an object die with it.
  e.time().SetTimeScale(1.0f);
  int owned = 0;
  GameObject& owner = e.context.CreateGameObject("owner");
  e.context.scheduler().Invoke(
      0.1f, [&] { ++owned; }, TimeMode::Scaled, Handle<Tracked>(&owner));
  // The owner goes at the end of the first of these frames, before the call is due at 0.1 s. The
  // frames then run to 0.2 s to show that it never fires.
  e.context.Destroy(owner);
  e.Frames(10, 0.02);
  EXPECT_EQ(owned, 0);
  // Zero shows that the owned call was removed, not just skipped, and that the finished routine
  // left nothing behind.
  EXPECT_EQ(e.context.scheduler().pendingCount(), 0u);
}

}  // namespace
}  // namespace sprigel::engine
