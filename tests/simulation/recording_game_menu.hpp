/*
 * Turns the calls it receives through GameMenuEvents into stored entries or counts, which a test
 * reads back from the public fields. Nothing is drawn and no callback is run: where a call brings
 * an onComplete, it is kept with the entry, and the test decides when, or whether, to call it.
 * Entries keep the order of the calls within one list, but the order between different lists is
 * lost. Characters are noted by a copy of their name, so an entry stays readable after the
 * character's data is gone, though two characters of the same name look alike.
 */
#pragma once

// A HUD that records what the life's rules tell it, for tests.

#include "simulation/game_menu_events.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sprigel::testing {

// Nothing here empties the lists or resets the counts, so a test interested in one step clears
// them or notes their sizes beforehand.
class RecordingGameMenu : public GameMenuEvents {
 public:
  // People and pets share this record, so the relations are held as plain numbers. They belong to
  // RelationshipTypePet when `pet` is true and to RelationshipType otherwise; compare them only
  // with values of that enum.
  struct RelationshipChange {
    std::string name;
    int oldRelation = 0;
    int newRelation = 0;
    bool pet = false;
  };
  struct Bar {
    std::string name;
    BarRelationPointsType type = BarRelationPointsType::AboutTime;
    int pointsChange = 0;
    // May be empty if the caller passed none, and calling an empty std::function throws. Move it
    // out of the list before calling it if it can lead to another bar, since a growing vector
    // relocates its elements.
    std::function<void()> onComplete;
  };
  // Filled by position in ShowBanner, so the order of the fields matters: the colour stands before
  // the callback here but after it in the call's parameters.
  struct Banner {
    std::string title;
    std::string subtitle;
    float time = 0;
    std::uint32_t color = 0;
    std::function<void()> onComplete;
  };
  struct Polaroid {
    std::string title;
    std::string subtitle;
    RelationshipType relation = RelationshipType::Strangers;
    std::function<void()> onComplete;
  };
  struct ReactionShown {
    Reactions reaction = Reactions::NULL_;
    std::string name;
  };
  struct CounterReactionPanel {
    bool inGrave = false;
    std::string graveName;  // empty outside grave mode
  };
  struct OtherBarsHidden {
    std::string name;  // empty: whichever character is shown
    float delay = 0;   // 0 when hidden at once
  };

