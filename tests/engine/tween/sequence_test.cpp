/*
 * Checks how a tween sequence lays callbacks, pauses and child tweens on one timeline. Each test
 * builds a sequence through its handle, then steps the manager by hand with `Frames`, so time is a
 * plain sum of frame lengths and no clock is involved. Callbacks made by `Note` append to a shared
 * log together with the frame counter, which lets a test check both order and moment. The sequence
 * must be built before the first `Frames` call, because it is closed to new items once it has
 * started.
 */
#include "engine/tween/tween_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprigel::engine {
namespace {

struct Sequences : ::testing::Test {
  TweenManager tweens;
  std::vector<std::pair<std::string, int>> log;  // what happened, at which frame
  int frame = 0;

  // A negative `scaled` means game time runs with real time. Zero is a real value, not a default:
  // it passes no game time while `dt` of real time still goes by. The counter goes up before the
  // update, so a callback in the first update is logged as frame 1.
  void Frames(int n, float dt = 0.1f, float scaled = -1.0f) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      tweens.Update(scaled < 0.0f ? dt : scaled, dt);
    }
  }
  // The closure copies the text but reads `frame` when it runs, so the log holds the frame of the
  // call and not of the setup.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.emplace_back(what, frame); };
  }
};

TEST_F(Sequences, WarningSignBlinksWithIntervalsAndFreezesWhilePaused) {
  // show; 0.7 s hide; 0.5 s show; 0.7 s hide; 0.5 s show; 0.7 s hide; 0.5 s clear
  SequenceHandle seq = tweens.Sequence();
  seq.AppendCallback(Note("show"))
      .AppendInterval(0.7f)
      .AppendCallback(Note("hide"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("show"))
      .AppendInterval(0.7f)
      .AppendCallback(Note("hide"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("show"))
      .AppendInterval(0.7f)
      .AppendCallback(Note("hide"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("clear"));
  EXPECT_NEAR(seq.Duration(), 3.6f, 1e-5f);
  Frames(10);              // 1.0 s
  // The pause falls 0.3 s into the second interval. The next "show" is due at 1.2 s of game time:
  // 10 frames, 30 paused ones and 2 more make frame 42.
  Frames(30, 0.1f, 0.0f);  // paused: nothing moves
  Frames(30);              // 4.0 s of game time
  const std::vector<std::pair<std::string, int>> expected = {
      {"show", 1}, {"hide", 7}, {"show", 42}, {"hide", 49}, {"show", 54}, {"hide", 61}, {"clear", 66}};
  ASSERT_EQ(log.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log[i].first, expected[i].first) << i;
    // Adding 0.1f over and over can land just below or above a boundary, so a callback may come
    // one frame early or late.
    EXPECT_NEAR(log[i].second, expected[i].second, 1) << i;
  }
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  // The getter and setter refer to the caller's float, which must outlive the tween.
  auto tween = [this](float& v, float to, float d) {
    return tweens.To([&v] { return v; }, [&v](float x) { v = x; }, to, d).SetEase(Ease::Linear);
  };
  SequenceHandle seq = tweens.Sequence();
  // On the timeline a runs 0 to 1.0 s, the gap lasts until 1.5 s, and b runs 1.5 to 2.5 s. Join
  // starts c together with b, so c ends at 2.0 s and adds nothing to the length. The inserted
  // callback sits at its absolute time, 0.25 s, whatever was appended before it.
  seq.Append(tween(a, 1.0f, 1.0f).OnComplete(Note("a")))
      .AppendInterval(0.5f)
      .Append(tween(b, 2.0f, 1.0f).OnComplete(Note("b")))
      .Join(tween(c, 4.0f, 0.5f))
      .InsertCallback(0.25f, Note("quarter"));
  seq.OnComplete(Note("sequence"));
  EXPECT_NEAR(seq.Duration(), 2.5f, 1e-5f);
  Frames(5);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 0.0f);
  Frames(13);  // 1.8 s
  EXPECT_EQ(a, 1.0f);
  // At 1.8 s b and c have both run 0.3 s: b is 2 * 0.3 = 0.6 and c is 4 * 0.3 / 0.5 = 2.4.
  EXPECT_NEAR(b, 0.6f, 1e-4f);
  EXPECT_NEAR(c, 2.4f, 1e-4f);  // joined b at 1.5 s
  Frames(10);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 4.0f);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].first, "quarter");
  EXPECT_EQ(log[1].first, "a");
  EXPECT_EQ(log[2].first, "b");
  // The last child ends at the same moment as the sequence, and its own callback comes first.
  EXPECT_EQ(log[3].first, "sequence");
}

TEST_F(Sequences, RestartLoopsRewindTheChildrenAndRunCallbacksEveryPass) {
  float v = 3.0f;
  SequenceHandle seq = tweens.Sequence();
  seq.Append(tweens.To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f).SetEase(Ease::Linear))
      .AppendCallback(Note("end of pass"));
  seq.SetLoops(3, LoopType::Restart);
  Frames(5);
  EXPECT_NEAR(v, 4.0f, 1e-4f);
  Frames(7);  // 1.2 s: the second pass started again from 3
  // The pass begins from the 3 read at the first start, giving 3 + 2 * 0.2 = 3.4. Reading the
  // start again would find 5 and leave the value there.
  EXPECT_NEAR(v, 3.4f, 1e-4f);
  Frames(20);
  EXPECT_EQ(v, 5.0f);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(Sequences, YoyoSequencePlaysBackwardsWithoutRunningCallbacks) {
  float v = 0.0f;
  SequenceHandle seq = tweens.Sequence();
  seq.Append(tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear))
      .AppendCallback(Note("forward end"));
  seq.SetLoops(2, LoopType::Yoyo);
  Frames(15);
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  Frames(10);
  EXPECT_EQ(v, 0.0f);
  // The callback at 1.0 s runs on the way forward; the backward pass crosses the same point
  // silently.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Sequences, KillingASequenceKillsItsChildrenAndCompletingRunsWhatIsLeft) {
  float v = 0.0f;
  TweenHandle child = tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  SequenceHandle first = tweens.Sequence();
  first.Append(child).AppendCallback(Note("never"));
  Frames(2);
  // A killed sequence drops its pending callbacks too, so "never" stays out of the log.
  first.Kill();
  EXPECT_FALSE(child.IsActive());
  const float frozen = v;
  Frames(20);
  EXPECT_EQ(v, frozen);
  EXPECT_TRUE(log.empty());

  SequenceHandle second = tweens.Sequence();
  second.AppendInterval(1.0f).AppendCallback(Note("later")).AppendInterval(1.0f).AppendCallback(Note("last"));
  int target = 0;
  second.SetTarget(&target);
  Frames(2);
  // The count is of matching sequences, not of the callbacks run. Only 0.2 s have passed, so both
  // "later" and "last" are still due and run now, in timeline order.
  EXPECT_EQ(tweens.Complete(target), 1);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].first, "last");
  // A started sequence takes no more items.
  SequenceHandle third = tweens.Sequence();
  third.AppendInterval(1.0f);
  Frames(1);
  // The call is ignored rather than failing, and the log keeps its two entries.
  third.AppendCallback(Note("too late"));
  Frames(20);
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace sprigel::engine
