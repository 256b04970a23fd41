#include "presentation/life_scene.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/mission_data.hpp"
#include "data/objective_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "presentation/life_exit.hpp"
#include "presentation/sound/sound_bank.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/player_controls.hpp"
#include "simulation/stage/tally_game_menu.hpp"

#include <memory>
#include <string>
#include <vector>

namespace sprigel::presentation {

namespace {

// The walk key of the in-game bindings. Taps run and a hold walks; with the record's hold-to-run a
// hold counts as taps in a row, so it runs.
class BoundControls : public PlayerControlSource {
 public:
  BoundControls(engine::EngineContext& engine, const GameData& game) : _engine(&engine), _game(&game) {}
  PlayerControls Read(float) override {
    SprigelInputManager& input = SprigelInputManager::Instance(*_engine);
    const bool held = input.WalkPressed();
    return {input.Walk() || (_game->holdToRun && held), held};
  }

 private:
  engine::EngineContext* _engine;
  const GameData* _game;
};

// Owns the records and the stand-in HUD of the scene's life; the controller sits on a child.
class LifeHolder : public engine::Component {
 public:
  LifeHolder(engine::EngineContext& engine, const LifeSceneOptions& options) : random(options.seed ^ 0x51ed) {
    Random::setSeed(static_cast<std::int64_t>(options.seed));
    RandomSource::Engine().Seed(options.seed);
    if (options.gameRecord) game = options.gameRecord();
    if (game == nullptr) {
      game = &ownGame;
      ownGame.tuto1 = true;  // no HUD to teach the walk
    }
    if (LifeData* named = options.lifeRecord ? options.lifeRecord() : nullptr) {
      life = named;
      const auto* working = options.objectives ? options.objectives() : nullptr;
      if (working != nullptr) objectives = *working;
    } else {
      if (options.mode == GameMode::Mission) {
        ownLife.CreateLife(GameMode::Mission, game->GetMissionData(options.mission), *game);
      } else {
        ownLife.CreateLife(GameMode::FreeLife, nullptr, *game);
      }
      if (ownLife.missionData && ownLife.missionData->objectives)
        objectives = *ownLife.missionData->objectives;
    }
    if (life->zevovaData->name.empty()) life->zevovaData->name = "Sprout";
    if (options.autopilot) {
      controls = std::make_unique<Autopilot>(options.seed);
    } else {
      controls = std::make_unique<BoundControls>(engine, *game);
    }
  }

  GameData ownGame;
  GameData* game = nullptr;
  LifeData ownLife;
  LifeData* life = &ownLife;              // the record the life plays: its own, or one named in the menus
  std::vector<ObjectiveData> objectives;  // the mission's working copies
  TallyGameMenu hud;
  RandomSource random;
  std::unique_ptr<PlayerControlSource> controls;
};

// Starts the life once the scene's objects are awake.
class LifeStarter : public engine::Component {
 public:
  explicit LifeStarter(GameController& controller) : _controller(&controller) {}
  void Start() override {
    GameController& c = *_controller;
    // The scenarios are set up before the game is prepared. InitGame is handed over as a callback,
    // so it runs when PrepareGame calls it, and the controller must still be alive then.
    c.InitScenarios();
    c.PrepareGame([&c] { c.InitGame(nullptr); });
  }

 private:
  GameController* _controller;
};

}  // namespace

void RegisterLifeScene(engine::EngineContext& engine, const LifeSceneOptions& options) {
  // The clips are synthesised on first use, the music ahead on a worker, and kept for every later load.
  auto bank = std::make_shared<SoundBank>();
  bank->PrefetchMusic();
  std::shared_ptr<const SoundBank> sounds = std::move(bank);
  engine.scenes().RegisterScene(
      std::string(kLifeScene), [options, sounds](engine::Scene&, engine::EngineContext& e) {
        auto& cameraObject = e.CreateGameObject("Main Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.4f);
        auto& root = e.CreateGameObject("Life");
        auto& holder = root.AddComponent<LifeHolder>(e, options);
        auto& sound = e.CreateGameObject("SoundManager", &root.transform())
                          .AddComponent<SoundManager>(*holder.game, sounds);
        auto& object = e.CreateGameObject("GameController", &root.transform());
        auto& controller =
            object.AddComponent<GameController>(*holder.life, *holder.game, holder.hud, holder.random);
        controller.SetControlSource(holder.controls.get());
        controller.SetSound(sound);
        if (options.storefront != nullptr) controller.SetStorefront(*options.storefront);
        controller.Listeners().saveGame = options.saveGame;
        controller.SetObjectives(&holder.objectives);
        PopupHost* popups = options.popups ? options.popups(e) : nullptr;
        if (popups != nullptr) controller.SetPopups(popups);
        LifeExit::Hooks exit;
        exit.pausePressed = [&e] { return SprigelInputManager::Instance(e).PauseInput(); };
        exit.saveGame = options.saveGame;
        exit.leave = options.leave;
        root.AddComponent<LifeExit>(controller, holder.objectives, popups, std::move(exit));
        object.AddComponent<StageLook>(controller);
        object.AddComponent<LifeStarter>(controller);
      });
}

}  // namespace sprigel::presentation
