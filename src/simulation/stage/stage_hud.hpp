/*
 * Stands between the stage's rules and a screen, both of which speak the same GameMenuEvents
 * interface, so the rules need not know that anything sits in between. Most events are forwarded
 * inline with their arguments unchanged. Relationship changes, won hats, walks hand in hand and
 * tutorials are defined out of line, because they touch the records, the listeners or the
 * controller's flags before the screen is called.
 */
#pragma once

// The HUD as the stage's rules see it: every event goes on to the screen's HUD, but a relationship
// change and a won hat are first kept in the records (`life_milestones`), and the snapshot or the
// relation counters they call for are asked of the HUD here, so the HUD only shows and never counts.

#include "simulation/game_menu_events.hpp"

namespace sprigel {

class GameController;

// Owns neither the controller nor the screen, so both have to outlive it. It holds no state of its
// own beyond the two pointers.
class StageHud final : public GameMenuEvents {
 public:
  // Only stores the two addresses and calls nothing on either object. Taking references means the
  // pointers start out non-null, and the methods use them without a test.
  StageHud(GameController& controller, GameMenuEvents& screen) : _controller(&controller), _screen(&screen) {}

  // The wrapped HUD itself. An event called on it directly skips the booking, the listeners and
  // the tutorial flags that this class adds.
  GameMenuEvents& Screen() const { return *_screen; }

  // The relationship's type selects the overload: this one books a turnip's change, the next one a
  // pet's.
  void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                             RelationshipType newRelation) override;
  void OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                             RelationshipTypePet newRelation) override;
  void OnHatWin(const CharacterData& character) override;
  // Told to the stage's listeners too.
  void ShowWalkInHandToRomance(const CharacterData& character) override;
  void ShowWalkInHandToPet(const CharacterData& pet) override;

  // --- Passed on as they come ------------------------------------------------------------------------
  void ShowBanner(Stages stage) override { _screen->ShowBanner(stage); }
  void ShowBanner(const std::string& title, const std::string& subtitle, float time,
                  std::function<void()> onComplete, std::uint32_t color) override {
    // The callback arrives by value and is moved on, so the screen becomes its holder; it is not
    // run or tested for emptiness here.
    _screen->ShowBanner(title, subtitle, time, std::move(onComplete), color);
  }
  void ShowPolaroid(const std::string& title, const std::string& subtitle, RelationshipType relation,
                    std::function<void()> onComplete) override {
    _screen->ShowPolaroid(title, subtitle, relation, std::move(onComplete));
  }
  void ShowRelationCounters(bool autoHide) override { _screen->ShowRelationCounters(autoHide); }
  void HideRelationsCounters() override { _screen->HideRelationsCounters(); }
  void OnZevovaDied(const CharacterData& character) override { _screen->OnZevovaDied(character); }
  void ShowWarning(WarningType warningType) override { _screen->ShowWarning(warningType); }
  void UpdateWarningLightningPosition(float posX) override { _screen->UpdateWarningLightningPosition(posX); }
  void HideUI() override { _screen->HideUI(); }
  void StartTutorial(TutorialType type) override;
  void SetZevovaTutoFirstHatSeen(const CharacterData& character) override {
    _screen->SetZevovaTutoFirstHatSeen(character);
  }
  // Lowers the controller's flag that StartTutorial raised, then tells the screen. Ending a
  // tutorial on the screen alone would leave the flag up, and turnips that stand for it would go
  // on reading it.
  void EndTutorial(TutorialType type) override;
  void ShowCollectableObjectMessage(const CollectableItemData& item) override {
    _screen->ShowCollectableObjectMessage(item);
  }
  void ShowFloatingText(const CharacterData& character, const std::string& text) override {
    _screen->ShowFloatingText(character, text);
  }
  void HideInteractionPanel(bool hideOtherBars) override { _screen->HideInteractionPanel(hideOtherBars); }
  void EnableButtons() override { _screen->EnableButtons(); }
  void DisableButtons() override { _screen->DisableButtons(); }
  void ShowReaction(Reactions reaction, const CharacterData& character) override {
    _screen->ShowReaction(reaction, character);
  }
  void ShowCounterReactionPanel(bool inGrave, const CharacterData* graveData) override {
    // The pointer is handed on untested, so a null reaches the screen as null.
    _screen->ShowCounterReactionPanel(inGrave, graveData);
  }
  void HideCounterReactionPanel(bool hideOtherBars) override {
    _screen->HideCounterReactionPanel(hideOtherBars);
  }
  void HideOtherBars(const CharacterData* character) override { _screen->HideOtherBars(character); }
  void HideOthersBarsDelayed(float timeDelay, const CharacterData* character) override {
    _screen->HideOthersBarsDelayed(timeDelay, character);
  }
  void ShowRelationshipBar(const CharacterData& character, BarRelationPointsType type, int pointsChange,
                           std::function<void()> onComplete) override {
    _screen->ShowRelationshipBar(character, type, pointsChange, std::move(onComplete));
  }
  void HideWalkInHandToRomanceOrPet(bool achieved) override {
    _screen->HideWalkInHandToRomanceOrPet(achieved);
  }
  void UpdateWalkInHandProgress(float fraction) override { _screen->UpdateWalkInHandProgress(fraction); }

 private:
  // Carries out what a booking asked for, after the listener and the screen have heard of the
  // change. Naming the type with `struct` lets this header do without its definition, as a
  // reference needs no more.
  void Show(const struct Milestone& milestone);

  GameController* _controller;
  GameMenuEvents* _screen;
};

}  // namespace sprigel