  // Stage banners go to `banners` and those with their own text to `textBanners`, so a test has to
  // look in the list that fits the overload used.
  void ShowBanner(Stages stage) override { banners.push_back(stage); }
  void ShowBanner(const std::string& title, const std::string& subtitle, float time,
                  std::function<void()> onComplete, std::uint32_t color) override {
    textBanners.push_back({title, subtitle, time, color, std::move(onComplete)});
  }
  void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                             RelationshipType newRelation) override {
    relationshipChanges.push_back({character.name, ToInt(oldRelation), ToInt(newRelation), false});
  }
  void OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                             RelationshipTypePet newRelation) override {
    relationshipChanges.push_back({pet.name, ToInt(oldRelation), ToInt(newRelation), true});
  }
  void ShowPolaroid(const std::string& title, const std::string& subtitle, RelationshipType relation,
                    std::function<void()> onComplete) override {
    polaroids.push_back({title, subtitle, relation, std::move(onComplete)});
  }
  void ShowRelationCounters(bool autoHide) override { relationCounters.push_back(autoHide); }
  void HideRelationsCounters() override { ++relationCountersHidden; }
  void OnZevovaDied(const CharacterData& character) override { deaths.push_back(character.name); }
  void OnHatWin(const CharacterData& character) override { hatWins.push_back(character.name); }
  void ShowWarning(WarningType warningType) override { warnings.push_back(warningType); }
  void UpdateWarningLightningPosition(float posX) override { lightningWarningPositions.push_back(posX); }
  void HideUI() override { ++uiHidden; }
  void StartTutorial(TutorialType type) override { tutorialsStarted.push_back(type); }
  void EndTutorial(TutorialType type) override { tutorialsEnded.push_back(type); }
  void ShowCollectableObjectMessage(const CollectableItemData& item) override {
    itemMessages.push_back(item.itemType);
  }
  void ShowFloatingText(const CharacterData& character, const std::string& text) override {
    floatingTexts.push_back({character.name, text});
  }

  // The entry is the argument, not the panel's state: a false still means the panel was hidden,
  // only without the other bars.
  void HideInteractionPanel(bool hideOtherBars) override { interactionPanelHidden.push_back(hideOtherBars); }
  void EnableButtons() override { ++buttonsEnabled; }
  void DisableButtons() override { ++buttonsDisabled; }
  void ShowReaction(Reactions reaction, const CharacterData& character) override {
    reactions.push_back(reaction);
    // Both lists grow together, so the same index in `reactions` and `reactionsShown` is the same
    // reaction, with the name only in the second.
    reactionsShown.push_back({reaction, character.name});
  }
  void ShowCounterReactionPanel(bool inGrave, const CharacterData* graveData) override {
    counterReactionPanels.push_back({inGrave, graveData != nullptr ? graveData->name : std::string()});
  }
  void HideCounterReactionPanel(bool hideOtherBars) override {
    counterReactionPanelHidden.push_back(hideOtherBars);
  }
  void HideOtherBars(const CharacterData* character) override {
    // Shares its list with the delayed form, which keeps the order between the two. A delayed call
    // with a delay of 0 leaves the same entry as this one.
    otherBarsHidden.push_back({character != nullptr ? character->name : std::string(), 0});
  }
  void HideOthersBarsDelayed(float timeDelay, const CharacterData* character) override {
    otherBarsHidden.push_back({character != nullptr ? character->name : std::string(), timeDelay});
  }

  void ShowRelationshipBar(const CharacterData& character, BarRelationPointsType type, int pointsChange,
                           std::function<void()> onComplete) override {
    bars.push_back({character.name, type, pointsChange, std::move(onComplete)});
  }
  void ShowWalkInHandToRomance(const CharacterData& character) override {
    romanceGauges.push_back(character.name);
  }
  void ShowWalkInHandToPet(const CharacterData& pet) override { petGauges.push_back(pet.name); }
  void UpdateWalkInHandProgress(float fraction) override { walkProgress.push_back(fraction); }
  // Romance and pet gauges end in this one list, which holds no name; `romanceGauges` and
  // `petGauges` tell who was shown.
  void HideWalkInHandToRomanceOrPet(bool achieved) override { gaugesHidden.push_back(achieved); }

  std::vector<Stages> banners;
  std::vector<Banner> textBanners;
  std::vector<RelationshipChange> relationshipChanges;
  std::vector<Polaroid> polaroids;
  std::vector<bool> relationCounters;  // autoHide of each showing
  int relationCountersHidden = 0;
  std::vector<std::string> deaths;
  std::vector<std::string> hatWins;
  std::vector<WarningType> warnings;
  std::vector<float> lightningWarningPositions;
  int uiHidden = 0;
  std::vector<TutorialType> tutorialsStarted;
  std::vector<TutorialType> tutorialsEnded;
  std::vector<CollectableItemType> itemMessages;
  std::vector<std::pair<std::string, std::string>> floatingTexts;  // who, what
  std::vector<bool> interactionPanelHidden;
  int buttonsEnabled = 0;
  int buttonsDisabled = 0;
  std::vector<Reactions> reactions;
  std::vector<ReactionShown> reactionsShown;
  std::vector<CounterReactionPanel> counterReactionPanels;
  std::vector<bool> counterReactionPanelHidden;
  std::vector<OtherBarsHidden> otherBarsHidden;
  std::vector<Bar> bars;
  std::vector<std::string> romanceGauges;
  std::vector<std::string> petGauges;
  std::vector<bool> gaugesHidden;
  std::vector<float> walkProgress;
};

}  // namespace sprigel::testing
