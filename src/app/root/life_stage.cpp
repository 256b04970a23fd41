#include "app/root/life_stage.hpp"

#include "app/global.hpp"
#include "app/root/life_hats.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/mission_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "presentation/portrait_look.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/stage_look.hpp"
#include "screens/game_menu/polaroid_capture.hpp"
#include "screens/main_screens.hpp"
#include "screens/screens_popup_host.hpp"
#include "simulation/objectives.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/player_controls.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

namespace sprigel {

namespace {

// The walk of the in-game bindings (and the HUD's walk button). With hold-to-run, holding the walk
// runs as a run of taps would.
class BoundWalk : public PlayerControlSource {
 public:
  explicit BoundWalk(engine::EngineContext& engine) : _engine(&engine) {}
  PlayerControls Read(float) override {
    SprigelInputManager& input = SprigelInputManager::Instance(*_engine);
    const bool held = input.WalkPressed();
    const bool holdToRun = Global::GameData != nullptr && Global::GameData->holdToRun;
    return {input.Walk() || (holdToRun && held), held};
  }

 private:
  engine::EngineContext* _engine;
};

// What the stage of one life owns beside the controller: its draws, the controls and the pop-ups.
class LifeStageHolder : public engine::Component {
 public:
  LifeStageHolder(std::uint64_t seed, std::unique_ptr<PlayerControlSource> source, Main* main)
      : random(seed ^ 0x51ed), controls(std::move(source)) {
    if (main != nullptr) popups = std::make_unique<ScreensPopupHost>(*main);
  }
  RandomSource random;
  std::unique_ptr<PlayerControlSource> controls;
  std::unique_ptr<ScreensPopupHost> popups;
};

std::uint64_t FreshSeed() {
  std::random_device device;
  const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  return seed == 0 ? 1 : seed;
}

GameController* BuildStage(const LifeStageOptions& options, GameMenu& hud, engine::GameObject& parent) {
  LifeData* life = Global::LifeData.get();
  GameData* game = Global::GameData.get();
  if (life == nullptr || game == nullptr || life->zevovaData == nullptr) return nullptr;
  engine::EngineContext& e = parent.engine();
  const std::uint64_t seed = life->seed != 0 ? life->seed : 1;
  // The walk of the bindings, whoever is at the keys (a player, or the input-driven one).
  auto& holder = parent.AddComponent<LifeStageHolder>(seed, std::make_unique<BoundWalk>(e), hud.main.get());
  engine::GameObject& object = e.CreateGameObject("GameController", &parent.transform());
  auto& controller = object.AddComponent<GameController>(*life, *game, hud, holder.random);
  controller.SetControlSource(holder.controls.get());
  if (auto* sound = presentation::SoundManager::Instance()) controller.SetSound(*sound);
  if (options.storefront != nullptr) controller.SetStorefront(*options.storefront);
  controller.Listeners().saveGame = [] { Global::SaveData(); };
  if (holder.popups) controller.SetPopups(holder.popups.get());
  object.AddComponent<presentation::StageLook>(controller);
  BuildLifeHats(e, controller);
  if (options.onStageBuilt) options.onStageBuilt(controller);
  return &controller;
}

bool Resumable(const LifeData* life) {
  return life != nullptr && life->gameMode == GameMode::FreeLife && life->zevovaData != nullptr &&
         !life->zevovaData->died;
}

// A life that skips the sprout menu (the command line's shortcut) gets a name of its own.
void NameUnnamed() {
  if (Global::LifeData && Global::LifeData->zevovaData && Global::LifeData->zevovaData->name.empty())
    Global::LifeData->zevovaData->name = "Sprout";
}

}  // namespace

void PlayLife(Main& main) {
  main.ChangeScreen(UIMenus::GameMenu, 1.0f, Main::kLoaderSeconds);
}

GameMenu::Actions GameMenuActions(LifeStageOptions options) {
  GameMenu::Actions actions;
  actions.buildStage = [options](GameMenu& hud, engine::GameObject& parent) {
    return BuildStage(options, hud, parent);
  };
  actions.lifeRecord = [] { return Global::LifeData.get(); };
  // Mission lives are never written.
  actions.saveLife = [] {
    if (Global::LifeData && Global::LifeData->gameMode == GameMode::FreeLife) Global::SaveLife();
  };
  actions.saveGame = [] {
    if (Global::GameData) Global::SaveData();
  };
  // Back to the menu, which holds the stored life.
  actions.dropLife = [] {
    Global::LifeData.reset();
    SweepPolaroids();
  };
  actions.wallClock = [] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
  };
  actions.restoreLife = [] {
    if (Global::LifeData && Global::GameData) Global::LifeData->ResetBackup(*Global::GameData);
  };
  actions.replayLife = [] { ReplayLife(); };
  actions.paintPortrait = [](engine::GameObject& frame, const CharacterData& who) {
    presentation::PaintPortrait(frame, who);
  };
  return actions;
}

