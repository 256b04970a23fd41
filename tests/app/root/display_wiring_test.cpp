// The picture's settings kept in the game record: the quality and the screen chosen in one run are
// applied at the start of the next, the window's size is kept once it settles, and a record
// without them starts at the defaults.

#include "app/root/display_wiring.hpp"

#include "app/global.hpp"
#include "app/root/engine_frames.hpp"
#include "app/root/game_scene.hpp"
#include "app/root/game_scene_fixture.hpp"
#include "app/root/main_startup.hpp"
#include "app/startup_fixture.hpp"
#include "data/json_fields.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/quality_settings.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/display_settings.hpp"
#include "engine/render/render_world.hpp"
#include "engine/tween/tween_install.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "screens/main_menu.hpp"
#include "screens/main_screens.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sprigel {
namespace {

namespace fs = std::filesystem;

// One call to the window's apply. The default equality lets a whole list of calls be compared, so
// an extra or repeated call fails too.
struct Applied {
  engine::IntSize size;
  bool fullscreen = false;
  friend bool operator==(const Applied&, const Applied&) = default;
};

// The save folder, the recorded calls and the window's size belong to the fixture and not to the
// engine, so they outlive an engine and a second run can be compared with the first.
class DisplayRun : public testing::GameSceneTest {
 protected:
  // One run of the game up to its menu, with a window that records what it is asked.
  void Boot() {
    MakeEngine();
    engine::DisplaySettings::Window window;
    window.sizes = [] { return std::vector<engine::IntSize>{{1280, 720}, {1920, 1080}}; };
    window.apply = [this](engine::IntSize size, bool fullscreen) {
      applied.push_back({size, fullscreen});
      windowSize = size;
    };
    window.windowSize = [this] { return windowSize; };
    window.fullscreen = [this] { return !applied.empty() && applied.back().fullscreen; };
    // The window is in place before the wiring and the scene load, so that stored settings applied
    // during start-up are recorded too.
    engine::DisplaySettings::Of(*engine).SetWindow(std::move(window));
    WireDisplaySettings(*engine, *loop, nullptr);
    MainStartupOptions options;
    options.startup.assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
    options.startup.saveDirOverride = saves().string();
    RegisterGameScene(*engine, std::move(options));
    engine->scenes().LoadScene(kGameScene);
    ASSERT_TRUE(RunUntil([this] {
      MainStartup* root = MainStartup::Instance();
      return root != nullptr && root->state() == StartupState::MenuRequested;
    }));
  }
  // Ends the run and starts another on the same save folder. Global and the recorded calls are
  // cleared, so whatever the new run shows of earlier choices has come from the stored record.
  void Restart() {
    Shutdown();
    Global::ResetState();
    applied.clear();
    Boot();
  }
  template <typename Done>
  bool RunUntil(Done done, int maxFrames = 600) {
    return testing::RunFramesUntil(*engine, *loop, 0.05, done, maxFrames);
  }
  // The "display" object of the stored record, or null.
  Json Stored() const {
    // Reads the file anew on each call, so polling this sees a save once it has reached the disk.
    const auto json = ParseJson(Global::DecryptString(testing::ReadText(saves() / "data.dta")));
    return json.has_value() && json->contains("display") ? (*json)["display"] : Json();
  }
  engine::DisplaySettings& Display() { return engine::DisplaySettings::Of(*engine); }

  std::vector<Applied> applied;
  engine::IntSize windowSize{1280, 720};
};

TEST_F(DisplayRun, AFreshRecordStartsAtTheDefaultsAndTheWindowAsOpened) {
  Boot();
  EXPECT_EQ(engine::QualitySettings::Of(*engine).level(), engine::QualitySettings::kDefault);
  EXPECT_TRUE(applied.empty()) << "nothing stored: the window is left as the command line made it";
  EXPECT_EQ(Display().QualityNames(), (std::vector<std::string>{"low", "medium", "high"}));
  for (const std::string& key : Display().QualityTextKeys()) EXPECT_NE(Textos::getText(key), key);
  // The window reports 1280x720 first but the list puts 1920x1080 first, so index 1 means
  // 1280x720.
  EXPECT_EQ(Display().ResolutionNames(), (std::vector<std::string>{"1920x1080", "1280x720"}));
  EXPECT_TRUE(Stored().is_null()) << "older readers see the record they know";
}

TEST_F(DisplayRun, AQualityChosenIsSavedAndAppliedOnTheNextRun) {
  const std::pair<int, engine::QualityLevel> cases[] = {
      {0, engine::QualityLevel::Low}, {1, engine::QualityLevel::Medium}, {2, engine::QualityLevel::High}};
  Boot();
  for (const auto& [index, level] : cases) {
    SCOPED_TRACE(index);
    Display().SetQuality(index);
    // The save may come some frames after the choice, so quitting at once could lose it. Until
    // then the record still holds the previous case's name, such as "low" while "medium" is
    // awaited, and in the first case no object at all.
    ASSERT_TRUE(RunUntil([this, level] {
      return Stored().is_object() && Stored().value("quality", "") == engine::QualitySettings::Name(level);
    }));
    Restart();
    EXPECT_EQ(engine::QualitySettings::Of(*engine).level(), level);
    EXPECT_EQ(Display().quality(), index);
    EXPECT_FLOAT_EQ(engine::ParticleScaleOf(*engine),
                    engine::QualitySettings::ProfileOf(level).particleScale);
  }
}

TEST_F(DisplayRun, AFullScreenSizeAndAWindowSizeAreKeptAcrossRuns) {
  Boot();
  Display().SetResolution(1);  // 1280x720
  // Choosing a size also switches to full screen, in a single call.
  EXPECT_EQ(applied, (std::vector<Applied>{{{1280, 720}, true}}));
  ASSERT_TRUE(RunUntil([this] { return Stored().is_object() && Stored().value("fullScreen", false); }));
  Restart();
  // Restart emptied the list, so this one call was made from the stored record.
  EXPECT_EQ(applied, (std::vector<Applied>{{{1280, 720}, true}}));
  EXPECT_TRUE(Display().fullscreen());
  EXPECT_EQ(Display().resolution(), 1);

  // Back to a window, which the player then drags to another size.
  Display().SetFullscreen(false);
  // Set directly, without apply, as a drag would do it; the new size has to be noticed by watching
  // the window.
  windowSize = {1600, 900};
  ASSERT_TRUE(RunUntil([this] { return Stored().value("windowWidth", 0) == 1600; }));
  Restart();
  // 1600x900 is not among the sizes the window lists, and is restored all the same.
  EXPECT_EQ(applied, (std::vector<Applied>{{{1600, 900}, false}}));
  EXPECT_FALSE(Display().fullscreen());
}

}  // namespace
}  // namespace sprigel
