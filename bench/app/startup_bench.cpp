// The game scene from its load to a main menu that takes input, on the headless engine without
// drawing: a first run (fresh record saved twice) and a run with a stored record. Frames step 1/60 s
// of virtual time; between frames the port's worker gets the time a frame would give it.

#include "fresh_folder.hpp"

#include "app/global.hpp"
#include "app/root/game_scene.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "lib/textos.hpp"
#include "port/porting.hpp"
#include "screens/main_menu.hpp"
#include "screens/main_screens.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace sprigel;
namespace fs = std::filesystem;

using bench::FreshFolder;

// Frames from the scene's load until the menu's buttons are on.
int StartUp(const fs::path& saves) {
  engine::EngineContext engine;
  engine::EngineLoop loop(engine);
  engine::InstallTweens(engine, loop);
  MainStartupOptions options;
  options.startup.assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
  options.startup.saveDirOverride = saves.string();
  options.systemLanguage = [] { return SystemLanguage::English; };
  RegisterGameScene(engine, std::move(options));
  engine.scenes().LoadScene(kGameScene);
  int frames = 0;
  for (; frames < 2000; ++frames) {
    MainStartup* root = frames < 2 ? nullptr : MainStartup::Instance();
    Main* main = root == nullptr ? nullptr : root->main();
    auto* menu = main == nullptr ? nullptr : dynamic_cast<MainMenu*>(main->currentScreen());
    if (menu != nullptr && menu->ButtonsEnabled()) break;
    engine.input().BeginFrame();
    loop.Step(1.0 / 60.0, false);
    if (Porting* porting = Porting::Instance()) {
      while (porting->currentPorting().threadState() == ThreadState::Working) std::this_thread::yield();
    }
  }
  return frames;
}

void Quiet() {
  spdlog::set_level(spdlog::level::warn);
  Main::logSink = [](const std::string&) {};
}

void ResetProcessState() {
  Global::ResetState();
  Textos::Reset();
}

void BM_StartupFirstRun(benchmark::State& state) {
  Quiet();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path folder = FreshFolder();
    ResetProcessState();
    state.ResumeTiming();
    frames = StartUp(folder);
    state.PauseTiming();
    ResetProcessState();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupFirstRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupStoredRecord(benchmark::State& state) {
  Quiet();
  const fs::path folder = FreshFolder();
  ResetProcessState();
  StartUp(folder);
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetProcessState();
    state.ResumeTiming();
    frames = StartUp(folder);
  }
  ResetProcessState();
  fs::remove_all(folder);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupStoredRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
