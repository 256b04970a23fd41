/*
 * Runs the program once with autoplay options and gathers a LifeSummary through its hooks. The
 * recorder listens to the stage once it is built, takes note of each frame that has a controller,
 * and is finished in beforeQuit, while the records still exist. The global state is reset after
 * that, and the timing is added last.
 */
#include "app/root/played_life.hpp"

#include "app/global.hpp"
#include "app/root/autoplay_player.hpp"
#include "app/root/game_art.hpp"
#include "app/root/porting_achievements.hpp"
#include "app/root/program.hpp"
#include "data/life_data.hpp"
#include "engine/core/engine_context.hpp"
#include "simulation/stage/game_controller.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace sprigel {

namespace {

namespace fs = std::filesystem;

// A fresh folder for one life's saves, removed with it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "sprigel-life-XXXXXX").string();
    // mkdtemp writes the real name over the X's; if it fails, _path stays empty and the destructor
    // removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!_path.empty()) fs::remove_all(_path, ec);
  }
  // A copy would remove the folder while the other still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return _path; }

 private:
  fs::path _path;
};

}  // namespace

LifeSummary PlayLifeHeadless(const PlayedLifeOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  ScratchFolder saves;
  if (saves.path().empty()) spdlog::error("[PlayedLife] No folder could be made for the life's saves");

  ProgramOptions program;
  program.headless = true;
  program.autoplay = true;
  program.scene = "life";
  program.mode = options.mode;
  program.mission = options.mission;
  // RunProgram casts the seed back to unsigned for RandomSource, so seeds above the signed range
  // keep their bits.
  program.seed = static_cast<std::int64_t>(options.seed);
  program.saveDir = saves.path().string();
  program.artCacheDir = options.artCacheDir.empty() ? ArtCacheFolder({}).string() : options.artCacheDir;
  program.assetsDir = options.assetsDir;

  LifeSummaryRecorder recorder;
  PortingAchievements porting;
  // The recorder takes the storefront's place in the hooks and passes events on to the port layer.
  recorder.ForwardStorefront(&porting);
  std::int64_t frames = 0;
  // A run that never reached a life (another copy holds the folder, the start-up failed) tells so as
  // a life that never ended, not as an empty one.
  LifeSummary summary;
  summary.death = "alive";
  ProgramHooks hooks;
  hooks.storefront = &recorder.Storefront();
  hooks.onStageBuilt = [&recorder](GameController& controller) { recorder.Listen(controller); };
  hooks.onFrame = [&](engine::EngineContext& engine) {
    ++frames;
    if (const GameController* controller = GameController::Instance()) recorder.NoteFrame(*controller);
    // Reaching maxYears asks the loop to quit, so beforeQuit still runs and the summary is
    // finished as usual.
    if (options.maxYears > 0 && Global::LifeData && Global::LifeData->timeYears >= options.maxYears)
      engine.Quit();
  };
  hooks.beforeQuit = [&](const AutoplayPlayer* player) {
    if (const GameController* controller = GameController::Instance()) recorder.NoteStage(*controller);
    if (player != nullptr && player->Life() != nullptr) recorder.Summary().waits = player->Life()->Waits();
    // Waits and frames go into the recorder before Finish, whose result is what the caller gets.
    recorder.Summary().frames = frames;
    const LifeData* life = Global::LifeData.get();
    // Leaving here keeps the summary at \"alive\" with no frames, which the check after RunProgram
    // reports.
    if (life == nullptr || life->zevovaData == nullptr) return;
    summary = recorder.Finish(*life, Global::currentObjectives.value_or(std::vector<ObjectiveData>{}));
    if (options.inspect && Global::GameData) options.inspect(*life, *Global::GameData);
  };
  const int status = RunProgram(program, hooks);
  if (summary.frames == 0)
    spdlog::error("[PlayedLife] The game ended (status {}) before a life was played", status);
  Global::ResetState();

  // The wall time covers start-up and shutdown too: 200,000 frames in 50 seconds give 4,000 a
  // second.
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  summary.framesPerSecond =
      summary.wallSeconds > 0 ? static_cast<double>(summary.frames) / summary.wallSeconds : 0;
  return summary;
}

}  // namespace sprigel
