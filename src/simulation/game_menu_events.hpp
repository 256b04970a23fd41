#pragma once

// What the life's rules tell the in-game HUD. GameMenu implements it; the rules, the character
// managers and the controller reach it through the one HUD they are given (GameMenu::Instance() in
// the game, a recording HUD in tests). Characters are named by their records, which the life record
// owns and which outlive their scene objects.

#include "data/character_data.hpp"
#include "data/collectable_item_data.hpp"
#include "data/enums.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace sprigel {

class GameMenuEvents {
 public:
  virtual ~GameMenuEvents() = default;

  // --- Life events ----------------------------------------------------------------------------------
  // The banner of a life stage (the player's birth, a stage reached).
  virtual void ShowBanner(Stages stage) = 0;
  // A banner with its own texts (a strength or weakness earned); `color` is 0xRRGGBB.
  virtual void ShowBanner(const std::string& title, const std::string& subtitle, float time,
                          std::function<void()> onComplete, std::uint32_t color) = 0;
  // A turnip's relationship moved (old == new when it only started to move).
  virtual void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                                     RelationshipType newRelation) = 0;
  virtual void OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                                     RelationshipTypePet newRelation) = 0;
  // A snapshot of a life moment; `onComplete` runs when it closes.
  virtual void ShowPolaroid(const std::string& title, const std::string& subtitle, RelationshipType relation,
                            std::function<void()> onComplete) = 0;
  // The relation counters and goals (objectives evaluated).
  virtual void ShowRelationCounters(bool autoHide) = 0;
  virtual void HideRelationsCounters() = 0;
  virtual void OnZevovaDied(const CharacterData& character) = 0;
  // The player beat a hat wearer at rock-paper-scissors.
  virtual void OnHatWin(const CharacterData& character) = 0;
  virtual void ShowWarning(WarningType warningType) = 0;
  virtual void UpdateWarningLightningPosition(float posX) = 0;
  virtual void HideUI() = 0;
  virtual void StartTutorial(TutorialType type) = 0;
  // The turnip whose hat brought the first-hat tutorial, for its arrow.
  virtual void SetZevovaTutoFirstHatSeen(const CharacterData& /*character*/) {}
  virtual void EndTutorial(TutorialType type) = 0;
  virtual void ShowCollectableObjectMessage(const CollectableItemData& item) = 0;
  // A short text rising over a character for a few seconds (what an item did: "+5", "-10").
  virtual void ShowFloatingText(const CharacterData& character, const std::string& text) = 0;

  // --- Interaction panel, reactions and counter-reactions ---------------------------------------------
  virtual void HideInteractionPanel(bool hideOtherBars) = 0;
  virtual void EnableButtons() = 0;
  virtual void DisableButtons() = 0;
  virtual void ShowReaction(Reactions reaction, const CharacterData& character) = 0;
  // `graveData` is the grave's record in grave mode, else null.
  virtual void ShowCounterReactionPanel(bool inGrave, const CharacterData* graveData) = 0;
  virtual void HideCounterReactionPanel(bool hideOtherBars) = 0;
  // Hides the other character's needs panel; with a character, only if it is the one shown.
  virtual void HideOtherBars(const CharacterData* character) = 0;
  virtual void HideOthersBarsDelayed(float timeDelay, const CharacterData* character) = 0;

  // --- Relationship bars and walking hand in hand -----------------------------------------------------
  // The floating relationship bar above a character; `onComplete` runs when it has finished.
  virtual void ShowRelationshipBar(const CharacterData& character, BarRelationPointsType type,
                                   int pointsChange, std::function<void()> onComplete) = 0;
  virtual void ShowWalkInHandToRomance(const CharacterData& character) = 0;
  virtual void ShowWalkInHandToPet(const CharacterData& pet) = 0;
  // The walk-in-hand gauge's progress: the share of the walk's required time, 0..1.
  virtual void UpdateWalkInHandProgress(float fraction) = 0;
  // Closes the walk-in-hand gauge, as achieved or not.
  virtual void HideWalkInHandToRomanceOrPet(bool achieved) = 0;
};

}  // namespace sprigel
