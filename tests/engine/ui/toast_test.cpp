#include "engine/ui/toast.hpp"

#include "ui_fixture.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

#include <string>

namespace sprigel::engine::ui {
namespace {

class ToastTest : public testing::UiFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  static float Alpha(const Toast& toast) { return toast.gameObject().GetComponent<CanvasGroup>()->alpha(); }
  static bool Showing(const Toast& toast) { return toast.gameObject().activeSelf(); }
  static std::string Message(const Toast& toast) {
    return toast.gameObject().GetComponentInChildren<Text>(true)->text();
  }
};

// The toast shows its message over a scene change, fades after its time of real seconds (a paused
// game's time scale does not hold it), and a new message shows in its place and starts the time again.
TEST_F(ToastTest, AMessageShowsOverSceneLoadsThenFadesAndANewOneTakesItsPlace) {
  engine.scenes().RegisterScene("Other", [](Scene&, EngineContext&) {});
  engine.time().SetTimeScale(0.0f);
  Toast& toast = Toast::Show(engine, "Screenshot saved: screenshot-1.png");
  EXPECT_TRUE(Showing(toast));
  EXPECT_EQ(Message(toast), "Screenshot saved: screenshot-1.png");
  engine.scenes().LoadScene("Other");
  Frames(120);  // 2 s
  ASSERT_TRUE(Showing(toast)) << "kept across the scene load";
  EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
  Frames(36);  // 2.6 s: fading
  EXPECT_TRUE(Showing(toast));
  EXPECT_GT(Alpha(toast), 0.0f);
  EXPECT_LT(Alpha(toast), 1.0f);
  Frames(24);  // 3 s
  EXPECT_FALSE(Showing(toast));

  EXPECT_EQ(&Toast::Show(engine, "Screenshot saved: screenshot-2.png"), &toast) << "one toast at a time";
  EXPECT_TRUE(Showing(toast));
  EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
  Frames(120);
  Toast::Show(engine, "Screenshot saved: screenshot-3.png");
  Frames(120);
  EXPECT_TRUE(Showing(toast)) << "the new message has its own time";
  EXPECT_EQ(Message(toast), "Screenshot saved: screenshot-3.png");
}

}  // namespace
}  // namespace sprigel::engine::ui
