// A free life in the game scene under the HUD: it is kept in life.dta from its first moment with its
// seed, left through the pause pop-up's "save and exit", and resumed after the program starts again.
// The main menu sweeps the polaroids no stored life lists.

#include "app/global.hpp"
#include "app/root/game_scene.hpp"
#include "app/root/game_scene_fixture.hpp"
#include "app/root/life_stage.hpp"
#include "app/root/main_startup.hpp"
#include "app/root/menu_nabo_stage.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "input/hm_button.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "port/porting.hpp"
#include "presentation/character_look.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/main_menu.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace sprigel {
namespace {

// Takes a free life from the main menu to the HUD and back again, with the real life stage and
// game actions in place. Tests call the menu's `startLife` action directly; it opens the life in
// the running `Main`, and RunToHud then steps frames and answers any pop-up on the way.
// PressInOverlay leaves the life through the pause. What must survive a restart is checked after a
// shutdown and a reset of the statics, so that it can come only from the save folder.
class LifeResumeRun : public testing::GameSceneTest {
 protected:
  void Boot() {
    MakeEngine();
    MainStartupOptions options;
    options.startup.assetsDir = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets";
    options.startup.saveDirOverride = (folder.path() / "saves").string();
    options.systemLanguage = [] { return SystemLanguage::English; };
    options.menuActions.startLife = [] {
      // The same call serves a new life and a stored one: the resume test uses it before and after
      // the restart, and `OpenFreeLife` settles which it is. `Main` is looked up at the time of
      // the call because it doesn't exist yet in Boot.
      if (Main* m = MainStartup::Instance()->main()) OpenFreeLife(*m, std::nullopt);
    };
    options.gameActions = GameMenuActions({});
    RegisterGameScene(*engine, std::move(options));
    engine->scenes().LoadScene(kGameScene);
  }
  // Null until the current screen is the game menu, so it can be polled while the main menu is
  // still up.
  GameMenu* Hud() const {
    Main* m = main();
    return m == nullptr ? nullptr : dynamic_cast<GameMenu*>(m->currentScreen());
  }
  // Presses the button `name` of the top overlay once its buttons are on.
  bool PressInOverlay(const std::string& name) {
    // The press happens inside the condition, which returns true in the same frame, so the button
    // is pressed once and the wait ends. A missing overlay, disabled buttons or an unknown name
    // just mean another try next frame; the result is false if the limit runs out.
    return RunUntil([&] {
      Main* m = main();
      if (m == nullptr || m->overlays().empty() || !m->overlays().back()->ButtonsEnabled()) return false;
      for (HMButton* b : m->overlays().back()->gameObject().GetComponentsInChildren<HMButton>(true)) {
        if (b->gameObject().name() != name) continue;
        b->gameObject().GetComponent<engine::ui::Button>()->Press();
        return true;
      }
      return false;
    });
  }
  // The HUD up with its buttons on, answering the first life's pop-up when it comes.
  GameMenu* RunToHud() {
    // The condition also acts: on each frame it presses "btOk" in the top overlay if that is
    // ready, then looks for the HUD. A life without a pop-up passes straight through.
    RunUntil([this] {
      Main* m = main();
      if (m != nullptr && !m->overlays().empty() && m->overlays().back()->ButtonsEnabled()) {
        for (HMButton* b : m->overlays().back()->gameObject().GetComponentsInChildren<HMButton>(true)) {
          if (b->gameObject().name() == "btOk") b->gameObject().GetComponent<engine::ui::Button>()->Press();
        }
      }
      return Hud() != nullptr && Hud()->ButtonsEnabled();
    });
    // Null if the HUD never came, so callers check it.
    return Hud();
  }
};

TEST_F(LifeResumeRun, AFreeLifeLeftThroughThePauseIsResumedAfterTheProgramStartsAgain) {
  Boot();
  ASSERT_TRUE(
      RunUntil([this] { return main() != nullptr && dynamic_cast<MainMenu*>(main()->currentScreen()); }));
  MainMenu* menu = dynamic_cast<MainMenu*>(main()->currentScreen());
  menu->actions.startLife();
  GameMenu* hud = RunToHud();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(Global::LifeData, nullptr);
  // Copied now, because this life object is gone after the reset and the resumed one must match
  // it.
  const std::uint64_t seed = Global::LifeData->seed;
  EXPECT_NE(seed, 0u);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "saves" / "life.dta"));
  const std::string name = Global::LifeData->zevovaData->name;
  // Set only in memory, after life.dta was first written. Finding 12.5 after the restart therefore
  // proves that "save and exit" wrote the life as it stood then, and not that the first save was
  // read back.
  Global::LifeData->zevovaData->ageYears = 12.5f;  // a life under way
  hud->ShowPause();
  ASSERT_TRUE(PressInOverlay("btSaveAndExit"));
  ASSERT_TRUE(
      RunUntil([this] { return main() != nullptr && dynamic_cast<MainMenu*>(main()->currentScreen()); }));
  // Lets the menu run on for a while before the program ends, so the restart begins from a settled
  // menu.
  RunUntil([] { return false; }, 30);

  // The program quits and starts again.
  Shutdown();
  // Drops the life and the record held in memory; otherwise the checks below could pass without
  // reading the file.
  Global::ResetState();
  Textos::Reset();
  Boot();
  ASSERT_TRUE(
      RunUntil([this] { return main() != nullptr && dynamic_cast<MainMenu*>(main()->currentScreen()); }));
  dynamic_cast<MainMenu*>(main()->currentScreen())->actions.startLife();
  ASSERT_NE(RunToHud(), nullptr);
  ASSERT_NE(Global::LifeData, nullptr);
  EXPECT_EQ(Global::LifeData->seed, seed);
  EXPECT_EQ(Global::LifeData->zevovaData->name, name);
  EXPECT_FLOAT_EQ(Global::LifeData->zevovaData->ageYears, 12.5f);
}

