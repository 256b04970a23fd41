/*
 * Accepts the calls that the stage's rules make to a HUD and drops them, so a GameController can
 * run with no screens built. A benchmark stage keeps one as a member and passes it to its
 * controller by reference. It has no state, so the calls may come in any order and leave nothing
 * behind.
 */
#pragma once

// A HUD that listens to nothing, for measuring the rules alone.

#include "simulation/game_menu_events.hpp"

namespace sprigel::bench {

// An override is needed here for each pure virtual event of GameMenuEvents, or the class can't be
// instantiated.
class NullGameMenu : public GameMenuEvents {
 public:
  void ShowBanner(Stages) override {}
  // The callback is dropped without being run, here and in the other events that take one, so
  // nothing that waits for it will go on.
  void ShowBanner(const std::string&, const std::string&, float, std::function<void()>,
                  std::uint32_t) override {}
  void OnRelationshipChanged(const CharacterData&, RelationshipType, RelationshipType) override {}
  void OnRelationshipChanged(const CharacterData&, RelationshipTypePet, RelationshipTypePet) override {}
  void ShowPolaroid(const std::string&, const std::string&, RelationshipType,
                    std::function<void()>) override {}
  void ShowRelationCounters(bool) override {}
  void HideRelationsCounters() override {}
  void OnZevovaDied(const CharacterData&) override {}
  void OnHatWin(const CharacterData&) override {}
  void ShowWarning(WarningType) override {}
  void UpdateWarningLightningPosition(float) override {}
  void HideUI() override {}
  void StartTutorial(TutorialType) override {}
  void EndTutorial(TutorialType) override {}
  void ShowCollectableObjectMessage(const CollectableItemData&) override {}
  void ShowFloatingText(const CharacterData&, const std::string&) override {}
  void HideInteractionPanel(bool) override {}
  void EnableButtons() override {}
  void DisableButtons() override {}
  void ShowReaction(Reactions, const CharacterData&) override {}
  void ShowCounterReactionPanel(bool, const CharacterData*) override {}
  void HideCounterReactionPanel(bool) override {}
  void HideOtherBars(const CharacterData*) override {}
  void HideOthersBarsDelayed(float, const CharacterData*) override {}
  void ShowRelationshipBar(const CharacterData&, BarRelationPointsType, int, std::function<void()>) override {
  }
  void ShowWalkInHandToRomance(const CharacterData&) override {}
  void ShowWalkInHandToPet(const CharacterData&) override {}
  void UpdateWalkInHandProgress(float) override {}
  void HideWalkInHandToRomanceOrPet(bool) override {}
};

}  // namespace sprigel::bench
