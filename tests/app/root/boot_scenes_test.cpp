// The boot on the headless engine: the logo clip, the loading scene with its bar, and the game
// scene's start-up reaching the main menu, in that order and with their log lines; a load that
// reports no progress still moves the bar.

#include "app/root/boot_scenes.hpp"

#include "app/global.hpp"
#include "app/root/engine_frames.hpp"
#include "app/root/game_scene.hpp"
#include "app/root/loader_scene.hpp"
#include "app/root/main_startup.hpp"
#include "app/startup_fixture.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"
#include "port/log_capture.hpp"
#include "screens/main_menu.hpp"
#include "screens/main_screens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace sprigel {
namespace {

namespace fs = std::filesystem;

class BootRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Global::ResetState();
    Textos::Reset();
    GlobalServices services;
    services.systemLanguage = [] { return SystemLanguage::Spanish; };
    Global::SetServices(std::move(services));
    engine::InstallTweens(engine, loop);
    MainStartupOptions options;
    options.startup.assetsDir = assetsDir;
    options.startup.saveDirOverride = (folder.path() / "saves").string();
    options.systemLanguage = [] { return SystemLanguage::Spanish; };
    RegisterGameScene(engine, std::move(options));
    BootOptions boot;
    boot.assetsDir = assetsDir;
    boot.showCursor = [this](bool on) { cursor.push_back(on); };
    RegisterBootScenes(engine, std::move(boot));
  }
  void TearDown() override {
    Global::ResetState();
    Textos::Reset();
  }

  void Frame() { testing::EngineFrame(engine, loop, 1.0 / 60.0); }
  template <typename Done>
  bool RunUntil(Done done, int maxFrames = 1500) {
    return testing::RunFramesUntil(engine, loop, 1.0 / 60.0, done, maxFrames);
  }
  MainMenu* Menu() const {
    MainStartup* root = MainStartup::Instance();
    Main* m = root == nullptr ? nullptr : root->main();
    return m == nullptr ? nullptr : dynamic_cast<MainMenu*>(m->currentScreen());
  }
  LoaderScene* Loader() { return engine.scenes().FindObjectOfType<LoaderScene>(); }

  testing::LogCapture log;  // made before the port's worker exists
  testing::TempFolder folder;
  fs::path assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  std::vector<bool> cursor;
};

TEST_F(BootRun, TheLogoThenTheLoadingBarThenTheMainMenuWithTheirLogLines) {
  engine.scenes().LoadScene(kIntroScene);
  ASSERT_TRUE(RunUntil([this] { return Loader() != nullptr; }));
  EXPECT_EQ(engine.scenes().GetActiveScene().name(), kLoaderScene);
  Frame();
  // The device's language is loaded for the loading scene.
  ASSERT_NE(Loader()->txtLoading.get(), nullptr);
  EXPECT_EQ(Loader()->txtLoading->text(), "Cargando…");
  EXPECT_EQ(Loader()->fill(), 0.0f);

  ASSERT_TRUE(RunUntil([this] { return Menu() != nullptr && Menu()->ButtonsEnabled(); }));
  EXPECT_EQ(engine.scenes().GetActiveScene().name(), kGameScene);
  const std::vector<std::string> expected{
      "[VideoIntro] - PlayHollowmere", "Video prepared!",     "[Global] - CheckLang",
      "[LoaderScene] - Loading Game",  "[Global] - LoadData", "PutScreen",
  };
  const std::vector<std::string> lines = log.Lines();
  auto at = lines.begin();
  for (const std::string& line : expected) {
    at = std::find(at, lines.end(), line);
    EXPECT_NE(at, lines.end()) << "missing or out of order: " << line;
  }
  // Hidden during each of the two scenes, shown again at their ends.
  EXPECT_EQ(cursor, (std::vector<bool>{false, true, false, true}));
}

TEST_F(BootRun, ALoadThatReportsNothingForFiveSecondsLeavesTheBarAboutHalfWay) {
  int prepared = 0;
  // Five seconds of frames without progress, then done.
  engine.scenes().RegisterScene(
      "Slow", [](engine::Scene&, engine::EngineContext&) {},
      [&prepared] { return ++prepared >= 300 ? 1.0f : 0.0f; });
  LoadThroughLoader(engine, "Slow");
  ASSERT_TRUE(RunUntil([&prepared] { return prepared > 0; }));
  ASSERT_NE(Loader(), nullptr);
  EXPECT_EQ(Loader()->nextScene(), "Slow");
  RunUntil([&prepared] { return prepared >= 299; });
  EXPECT_NEAR(Loader()->fill(), 0.5f, 0.02f);
  ASSERT_TRUE(RunUntil([this] { return engine.scenes().GetActiveScene().name() == "Slow"; }, 200));
  // The next loading scene goes to the game again.
  LoadThroughLoader(engine, kGameScene);
  ASSERT_TRUE(RunUntil([this] { return Loader() != nullptr; }));
  EXPECT_EQ(Loader()->nextScene(), kGameScene);
}

}  // namespace
}  // namespace sprigel
