/*
 * Drives the save icon through its static controller and reads the fade from the icon's canvas
 * group, up to the removal of the instance.
 */
#include "screens/save_icon.hpp"

#include "screens_fixture.hpp"

#include "engine/core/time.hpp"

namespace sprigel {
namespace {

using testing::ScreensRun;

TEST_F(ScreensRun, SaveIconFadesInAndOutOnRealTimeWhilePaused) {
  engine::GameObject& icon = engine.CreateGameObject("SaveIcon", &canvas.transform());
  engine::ui::CanvasGroup& group = icon.AddComponent<engine::ui::CanvasGroup>();
  group.SetAlpha(0.0f);
  icon.AddComponent<SaveIcon>();
  ASSERT_NE(SaveIconController::Instance(), nullptr);
  // With game time stopped, a fade that followed scaled time would never leave zero.
  engine.time().SetTimeScale(0.0f);

  SaveIconController::ShowIcon();
  Run(0.06f);
  EXPECT_GT(group.alpha(), 0.2f);
  EXPECT_LT(group.alpha(), 0.8f);
  Run(0.2f);
  EXPECT_NEAR(group.alpha(), 1.0f, 0.001f);

  SaveIconController::HideIcon();
  Run(0.2f);
  EXPECT_NEAR(group.alpha(), 0.0f, 0.001f);

  engine.Destroy(icon);
  // Destroy is followed by a frame before the instance is expected to be gone.
  Frame();
  EXPECT_EQ(SaveIconController::Instance(), nullptr);
  SaveIconController::ShowIcon();  // safe without an icon
}

}  // namespace
}  // namespace sprigel
