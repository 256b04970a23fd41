// GameController: the life cycle (the landscape, the cast on stage, the birth, the reset) and the
// application pause.

#include "data/constants.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/shape_colliders_2d.hpp"
#include "lib/textos.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/stage_hazards.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"
#include "simulation/stage/stage_hud.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {
// Set in Awake, not in the constructor, so Instance() gives nullptr until a controller has awoken
// and again after it is destroyed.
GameController* gInstance = nullptr;

// Where the floor's top lies above the bottom of the screen.
constexpr float kFloorHeight = 1.5f;
}  // namespace

// The life must already have its player record, as it is dereferenced here. _hud is a plain view
// of the StageHud owned by _stageHud, and the context refers to the same life and player rather
// than to copies.
GameController::GameController(LifeData& life, GameData& game, GameMenuEvents& hud, RandomSource& random)
    : _life(&life),
      _game(&game),
      _stageHud(std::make_unique<StageHud>(*this, hud)),
      _hud(_stageHud.get()),
      _random(&random) {
  ZevovaData& player = *life.zevovaData;
  _ctx = std::make_unique<LifeContext>(LifeContext{player, life, *_hud});
  _ctx->random = &random;
  _ctx->life = &life;
}

// Clears the instance only if it is still this one. If a second controller awoke in the meantime,
// destroying the first must not unregister it.
GameController::~GameController() {
  if (gInstance == this) gInstance = nullptr;
}

GameController* GameController::Instance() {
  return gInstance;
}

// Builds the containers. Characters and items hang under the scenarios' container, so moving that
// one object shifts landscape, cast and items together.
void GameController::Awake() {
  gInstance = this;
  auto& container = engine().CreateGameObject("Scenarios", &transform());
  _scenariosContainer = &container.transform();
  _parentCharacters = &engine().CreateGameObject("Characters", _scenariosContainer).transform();
  _parentCollectableObjects =
      &engine().CreateGameObject("CollectableObjects", _scenariosContainer).transform();
  CalculateCorners();
  engine::PhysicsWorld2D& physics = engine::PhysicsWorld2D::Of(engine());
  // Goes through the 32 layers and lets characters collide with the floor layer only. They pass
  // through one another and through whatever lies on other layers.
  for (int layer = 0; layer < 32; ++layer)
    physics.SetLayersMeet(kCharacterLayer, layer, layer == kFloorLayer);
}

void GameController::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

// Saves on going to the background, not on coming back. A life with no play time yet is left
// unsaved.
void GameController::OnApplicationPause(bool paused) {
  spdlog::info("OnApplicationPause {}", paused);
  if (!paused) return;
  spdlog::info("Auto save init {}", _life->playTime);
  if (_life->playTime > 0) SaveGame();
}

// The saving itself belongs to the listener; with none registered the call does nothing.
void GameController::SaveGame() {
  if (_listeners.saveGame) _listeners.saveGame();
}

void GameController::BuildBlock(engine::GameObject& block) {
  // A block's floor: the top of its box is the ground the characters stand on.
  auto& floor = engine().CreateGameObject("Floor", &block.transform());
  // Both marks are needed: FloorY casts its ray against this layer only and then accepts a hit
  // only if the collider carries this tag.
  floor.SetLayer(kFloorLayer);
  floor.SetTag(kFloorTag);
  // The box is centred on its object, so it sits at half its size. At height 0.75 and 1.5 tall it
  // spans 0 to 1.5, which puts its top at kFloorHeight.
  floor.transform().SetLocalPosition({Constants::scenarioWidth / 2, kFloorHeight / 2, 0});
  floor.AddComponent<engine::BoxCollider2D>(engine::Vec2{Constants::scenarioWidth, kFloorHeight});
}