void CreateNewLife(GameMode mode, int mission, std::optional<std::uint64_t> seed) {
  if (!Global::GameData) return;
  const std::uint64_t s = seed.value_or(FreshSeed());
  Random::setSeed(static_cast<std::int64_t>(s));
  RandomSource::Engine().Seed(s);
  auto life = std::make_unique<LifeData>();
  if (mode == GameMode::Mission) {
    life->CreateLife(GameMode::Mission, Global::GameData->GetMissionData(mission), *Global::GameData);
  } else {
    life->CreateLife(GameMode::FreeLife, nullptr, *Global::GameData);
  }
  life->seed = s;
  Global::currentObjectives.reset();
  if (life->missionData) Global::currentObjectives = WorkingObjectives(life->missionData.get());
  Global::LifeData = std::move(life);
}

void ReplayLife() {
  LifeData* ended = Global::LifeData.get();
  if (ended == nullptr || !Global::GameData) return;
  // The life as it began; a new one from the same seed draws as the first did.
  std::unique_ptr<LifeData> setUp = std::move(ended->backUpLifeData);
  const GameMode mode = ended->gameMode;
  const int mission = ended->missionData ? ended->missionData->id : 1;
  const std::uint64_t seed = ended->seed;
  CreateNewLife(mode, mission, seed != 0 ? std::optional<std::uint64_t>(seed) : std::nullopt);
  LifeData* life = Global::LifeData.get();
  if (life == nullptr) return;
  // Hats won since may change what a new set-up hands out; the one the life began with stands.
  if (setUp) {
    life->backUpLifeData = std::move(setUp);
    life->ResetBackup(*Global::GameData);
  }
  life->sprout = false;
  if (life->zevovaData) life->zevovaData->name.clear();
}

void OpenFreeLife(Main& main, std::optional<std::uint64_t> seed) {
  engine::Handle<Main> handle(&main);
  Global::LoadLife([handle, seed](bool) {
    Main* m = handle.get();
    if (m == nullptr) return;
    if (!Resumable(Global::LifeData.get()) || seed) {
      CreateNewLife(GameMode::FreeLife, 1, seed);
      NameUnnamed();
      // The new life is kept from its first moment, so quitting resumes it.
      if (Global::LifeData) Global::SaveLife();
    }
    PlayLife(*m);
  });
}

void SweepPolaroids() {
  Global::LoadLife([](bool) { DeleteUnusedPolaroids(Global::LifeData.get(), nullptr); });
}

void OpenNewLife(Main& main, GameMode mode, int mission, std::optional<std::uint64_t> seed) {
  if (mode == GameMode::FreeLife) {
    OpenFreeLife(main, seed);
    return;
  }
  CreateNewLife(mode, mission, seed);
  NameUnnamed();
  PlayLife(main);
}

}  // namespace sprigel
