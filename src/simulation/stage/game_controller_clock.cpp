// GameController: the clock and the scroll, the scenario blocks and the visible area.

#include "data/constants.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>

namespace sprigel {

// Copies the date, season and weather into the context that the interaction rules receive. It has
// to run again whenever the clock moves, or those rules would work with old values.
void GameController::SyncContext() {
  _ctx->timeYears = _life->timeYears;
  _ctx->season = _clock.CurrentSeason();
  _ctx->raining = _clock.IsRaining();
  _ctx->snowing = _clock.IsSnowing();
  _ctx->timeMultiplierZevova = _clock.timeMultiplierZevova;
}

void GameController::MoveScrolls(float amount) {
  ZevovaData& player = *_life->zevovaData;
  // Time follows the scroll: the clock turns the distance walked into the deltaTime that is then
  // handed to the player and the cast. The context is synced before those updates, so they run
  // against the new date.
  const float deltaTime =
      _clock.MoveScrolls(amount, player.ageYears, player.hat, _life->timeYears, _life->distance);
  SyncContext();
  if (_zevovaManager != nullptr) _zevovaManager->UpdateTime(deltaTime);
  // A character may die during its step and leave the list later; step over a copy.
  const std::vector<CharacterManager*> cast = _listZevovas;
  for (CharacterManager* character : cast) {
    character->UpdateTime(deltaTime);
    // The world slides past the player: with an amount of 0.2, a character at x = 3 ends at 2.8.
    // Graves and items below shift by the same step and so keep their distances.
    character->transform().Translate({-amount, 0, 0});
  }
  UpdateHazardsOnScroll(amount);
  for (GraveController* grave : _listGraves) grave->transform().Translate({-amount, 0, 0});
  for (CollectableItemManager* item : _listCollectableItems) item->transform().Translate({-amount, 0, 0});
  const std::optional<int> recycled = _blocks.MoveScenario(amount);
  PlaceBlocksFromRules();
  // The listener is told only after the block objects have been placed, so it finds the recycled
  // block at its new position.
  if (recycled && _listeners.onBlockRecycled) _listeners.onBlockRecycled(*recycled);
  CheckAddZevovas();
  CheckAddCollectibleItems();
}

float GameController::GetRelativeSpeed() const {
  if (_zevovaManager == nullptr) return 0;
  return _clock.GetRelativeSpeed(_zevovaManager->Speed());
}

engine::GameObject& GameController::BlockObject(int id) const {
  return *_blockObjects[static_cast<std::size_t>(id)];
}

void GameController::PlaceBlocksFromRules() {
  for (const ScenarioBlockPlace& place : _blocks.Blocks()) {
    // Slots without an object are skipped, since BlockObject dereferences its entry without a
    // test.
    if (_blockObjects[static_cast<std::size_t>(place.id)] == nullptr) continue;
    BlockObject(place.id).transform().SetLocalPosition({place.x, place.y, 0});
  }
}

std::vector<engine::GameObject*> GameController::Scenarios() const {
  std::vector<engine::GameObject*> out;
  for (const ScenarioBlockPlace& place : _blocks.Blocks()) {
    if (_blockObjects[static_cast<std::size_t>(place.id)] != nullptr) out.push_back(&BlockObject(place.id));
  }
  return out;
}

// Returns the id of the block under the player, or nullopt when there is no player or no block
// there; CreateSon and InitGame both stop on nullopt.
std::optional<int> GameController::GetCurrentScenario() const {
  if (_zevovaManager == nullptr) return std::nullopt;
  const float x = _zevovaManager->PositionX();
  for (const ScenarioBlockPlace& place : _blocks.Blocks()) {
    if (_blockObjects[static_cast<std::size_t>(place.id)] == nullptr) continue;
    const float left = BlockObject(place.id).transform().position().x;
    // The right edge is excluded, so a player exactly on the seam between two blocks belongs to
    // the right-hand one alone.
    if (x >= left && x < left + Constants::scenarioWidth) return place.id;
  }
  return std::nullopt;
}

void GameController::SetView(float orthographicSize, float aspect) {
  _orthographicSize = orthographicSize;
  _aspect = aspect;
  CalculateCorners();
}

// Derives the visible area around the origin. Size 5 and aspect 1.6 give w = 8, so the view runs
// from -8 to 8 and the selection limits, one unit further in, from -7 to 7.
void GameController::CalculateCorners() {
  const float h = _orthographicSize;
  const float w = h * _aspect;
  _left = -w;
  _right = w;
  _top = h;
  _bottom = -h;
  _center = 0;
  _middle = 0;
  _leftLimitSelection = 1 - w;
  _rightLimitSelection = w - 1;
}

}  // namespace sprigel
