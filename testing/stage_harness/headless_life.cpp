#include "stage_harness/headless_life.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/objectives.hpp"
#include "simulation/stage/autopilot_driver.hpp"
#include "simulation/stage/game_controller.hpp"
#include "stage_harness/hud_stand_in.hpp"
#include "simulation/stage/tally_game_menu.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <chrono>

namespace sprigel {

namespace {

// The stage's own draws and the autopilot's are kept apart, each from the seed.
constexpr std::uint64_t kStageStream = 0x9e3779b97f4a7c15ULL;
// Seconds the stage runs on once the player's grave stands.
constexpr double kSettleSeconds = 3.0;

}  // namespace

LifeSummary RunHeadlessLife(const HeadlessLifeOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  // Both generators are seeded before the records exist, so a draw made in `CreateLife` already
  // follows the seed.
  Random::setSeed(static_cast<std::int64_t>(options.seed));
  RandomSource::Engine().Seed(options.seed);

  GameData game;
  game.tuto1 = true;
  LifeData life;
  if (options.mode == GameMode::Mission) {
    life.CreateLife(GameMode::Mission, game.GetMissionData(options.mission), game);
  } else {
    life.CreateLife(GameMode::FreeLife, nullptr, game);
  }
  if (life.zevovaData->name.empty()) life.zevovaData->name = "Sprout";

  std::vector<ObjectiveData> objectives = WorkingObjectives(life.missionData.get());
  LifeSummaryRecorder recorder;
  TallyGameMenu hud;
  RandomSource stageRandom(options.seed ^ kStageStream);
  Autopilot pilot(options.seed);
  pilot.SetAims(Autopilot::AimsFor(&objectives));
  std::int64_t frames = 0;
  {
    // The records, the HUD tally and the pilot are declared outside this block because they must
    // outlive the engine's objects, which hold on to them.
    engine::EngineContext engine;
    engine::EngineLoop loop(engine);
    // A headless life is silent: no audio device is opened, nor tried again.
    engine::AudioSystem::Options audio;
    audio.openDevice = false;
    engine::AudioSystem::Install(engine, audio);
    auto& object = engine.CreateGameObject("GameController");
    auto& controller = object.AddComponent<GameController>(life, game, hud, stageRandom);
    controller.SetControlSource(&pilot);
    // The autopilot answers the first-life pop-ups at once.
    ImmediatePopupHost popups;
    controller.SetPopups(&popups);
    controller.SetStorefront(recorder.Storefront());
    controller.SetObjectives(&objectives);
    object.AddComponent<HudStandIn>(controller, pilot, true);
    recorder.Listen(controller);
    if (options.decorate) options.decorate(controller, engine);

    controller.InitScenarios();
    controller.PrepareGame([&controller] { controller.InitGame(nullptr); });
    AutopilotDriver driver(pilot, options.interactions);
    bool playerGrave = false;
    // At the default frame time the limit of 20,000,000 frames is about 333,333 seconds of play;
    // reaching it skips the settling steps.
    while (frames < options.maxFrames) {
      loop.Step(options.frameTime, false);
      ++frames;
      recorder.NoteFrame(controller);
      driver.Step(controller, static_cast<float>(options.frameTime));
      // A recorded death is not enough: the loop goes on until the player's object is inactive,
      // taken as the sign that the grave stands.
      if (recorder.PlayerDied() && controller.Player() != nullptr &&
          !controller.Player()->gameObject().activeSelf()) {
        playerGrave = true;
        break;
      }
      if (options.maxYears > 0 && life.timeYears >= options.maxYears) break;
    }
    // What the death set going ends after the grave stands (the mole's attack figure, for one).
    if (playerGrave) {
      // 3.0 s at 1/60 s a frame gives 180 steps, and the cast drops a fraction. They count as
      // frames, even past `maxFrames`.
      for (int i = 0; i < static_cast<int>(kSettleSeconds / options.frameTime); ++i) {
        loop.Step(options.frameTime, false);
        ++frames;
      }
    }
    recorder.NoteStage(controller);
    controller.Reset();
    loop.Step(options.frameTime, false);
  }
  recorder.Summary().waits = pilot.Waits();
  recorder.Summary().frames = frames;
  LifeSummary summary = recorder.Finish(life, objectives);
  if (options.inspect) options.inspect(life, game);
  // Covers set-up and `inspect` too, so a slow `inspect` lowers the frame rate: 10,800 frames in 2
  // s give 5,400.
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  summary.framesPerSecond =
      summary.wallSeconds > 0 ? static_cast<double>(summary.frames) / summary.wallSeconds : 0;
  return summary;
}

}  // namespace sprigel