// The menu turnip walks behind the menu, in the picture the menu shows, and a life has none of it.
TEST_F(LifeResumeRun, TheMenuTurnipWalksBehindTheMenuAndIsGoneInALife) {
  Boot();
  ASSERT_TRUE(
      RunUntil([this] { return main() != nullptr && dynamic_cast<MainMenu*>(main()->currentScreen()); }));
  RunUntil([] { return false; }, 20);
  // Searches the scene anew on each call, since the stage goes away in a life and another comes
  // with the next menu.
  auto stages = [this] { return engine->scenes().FindObjectsOfType<MenuNaboStage>(); };
  ASSERT_EQ(stages().size(), 1u);
  MenuNaboStage& stage = *stages().front();
  ZevovaManager* nabo = stage.Nabo();
  ASSERT_NE(nabo, nullptr);
  EXPECT_EQ(nabo->Data().name, "NaboMenu");
  EXPECT_NE(nabo->gameObject().GetComponent<presentation::CharacterLook>(), nullptr);
  EXPECT_EQ(nabo->Anim(), CharacterAnim::Walk);
  // A copy, not a reference, so that it keeps the place from before the 50 further steps. The
  // comparison is exact: the walk may not move it along x at all.
  const engine::Vec3 feet = nabo->transform().position();
  RunUntil([] { return false; }, 50);
  EXPECT_EQ(nabo->transform().position().x, feet.x) << "it walks on the spot";
  MainMenu* menu = dynamic_cast<MainMenu*>(main()->currentScreen());
  ASSERT_NE(menu->riNaboMenu.get(), nullptr);
  EXPECT_TRUE(menu->riNaboMenu->gameObject().activeInHierarchy());
  // The menu must show the very texture the stage draws into; an equal-looking copy would not
  // follow the walk.
  EXPECT_EQ(menu->riNaboMenu->texture(), stage.Picture());

  menu->actions.startLife();
  ASSERT_NE(RunToHud(), nullptr);
  // `stage` and `nabo` must not be used from here on, as their objects have left the scene.
  EXPECT_TRUE(stages().empty());
  ASSERT_NE(GameController::Instance(), nullptr);
  EXPECT_EQ(GameController::Instance()->MenuNabo(), nullptr);
  for (ZevovaManager* turnip : engine->scenes().FindObjectsOfType<ZevovaManager>())
    EXPECT_NE(turnip->Data().name, "NaboMenu");

  // Back at the menu, it walks there again.
  Hud()->ShowPause();
  ASSERT_TRUE(PressInOverlay("btSaveAndExit"));
  ASSERT_TRUE(
      RunUntil([this] { return main() != nullptr && dynamic_cast<MainMenu*>(main()->currentScreen()); }));
  RunUntil([] { return false; }, 20);
  EXPECT_EQ(stages().size(), 1u);
}

TEST_F(LifeResumeRun, TheMainMenuDeletesThePolaroidsNoStoredLifeLists) {
  const std::filesystem::path stray = folder.path() / "saves" / "polaroids" / "1700000000.jpg";
  testing::WriteText(stray, "not a life's");
  Boot();
  ASSERT_TRUE(
      RunUntil([this] { return main() != nullptr && dynamic_cast<MainMenu*>(main()->currentScreen()); }));
  // The deletion may come some frames after the menu is up, so the test waits for it instead of
  // checking at once.
  EXPECT_TRUE(RunUntil([&] { return !std::filesystem::exists(stray); }, 200));
}

}  // namespace
}  // namespace sprigel
