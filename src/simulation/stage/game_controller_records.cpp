// GameController: what the life keeps in its records as it goes: the stage awards, the tutorials the
// walk teaches, the hats' effects on the ghosts and the cast, and the booking of the ended life.

#include "engine/core/engine_context.hpp"
#include "simulation/hat_rules.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"
#include "simulation/stage_awards.hpp"

namespace sprigel {

// The music follows the age at once, but the banner is handed over as a callback. That may run
// after this call, hence the handle checked inside it.
void GameController::OnPlayerStageChanged(Stages before, Stages after) {
  if (_zevovaManager == nullptr) return;
  _sound->CheckPlayMusic(_zevovaManager->Data().ageYears);
  const engine::Handle<engine::Tracked> self(this);
  CheckStageAchievements(before, *_life, _objectives, *_hud, [this, self, after] {
    if (self.alive()) _hud->ShowBanner(after);
  });
}

// The book holds references and a callback on a bare this, so it is meant for immediate use and
// must not outlive the controller.
RecordBook GameController::Book() {
  return RecordBook{*_life, _game, *_storefront, [this] { SaveGame(); }};
}

// Pets are left out because the hat rules take turnip records. The player's record goes in
// separately, since the list does not contain it.
void GameController::CheckHatChange(Hats previous, Hats current) {
  std::vector<ZevovaData*> onStage;
  for (CharacterManager* c : _listZevovas) {
    if (!c->IsPet()) onStage.push_back(&static_cast<ZevovaManager*>(c)->Zevova());
  }
  const HatChange change = sprigel::CheckHatChange(previous, current, *_life->zevovaData, onStage);
  if (change.showGhosts) ShowAllGhosts();
  if (change.hideGhosts) HideAllGhosts();
}

void GameController::ShowAllGhosts() {
  for (GraveController* grave : _listGraves) grave->ShowGhost();
}

void GameController::HideAllGhosts() {
  for (GraveController* grave : _listGraves) grave->HideGhost();
}

void GameController::OnPlayerGrave() {
  BookGameOver();
}

// Settles the ended life once: a filled _gameOver blocks any repeat, and a life whose player has
// not died is not booked.
void GameController::BookGameOver() {
  if (_gameOver || _game == nullptr || !_life->zevovaData || !_life->zevovaData->died) return;
  // An empty list takes the place of the objectives when the life has none, so the settlement
  // always receives a valid one.
  std::vector<ObjectiveData> none;
  _gameOver = SettleGameOver(*_game, *_life, _objectives != nullptr ? *_objectives : none, *_storefront);
  // Saved before the listener is told, so the settled result has already been handed over for
  // saving when the game-over sequence begins.
  SaveGame();
  if (_listeners.onGameOver) _listeners.onGameOver(*_gameOver);
}

// The tutorial's number is its bit position, so each value of the enumeration must fit the size of
// the set; test() throws for one beyond it.
bool GameController::TutorialShowing(TutorialType type) const {
  return _tutorialsShowing.test(static_cast<std::size_t>(ToInt(type)));
}

void GameController::SetTutorialShowing(TutorialType type, bool showing) {
  _tutorialsShowing.set(static_cast<std::size_t>(ToInt(type)), showing);
}

// Saves straight away instead of when the tutorial ends. The ending runs on scaled time, so the
// hint stays up while the game's time is stopped.
void GameController::OnFirstHatSeen(const CharacterData& wearer) {
  _hud->SetZevovaTutoFirstHatSeen(wearer);
  SaveGame();
  const engine::Handle<engine::Tracked> self(this);
  engine().scheduler().Invoke(
      TutorialTriggers::kFirstHatShown,
      [this] { _hud->EndTutorial(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN); }, engine::TimeMode::Scaled, self);
}

}  // namespace sprigel
