#pragma once

// What the life's rules tell the in-game HUD. GameMenu implements it; the rules, the character
// managers and the controller reach it through the one HUD they are given (GameMenu::Instance() in
// the game, a recording HUD in tests). Characters are named by their records, which the life record
// owns and which outlive their scene objects.

#include "data/character_data.hpp"
#include "data/enums.hpp"

#include <functional>

namespace sprigel {

class GameMenuEvents {
 public:
  virtual ~GameMenuEvents() = default;

  // The banner of a life stage (the player's birth, a stage reached).
  virtual void ShowBanner(Stages stage) = 0;
  // A turnip's relationship moved (old == new when it only started to move).
  virtual void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                                     RelationshipType newRelation) = 0;
  virtual void OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                                     RelationshipTypePet newRelation) = 0;
  // The floating relationship bar above a character; `onComplete` runs when it has finished.
  virtual void ShowRelationshipBar(const CharacterData& character, BarRelationPointsType type, int pointsChange,
                                   std::function<void()> onComplete) = 0;
  virtual void ShowWalkInHandToRomance(const CharacterData& character) = 0;
  virtual void ShowWalkInHandToPet(const CharacterData& pet) = 0;
  // Closes the walk-in-hand gauge, as achieved or not.
  virtual void HideWalkInHandToRomanceOrPet(bool achieved) = 0;
  virtual void ShowReaction(Reactions reaction, const CharacterData& character) = 0;
  virtual void OnZevovaDied(const CharacterData& character) = 0;
};

}  // namespace sprigel
