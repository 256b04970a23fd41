/*
 * Pushes hand-made SDL events into SDL's own queue, pumps them through the platform, and checks
 * what reaches the engine: full screen, key and mouse state, pause and focus. Nothing happens when
 * an event is pushed; it takes effect at the next pump. A screenshot needs two steps, the pump
 * that sees F12 and the end of the frame that writes the file. Every test gets its own platform,
 * engine and folder.
 */
#include "engine/platform/sdl/sdl_platform.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace sprigel::engine {
namespace {

// The real backend on SDL's dummy video driver: a window without a screen.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: test runs go side by side.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("sprigel_sdl_platform_") + info->name() + "_" + std::to_string(getpid()));
    // Leftovers from an earlier run under the same process id would upset the count of saved
    // pictures.
    std::filesystem::remove_all(dir_);
    SdlOptions options;
    options.windowSize = {640, 360};
    options.logicalSize = {320, 180};
    options.screenshotDir = dir_;
    options.onScreenshot = [this](EngineContext&, const std::filesystem::path& saved) {
      told_.push_back(saved);
    };
    platform_ = std::make_unique<SdlPlatform>(options);
    engine_.SetRenderer(&platform_->renderer());
  }
  void TearDown() override {
    // The engine only points at the renderer, which belongs to the platform, so it must let go
    // before the platform is destroyed.
    engine_.SetRenderer(nullptr);
    platform_.reset();
    std::filesystem::remove_all(dir_);
  }
  // The repeat flag tells a held key from a new press, and the modifier tells Alt+Enter from
  // Enter. SDL copies the event into its queue, so a local one is enough.
  static void Key(SDL_Scancode sc, bool down, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  static void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  // Starts a new input frame before delivering events. The other way round, the presses just
  // delivered would be cleared before a test could read them. False means that the program was
  // asked to quit.
  bool Pump() {
    engine_.input().BeginFrame();
    return platform_->PumpEvents(engine_);
  }

  std::filesystem::path dir_;
  std::vector<std::filesystem::path> told_;  // what each F12 told the game
  EngineContext engine_;
  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlPlatformTest, FullScreenKeysToggleOncePerPressIgnoringRepeat) {
  ASSERT_FALSE(platform_->fullscreen());
  Key(SDL_SCANCODE_F11, true);
  Key(SDL_SCANCODE_F11, true, true);  // held: key repeat
  Key(SDL_SCANCODE_F11, true, true);
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(platform_->fullscreen());
  Key(SDL_SCANCODE_F11, false);
  Key(SDL_SCANCODE_RETURN, true, false, KMOD_LALT);
  // Were this repeat counted, it would toggle a second time and leave the window in full screen.
  Key(SDL_SCANCODE_RETURN, true, true, KMOD_LALT);
  ASSERT_TRUE(Pump());
  EXPECT_FALSE(platform_->fullscreen());
  EXPECT_FALSE(engine_.input().GetKeyDown(SDL_SCANCODE_RETURN))
      << "Alt+Enter is not also an Enter for the game";
  // No release was sent in between, yet this counts as a new press, because the game never saw the
  // Enter that came with Alt.
  Key(SDL_SCANCODE_RETURN, true);
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(engine_.input().GetKeyDown(SDL_SCANCODE_RETURN));
  EXPECT_FALSE(platform_->fullscreen());
}

TEST_F(SdlPlatformTest, InjectedInputReachesTheNextFrameAfterTheWindowsOwnEventsOnce) {
  // The window's own key goes down and the program's hand lets it go in the same frame: the press
  // still counts, and the key ends up released.
  Key(SDL_SCANCODE_SPACE, true);
  // Injected events are applied after the window's own. In the opposite order the release would
  // come first and the key would stay held.
  platform_->Inject(KeyEvent{SDL_SCANCODE_SPACE, false});
  platform_->Inject(MouseButtonEvent{1, true, {100.0f, 50.0f}});
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(engine_.input().GetKeyDown(SDL_SCANCODE_SPACE));
  EXPECT_FALSE(engine_.input().GetKey(SDL_SCANCODE_SPACE));
  EXPECT_TRUE(engine_.input().GetMouseButtonDown(1));
  EXPECT_FLOAT_EQ(engine_.input().mousePosition().x, 100.0f);
  // Given once: the next frame has no new press.
  ASSERT_TRUE(Pump());
  EXPECT_FALSE(engine_.input().GetMouseButtonDown(1));
  // No release was given, so the button is still held although its press lasted one frame only.
  EXPECT_TRUE(engine_.input().GetMouseButton(1));
}

TEST_F(SdlPlatformTest, F12SavesAScreenshotIntoTheGivenFolderAndTellsTheGameItsName) {
  Key(SDL_SCANCODE_F12, true);
  ASSERT_TRUE(Pump());
  // Drawn after the key press was pumped: the picture is taken at the end of the frame and must
  // show this red.
  platform_->renderer().Clear(Color::Red());
  platform_->EndFrame(engine_);
  int pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    pngs += entry.path().extension() == ".png" ? 1 : 0;
    const auto image = Image::LoadPng(entry.path().string());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->At(1, 1), 0xFFFF0000u);
    EXPECT_EQ(told_, std::vector<std::filesystem::path>{entry.path()});
  }
  // The checks in the loop would pass on an empty folder, so the count proves that exactly one
  // file was written.
  EXPECT_EQ(pngs, 1);

  // A folder that cannot be made: the game hears of the failure, with an empty path.
  std::filesystem::remove_all(dir_);
  std::ofstream(dir_) << "a file where the folder should be";
  // The key is released first, so the next F12 is a new press.
  Key(SDL_SCANCODE_F12, false);
  Key(SDL_SCANCODE_F12, true);
  ASSERT_TRUE(Pump());
  platform_->EndFrame(engine_);
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_TRUE(told_[1].empty());
}

TEST_F(SdlPlatformTest, FocusLossPausesAndQuitEndsTheLoop) {
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(engine_.paused());
  EXPECT_FALSE(engine_.focused());
  EXPECT_FALSE(platform_->ShouldStep(engine_));
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(Pump());
  EXPECT_FALSE(engine_.paused());
  EXPECT_TRUE(platform_->ShouldStep(engine_));
  Window(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(Pump());
  EXPECT_TRUE(engine_.paused()) << "minimised counts as in the background";
  Window(SDL_WINDOWEVENT_RESTORED);
  // Being restored is enough to resume; no focus event is needed after it.
  ASSERT_TRUE(Pump());
  EXPECT_FALSE(engine_.paused());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(Pump());
}

TEST_F(SdlPlatformTest, TheGamePictureIsLetterboxedInTheWindow) {
  const IntSize out = platform_->renderer().outputSize();
  EXPECT_EQ(out, (IntSize{640, 360}));
  // The window is exactly twice the logical 320 by 180, so the picture fills it and the bars have
  // no width.
  EXPECT_EQ(platform_->renderer().viewport(), (IntRect{0, 0, 640, 360}));
}

}  // namespace
}  // namespace sprigel::engine
