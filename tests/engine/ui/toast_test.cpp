#include "engine/ui/toast.hpp"

#include "ui_fixture.hpp"

#include "engine/ui/canvas_group.hpp"

namespace sprigel::engine::ui {
namespace {

class ToastTest : public testing::UiFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  float Alpha(const Toast& toast) { return toast.gameObject().GetComponent<CanvasGroup>()->alpha(); }
};

// The toast shows its message over a scene change, fades after its time of real seconds (a paused
// game's time scale does not hold it), and a new message shows in its place and starts the time again.
TEST_F(ToastTest, AMessageShowsOverSceneLoadsThenFadesAndANewOneTakesItsPlace) {
  engine.scenes().RegisterScene("Other", [](Scene&, EngineContext&) {});
  engine.time().SetTimeScale(0.0f);
  Toast& toast = Toast::Show(engine, "Screenshot saved: screenshot-1.png");
  EXPECT_TRUE(toast.showing());
  EXPECT_EQ(toast.message(), "Screenshot saved: screenshot-1.png");
  engine.scenes().LoadScene("Other");
  Frames(120);  // 2 s
  ASSERT_TRUE(toast.showing()) << "kept across the scene load";
  EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
  Frames(36);  // 2.6 s: fading
  EXPECT_TRUE(toast.showing());
  EXPECT_GT(Alpha(toast), 0.0f);
  EXPECT_LT(Alpha(toast), 1.0f);
  Frames(24);  // 3 s
  EXPECT_FALSE(toast.showing());

  EXPECT_EQ(&Toast::Show(engine, "Screenshot saved: screenshot-2.png"), &toast) << "one toast at a time";
  EXPECT_TRUE(toast.showing());
  EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
  Frames(120);
  Toast::Show(engine, "Screenshot saved: screenshot-3.png");
  Frames(120);
  EXPECT_TRUE(toast.showing()) << "the new message has its own time";
  EXPECT_EQ(toast.message(), "Screenshot saved: screenshot-3.png");
}

}  // namespace
}  // namespace sprigel::engine::ui