// Can be called again for another landscape: the old blocks and sky are destroyed before their
// pointers are replaced.
void GameController::InitScenarios() {
  for (auto*& block : _blockObjects) {
    if (block != nullptr) engine().Destroy(*block);
    block = nullptr;
  }
  // Only 1 and 2 are kept; any other value falls back to 0. A stored 7 therefore builds
  // "Scenario0_0", "Scenario0_1" and so on.
  const int type = _life->scenarioType == 1 || _life->scenarioType == 2 ? _life->scenarioType : 0;
  for (int i = 0; i < ScenarioBlocks::kBlockCount; ++i) {
    auto& block = engine().CreateGameObject("Scenario" + std::to_string(type) + "_" + std::to_string(i),
                                            _scenariosContainer);
    BuildBlock(block);
    _blockObjects[static_cast<std::size_t>(i)] = &block;
  }
  if (_sky != nullptr) engine().Destroy(*_sky);
  _sky = &engine().CreateGameObject("Sky" + std::to_string(type), _scenariosContainer);
}

// Brings the clock, the context and the landscape in line with the life, then fills the stage
// after a delay. The blocks are placed first because each character added later probes for the
// floor beneath it.
void GameController::PrepareGame(std::function<void()> onComplete) {
  spdlog::debug("[GameController] - PrepareGame");
  _clock.SyncYear(TimeYears());
  SyncContext();
  _scenariosContainer->SetPosition({_center - 9.6f, _bottom, 0});
  _blocks.Place(_life->scenarioX);
  PlaceBlocksFromRules();
  const engine::Handle<engine::Tracked> self(this);
  engine().scheduler().Invoke(
      kPrepareDelay,
      [this, onComplete = std::move(onComplete)] {
        _playingGame = true;
        _updateScrollRelativePosition = true;
        // The player comes before the neighbours and starts without control; InitGame gives it, at
        // once for a born player's life after its delay, or at the end of the birth.
        _zevovaManager = static_cast<ZevovaManager*>(AddZevovaFromData(*_life->zevovaData));
        _zevovaManager->DisableControl();
        _flow.SetPlayer(&_zevovaManager->Life());
        // The plan yields indices into the life's own list, so the characters are built on the
        // original records and not on copies.
        for (const ResumeEntry& entry : PlanResume(_life->zevovaList)) {
          AddZevovaFromData(*_life->zevovaList[entry.index]);
        }
        for (std::size_t index : PlanResumeItems(_life->collectableItemList)) {
          AddCollectableItem(_life->collectableItemList[index]);
        }
        if (_life->zevovaData->born) _zevovaManager->ShowBornLook();
        if (onComplete) onComplete();
      },
      engine::TimeMode::Unscaled, self);
}

// Two ways into play. A player already born only gets music and control after a short delay; one
// not yet born goes through a possible pop-up and then the birth.
void GameController::InitGame(std::function<void()> onComplete) {
  const engine::Handle<engine::Tracked> self(this);
  if (_life->zevovaData->born) {
    engine().scheduler().Invoke(
        kStartDelay,
        [this, onComplete = std::move(onComplete)] {
          if (_zevovaManager != nullptr) {
            _sound->CheckPlayMusic(_zevovaManager->Data().ageYears);
            _zevovaManager->EnableControl();
          }
          if (onComplete) onComplete();
        },
        engine::TimeMode::Unscaled, self);
    return;
  }
  if (!GetCurrentScenario()) {
    spdlog::error("[GameController] currentScenario == null");
    return;
  }
  // When a pop-up opens, closing it carries on with the birth, so this method has to stop or the
  // birth would be started twice. The callback is passed as a copy because the line below may
  // still need it.
  if (ShowFirstLifePopup(onComplete)) return;
  engine().scheduler().Invoke(
      kStartDelay, [this, onComplete = std::move(onComplete)] { ContinueInitGameBorn(onComplete); },
      engine::TimeMode::Unscaled, self);
}

