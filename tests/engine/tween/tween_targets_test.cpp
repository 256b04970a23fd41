/*
 * Checks tweens bound to engine objects: transforms, colours, vectors and components that may be
 * destroyed in mid-flight. Most tests build a small engine and step its loop, which passes game
 * and real time on to the installed tween manager; the blending test updates a manager directly.
 * Destruction is deferred to the end of a frame, so a tween must notice that its object has gone
 * before it next calls the getter or setter.
 */
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprigel::engine {

// A faded panel: its alpha is reached through a setter, as canvas groups are.
struct FadedPanel : Component {
  float alpha = 1.0f;
  void SetAlpha(float a) { alpha = a; }
};

namespace {

// Members are built in the order they are declared, and each needs those above it: the loop takes
// the context, and the installation takes both. Moving them around would use a member before it
// exists.
struct Engine {
  EngineContext context;
  EngineLoop loop{context};
  TweenManager& tweens = InstallTweens(context, loop);
  void Frames(int n, double seconds = 0.05) {
    for (int i = 0; i < n; ++i) loop.Step(seconds, false);
  }
};

TEST(TweenTargets, TransformTweensMoveAndScaleTheirObject) {
  Engine e;
  GameObject& go = e.context.CreateGameObject("button");
  go.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
  // OutBack overshoots its end on the way, so the scale is checked only after its 0.2 s are over.
  e.tweens.LocalScale(go.transform(), 1.05f, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
  e.tweens.LocalMoveX(go.transform(), 5.0f, 0.5f).SetEase(Ease::Linear);
  e.tweens.LocalMoveY(go.transform(), -2.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
  // After 0.25 s x is halfway, 1 + 4 * 0.5 = 3, while y has just used up its delay and still
  // stands at 2.
  e.Frames(5);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.05f);
  EXPECT_NEAR(go.transform().localPosition().x, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
  // The total is now 0.75 s, exactly the delay of 0.25 s plus the 0.5 s move of y.
  e.Frames(10);
  EXPECT_FLOAT_EQ(go.transform().localPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, -2.0f);
  EXPECT_FALSE(e.tweens.IsTweening(go.transform()));
}

TEST(TweenTargets, ColoursAndVectorsBlendEveryChannel) {
  TweenManager tweens;
  Color tint = Color::White();
  Vec3 point{};
  tweens.To([&] { return tint; }, [&](Color c) { tint = c; }, Color{1.0f, 0.0f, 0.5f, 0.0f}, 1.0f)
      .SetEase(Ease::Linear);
  tweens.To([&] { return point; }, [&](Vec3 p) { point = p; }, Vec3{2.0f, 4.0f, 6.0f}, 1.0f)
      .SetEase(Ease::Linear);
  // Halfway from white, green is 0.5, blue goes from 1 to 0.5 and reads 0.75, and alpha is 0.5.
  // The point starts at zero, so it shows half of its target.
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(tint.g, 0.5f);
  EXPECT_FLOAT_EQ(tint.b, 0.75f);
  EXPECT_FLOAT_EQ(tint.a, 0.5f);
  EXPECT_FLOAT_EQ(point.y, 2.0f);
  EXPECT_FLOAT_EQ(point.z, 3.0f);
}

TEST(TweenTargets, ADestroyedTargetEndsItsTweensWithoutTouchingIt) {
  Engine e;
  GameObject& go = e.context.CreateGameObject("panel");
  auto& panel = go.AddComponent<FadedPanel>();
  FadedPanel* raw = &panel;  // the setter holds a plain pointer: the link keeps it safe
  // Setter calls add 1 and completions add 100, so an unwanted completion stands out in the total.
  int calls = 0;
  TweenHandle fade = e.tweens
                         .To([raw] { return raw->alpha; },
                             [raw, &calls](float a) {
                               ++calls;
                               raw->SetAlpha(a);
                             },
                             0.0f, 1.0f)
                         .SetLink(panel)
                         .OnComplete([&] { calls += 100; });
  // No link is set here: the tween follows the transform it was made for and ends with it.
  TweenHandle scale = e.tweens.LocalScale(go.transform(), 2.0f, 1.0f).OnComplete([&] { calls += 100; });
  SequenceHandle seq = e.tweens.Sequence();
  // The move would start at 0.5 s, but the object is gone after 0.15 s. Its second of timeline
  // still counts, which puts the callback at 1.5 s.
  seq.AppendInterval(0.5f).Append(e.tweens.LocalMoveX(go.transform(), 3.0f, 1.0f)).AppendCallback([&] {
    ++calls;
  });
  e.Frames(2);
  EXPECT_GT(calls, 0);
  e.context.Destroy(go);
  e.Frames(1);  // the object goes at the end of this frame
  const int before = calls;
  e.Frames(40);  // ASan reports any access to the freed object
  // The single extra call is the sequence's callback. A fade step would add more, and a completion
  // 100.
  EXPECT_EQ(calls, before + 1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(scale.IsActive());
  // The sequence lives on without its dead child and still runs its callback.
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(e.tweens.ActiveCount(), 0);
}

TEST(TweenTargets, TheEngineLoopDrivesTweensOnGameOrRealTime) {
  Engine e;
  // A second installation returns the existing manager, so callers need not know whether one is
  // there.
  EXPECT_EQ(&InstallTweens(e.context, e.loop), &e.tweens);  // installed once
  std::vector<std::string> fired;
  e.tweens.DelayedCall(0.2f, [&] { fired.push_back("game"); });
  e.tweens.DelayedCall(0.2f, [&] { fired.push_back("real"); }).SetUnscaled();
  e.context.time().SetTimeScale(0.0f);
  e.Frames(10);
  EXPECT_EQ(fired, std::vector<std::string>{"real"});
  e.context.time().SetTimeScale(1.0f);
  // Time spent at scale zero did not count, so the game call needs its full 0.2 s now; five frames
  // give 0.25 s.
  e.Frames(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
}

}  // namespace
}  // namespace sprigel::engine
