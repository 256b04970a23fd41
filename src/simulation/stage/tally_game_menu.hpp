/*
 * Answers the HUD's events with counters instead of pictures, so a life can run with nothing to
 * draw. Events that carry a completion callback run it at once, inside the call, because no
 * animation will ever end to trigger it. The remaining events either add to a count or do nothing.
 */
#pragma once

// A HUD without a screen for lives run headless: it counts what the life tells it and remembers the
// item message waiting for an answer.

#include "simulation/game_menu_events.hpp"

#include <cstddef>

namespace sprigel {

class TallyGameMenu : public GameMenuEvents {
 public:
  // Running totals that start at zero and only grow; nothing here resets them, so a fresh count
  // needs a fresh object.
  struct Counts {
    std::size_t banners = 0;
    std::size_t relationshipChanges = 0;
    std::size_t deaths = 0;
    std::size_t warnings = 0;
    std::size_t reactions = 0;
    std::size_t bars = 0;
    std::size_t itemMessages = 0;
    std::size_t polaroids = 0;
  };
  // A live view rather than a copy: the reference keeps changing as further events arrive.
  const Counts& Tally() const { return _counts; }

  // Both banner forms add to the same total, but this one has no callback to run.
  void ShowBanner(Stages) override { ++_counts.banners; }
  void ShowBanner(const std::string&, const std::string&, float, std::function<void()> onComplete,
                  std::uint32_t) override {
    ++_counts.banners;
    // An empty std::function would throw when called, hence the test. The callback runs before
    // this method returns, so a caller must have its own state ready before showing the banner.
    if (onComplete) onComplete();
  }
  void OnRelationshipChanged(const CharacterData&, RelationshipType, RelationshipType) override {
    ++_counts.relationshipChanges;
  }
  // Turnips' and pets' changes share one total: two turnip changes and one pet change make 3.
  void OnRelationshipChanged(const CharacterData&, RelationshipTypePet, RelationshipTypePet) override {
    ++_counts.relationshipChanges;
  }
  void ShowPolaroid(const std::string&, const std::string&, RelationshipType,
                    std::function<void()> onComplete) override {
    ++_counts.polaroids;
    // StageHud shows the relation counters from this callback, so that follow-up also happens in a
    // headless life.
    if (onComplete) onComplete();
  }
  void ShowRelationCounters(bool) override {}
  void HideRelationsCounters() override {}
  void OnZevovaDied(const CharacterData&) override { ++_counts.deaths; }
  void OnHatWin(const CharacterData&) override {}
  void ShowWarning(WarningType) override { ++_counts.warnings; }
  void UpdateWarningLightningPosition(float) override {}
  void HideUI() override {}
  void StartTutorial(TutorialType) override {}
  void EndTutorial(TutorialType) override {}
  void ShowCollectableObjectMessage(const CollectableItemData&) override { ++_counts.itemMessages; }
  void ShowFloatingText(const CharacterData&, const std::string&) override {}
  void HideInteractionPanel(bool) override {}
  void EnableButtons() override {}
  void DisableButtons() override {}
  void ShowReaction(Reactions, const CharacterData&) override { ++_counts.reactions; }
  void ShowCounterReactionPanel(bool, const CharacterData*) override {}
  void HideCounterReactionPanel(bool) override {}
  void HideOtherBars(const CharacterData*) override {}
  void HideOthersBarsDelayed(float, const CharacterData*) override {}
  // The bar has finished as soon as it is shown.
  void ShowRelationshipBar(const CharacterData&, BarRelationPointsType, int,
                           std::function<void()> onComplete) override {
    ++_counts.bars;
    // Whatever waits for the bar goes on within this same call; if the callback were dropped, that
    // step would never come.
    if (onComplete) onComplete();
  }
  void ShowWalkInHandToRomance(const CharacterData&) override {}
  void ShowWalkInHandToPet(const CharacterData&) override {}
  void UpdateWalkInHandProgress(float) override {}
  void HideWalkInHandToRomanceOrPet(bool) override {}

 private:
  Counts _counts;
};

}  // namespace sprigel
