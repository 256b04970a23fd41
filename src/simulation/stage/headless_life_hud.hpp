#pragma once

// The HUD of a life run headless. Besides counting what the life tells it, it keeps the game record
// the way the game's HUD and game-over card do: the totals of friends, partners and pets the first
// time someone reaches them, the life's flags for the stage awards, a won hat unlocked and counted,
// and at the end the lives and years over all lives; each total reported as a statistic and the
// achievements they reach unlocked on the controller's storefront.

#include "data/objective_data.hpp"
#include "simulation/stage/tally_game_menu.hpp"

#include <vector>

namespace sprigel {

class AchievementEvents;
class GameController;
class GameData;
class LifeData;

class HeadlessLifeHud : public TallyGameMenu {
 public:
  // The controller whose life, game record and storefront are kept; none until then.
  void Attach(GameController* controller) { _controller = controller; }

  void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                             RelationshipType newRelation) override;
  void OnRelationshipChanged(const CharacterData& character, RelationshipTypePet oldRelation,
                             RelationshipTypePet newRelation) override;
  void OnHatWin(const CharacterData& character) override;

  // The game-over card's totals, once the player's life has ended: one more life, its whole years,
  // and a mission with every objective achieved marked completed (mission 5 frees the free life).
  static void SettleGameOver(GameData& game, const LifeData& life,
                             const std::vector<ObjectiveData>& objectives, AchievementEvents& storefront);

 private:
  GameController* _controller = nullptr;
};

}  // namespace sprigel
