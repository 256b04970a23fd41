// The main menu's idle frame at 1920×1080 on the headless engine, drawn every frame by the software
// renderer with the game's art, as the game runs it (the turnip walking behind the menu) and with the
// turnip left out, which is how the menu was before it had one.

#include "fresh_folder.hpp"

#include "app/global.hpp"
#include "app/root/game_art.hpp"
#include "app/root/game_scene.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/tween/tween_install.hpp"
#include "lib/textos.hpp"
#include "port/porting.hpp"
#include "screens/main_menu.hpp"
#include "screens/main_screens.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace sprigel;
namespace fs = std::filesystem;

// The game scene at the menu, its entrance over.
class MenuRun {
 public:
  MenuRun(const fs::path& saves, bool turnip) : loop_(engine_) {
    engine_.SetRenderer(&platform_.renderer());
    engine::InstallTweens(engine_, loop_);
    GameArtOptions art;
    art.assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
    art.cacheDir = saves / "cache";
    art.background = false;
    InstallGameArt(engine_, art);
    MainStartupOptions options;
    options.startup.assetsDir = art.assetsDir;
    options.startup.saveDirOverride = saves.string();
    options.systemLanguage = [] { return SystemLanguage::English; };
    if (!turnip) {
      options.menuActions.prepareMenuNabo = [] { return std::shared_ptr<const engine::Image>(); };
      options.menuActions.disposeMenuNabo = [] {};
    }
    RegisterGameScene(engine_, std::move(options));
    engine_.scenes().LoadScene(kGameScene);
    for (int frame = 0; frame < 2000 && !MenuReady(frame); ++frame) Frame();
    for (int frame = 0; frame < 60; ++frame) Frame();
  }
  ~MenuRun() { engine_.SetRenderer(nullptr); }

  void Frame() {
    loop_.Frame(platform_);
    if (Porting* porting = Porting::Instance()) {
      while (porting->currentPorting().threadState() == ThreadState::Working) std::this_thread::yield();
    }
  }

 private:
  bool MenuReady(int frame) const {
    MainStartup* root = frame < 2 ? nullptr : MainStartup::Instance();
    Main* main = root == nullptr ? nullptr : root->main();
    auto* menu = main == nullptr ? nullptr : dynamic_cast<MainMenu*>(main->currentScreen());
    return menu != nullptr && menu->ButtonsEnabled();
  }

  engine::EngineContext engine_;
  engine::EngineLoop loop_;
  engine::HeadlessPlatform platform_;
};

using bench::FreshFolder;

// Argument 1: the turnip walks behind the menu; 0: it is left out.
void BM_MainMenuIdleFrame(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  Main::logSink = [](const std::string&) {};
  const fs::path folder = FreshFolder();
  Global::ResetState();
  Textos::Reset();
  {
    MenuRun run(folder, state.range(0) == 1);
    for (auto _ : state) run.Frame();
  }
  Global::ResetState();
  Textos::Reset();
  fs::remove_all(folder);
  Main::logSink = nullptr;
}
BENCHMARK(BM_MainMenuIdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
