#pragma once

// The HUD of a life run headless. Besides counting what the life tells it, it keeps the game record
// the way the game's HUD and game-over card do: the totals of friends, partners and pets the first
// time someone reaches them, the life's flags for the stage awards, a won hat unlocked and counted,
// and at the end the lives and years over all lives; each total reported as a statistic and the
// achievements they reach unlocked on the controller's storefront (the end of the life itself is
// counted by `SettleGameOver`).

#include "simulation/stage/tally_game_menu.hpp"

namespace sprigel {

class GameController;

class HeadlessLifeHud : public TallyGameMenu {
 public:
  // The controller whose life, game record and storefront are kept; none until then.
  void Attach(GameController* controller) { _controller = controller; }

  void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                             RelationshipType newRelation) override;
  void OnRelationshipChanged(const CharacterData& character, RelationshipTypePet oldRelation,
                             RelationshipTypePet newRelation) override;
  void OnHatWin(const CharacterData& character) override;

 private:
  GameController* _controller = nullptr;
};

}  // namespace sprigel