// Picks at most one pop-up per start. The introduction goes first in any mode; after it, a mission
// explains its first unseen hazard. With topota and moths both on and tuto11 already seen, the
// text is txtTuto12.
bool GameController::ShowFirstLifePopup(std::function<void()> onComplete) {
  const char* key = nullptr;
  bool* seen = nullptr;
  const bool first = !_game->tutoTutoIniVidaLibre;
  if (first) {
    key = "txtIntroInfo";
    seen = &_game->tutoTutoIniVidaLibre;
  } else if (_life->gameMode == GameMode::Mission) {
    if (_life->topota && !_game->tuto11) {
      key = "txtTuto11";
      seen = &_game->tuto11;
    } else if (_life->moths && !_game->tuto12) {
      key = "txtTuto12";
      seen = &_game->tuto12;
    } else if (_life->lightning && !_game->tuto13) {
      key = "txtTuto13";
      seen = &_game->tuto13;
    }
  }
  // Returning false tells InitGame to go on by itself. The seen mark is untouched, so the text can
  // still be shown in a later life.
  if (seen == nullptr || _popups == nullptr) return false;
  // Only the introduction stops time. The closing callback sets the scale back to 1 in each case,
  // which changes nothing for a pop-up that left it at 1.
  if (first) {
    engine().time().SetTimeScale(0);
    _hud->ShowRelationCounters(false);
  }
  const engine::Handle<engine::Tracked> self(this);
  // The pop-up is not given an owner as the scheduler is, so the closure carries the handle and
  // checks it itself. The seen pointer leads into *_game, which must outlive the pop-up.
  auto closed = [this, self, seen, onComplete = std::move(onComplete)] {
    if (!self.alive()) return;
    _hud->HideRelationsCounters();
    engine().time().SetTimeScale(1);
    *seen = true;
    SaveGame();
    // A life left while the pop-up was open has nobody left to be born.
    if (_zevovaManager != nullptr) ContinueInitGameBorn(onComplete);
  };
  // The same closure serves both answers, so however the player responds the text counts as seen
  // and the birth continues.
  _popups->ShowOverlayPopupOkKo(Textos::getText(key), Textos::getText("txtOk"), "", closed, closed);
  return true;
}

// Stages the birth: the family waits, the birth music plays, and two separate timers bring on the
// regular music and the birth itself. They use unscaled time, so a time scale of 0 does not hold
// them up.
void GameController::ContinueInitGameBorn(std::function<void()> onComplete) {
  for (CharacterManager* character : _listZevovas) {
    if (character->IsPet()) continue;
    auto* turnip = static_cast<ZevovaManager*>(character);
    if (Constants::IsFamily(turnip->Zevova().relationshipType)) turnip->PlayWaiting();
  }
  const engine::Handle<engine::Tracked> self(this);
  _sound->PlayMusic(MusicClip::MusicBorn, false, false);
  // An identifier of 0 means no music start is pending. An earlier one is dropped so that it
  // cannot cut into the birth music just started.
  if (_delaycallMusicStart != 0) engine().scheduler().Cancel(_delaycallMusicStart);
  _delaycallMusicStart = engine().scheduler().Invoke(
      CharacterTimings::kBirthMusic,
      [this] {
        // The call has now fired, so its identifier is forgotten and Reset will not try to cancel
        // it.
        _delaycallMusicStart = 0;
        _sound->PlayMusic(MusicClip::Music_0_12, true, false);
        if (_zevovaManager != nullptr) _sound->CheckPlayRun(_zevovaManager->Data().ageYears);
      },
      engine::TimeMode::Unscaled, self);
  engine().scheduler().Invoke(
      CharacterTimings::kBirthSparkles,
      [this, onComplete = std::move(onComplete)] {
        if (_zevovaManager == nullptr) return;
        // Everything in this callback waits for the birth to end: the family stops waiting, the
        // player gets control, and the walking tutorial and the topota may begin.
        _zevovaManager->SetBorn([this, onComplete] {
          for (CharacterManager* character : _listZevovas) {
            if (character->IsPet()) continue;
            auto* turnip = static_cast<ZevovaManager*>(character);
            // Only those still marked as waiting are released, so a turnip that was never set
            // waiting keeps whatever it is doing.
            if (!turnip->waiting) continue;
            turnip->StopWaiting();
            turnip->waiting = false;
          }
          _zevovaManager->SetSpriteOrder(SpriteOrderCounter::kPlayerOrder);
          _zevovaManager->EnableControl();
          if (!_game->tuto1) _hud->StartTutorial(TutorialType::TUTORIAL_1_WALK);
          if (_life->topota) {
            if (TopotaController* topota = EnsureHazards(*this).topota) topota->StartTopota();
          }
          if (onComplete) onComplete();
        });
      },
      engine::TimeMode::Unscaled, self);
}

