// A life started from the menu shows its first pop-up on stage, through a screen manager of the life
// scene's own, and the answer reaches the game record and its save.

#include "app/root/life_popups.hpp"

#include "data/game_data.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"
#include "presentation/life_scene.hpp"
#include "screens/main_screens.hpp"
#include "screens/menu_templates.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(LifePopups, TheFirstLifeAsksOnStageAndItsAnswerIsKeptAndSaved) {
  engine::EngineContext engine;
  engine::EngineLoop loop(engine);
  engine::InstallTweens(engine, loop);
  engine::AudioSystem::Options silent;
  silent.openDevice = false;
  engine::AudioSystem::Install(engine, silent);
  RegisterMenuTemplates(engine.resources(), {});

  GameData game;  // a first life: the introduction is still to be shown
  int saves = 0;
  presentation::LifeSceneOptions options;
  options.gameRecord = [&game] { return &game; };
  options.saveGame = [&saves] { ++saves; };
  options.popups = [](engine::EngineContext& e) -> PopupHost* { return &BuildLifePopups(e); };
  presentation::RegisterLifeScene(engine, options);
  engine.scenes().LoadScene(presentation::kLifeScene);

  auto popup = [&engine]() -> OverlayPopupOkKo* {
    Main* main = engine.scenes().FindObjectOfType<Main>();
    if (main == nullptr || main->overlays().empty()) return nullptr;
    return dynamic_cast<OverlayPopupOkKo*>(main->overlays().back());
  };
  for (int frame = 0; frame < 300 && popup() == nullptr; ++frame) loop.Step(0.02, false);
  OverlayPopupOkKo* shown = popup();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->txtMessage->text(), Textos::getText("txtIntroInfo"));
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);  // the world waits for the answer
  GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->Player()->Data().born);

  for (int frame = 0; frame < 60; ++frame) loop.Step(0.02, false);  // the pop-up's entrance
  shown->goBtOk->GetComponent<engine::ui::Button>()->Press();
  for (int frame = 0; frame < 300 && !controller->Player()->Data().born; ++frame) loop.Step(0.02, false);
  EXPECT_TRUE(game.tutoTutoIniVidaLibre);
  EXPECT_EQ(saves, 1);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_TRUE(controller->Player()->Data().born);  // the birth followed
}

}  // namespace
}  // namespace sprigel