// Empties the stage and leaves no pointer to a destroyed object behind. The player needs its own
// step because it is not in _listZevovas, and the flow is told so that it does not keep the old
// life.
void GameController::DestroyCast() {
  for (CharacterManager* character : _listZevovas) engine().Destroy(character->gameObject());
  _listZevovas.clear();
  if (_zevovaManager != nullptr) engine().Destroy(_zevovaManager->gameObject());
  _zevovaManager = nullptr;
  _flow.SetPlayer(nullptr);
  for (GraveController* grave : _listGraves) engine().Destroy(grave->gameObject());
  _listGraves.clear();
  for (CollectableItemManager* item : _listCollectableItems) engine().Destroy(item->gameObject());
  _listCollectableItems.clear();
  _itemShown = nullptr;
}

// Stops play before anything is taken down, cancels the pending music, removes the cast and quiets
// whichever hazards are present.
void GameController::Reset() {
  _playingGame = false;
  if (_delaycallMusicStart != 0) engine().scheduler().Cancel(_delaycallMusicStart);
  _delaycallMusicStart = 0;
  DestroyCast();
  const StageHazards hazards = FindHazards(*this);
  if (hazards.topota != nullptr) hazards.topota->StopTopota();
  if (hazards.moths != nullptr) hazards.moths->Dispose();
  if (hazards.rayo != nullptr) hazards.rayo->StopLightning();
  _blocks.Place(_life->scenarioX);
  PlaceBlocksFromRules();
  const engine::Handle<engine::Tracked> self(this);
  // The container goes back to the origin only after a delay, on unscaled time, so the reset
  // finishes even when the game's time is stopped.
  engine().scheduler().Invoke(
      kContainerResetDelay,
      [this] {
        _scenariosContainer->SetPosition({0, 0, 0});
      },
      engine::TimeMode::Unscaled, self);
}

// Makes a turnip for the menu that belongs to no life. It stays out of _listZevovas, so selection
// and the resets of the cast do not touch it.
void GameController::PrepareMenuNabo() {
  // The old turnip goes before its record is replaced on the next line, since it was initialised
  // with a reference to that record.
  DisposeMenuNabo();
  _menuNaboData = std::make_unique<ZevovaData>();
  _menuNaboData->name = "NaboMenu";
  _menuNaboData->characterType = CharacterType::NpcTurnip;
  _menuNaboData->ageYears = _random->Range(15.0f, 60.0f);
  _menuNaboData->born = true;
  auto& object = engine().CreateGameObject(_menuNaboData->name, _parentCharacters);
  _zevovaManagerMenu = &object.AddComponent<ZevovaManager>();
  _zevovaManagerMenu->Init(*this, *_menuNaboData);
  object.transform().SetLocalPosition({_menuNaboData->posX, _menuNaboData->posY, 0});
  _zevovaManagerMenu->SetSpriteOrder(SpriteOrderCounter::kPlayerOrder);
}

// Removes the object only; the record stays in _menuNaboData until the next PrepareMenuNabo
// replaces it. Calling this with no menu turnip is harmless.
void GameController::DisposeMenuNabo() {
  if (_zevovaManagerMenu != nullptr) engine().Destroy(_zevovaManagerMenu->gameObject());
  _zevovaManagerMenu = nullptr;
}

}  // namespace sprigel
