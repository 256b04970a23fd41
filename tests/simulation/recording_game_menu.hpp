#pragma once

// A HUD that records what the life's rules tell it, for tests.

#include "simulation/game_menu_events.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sprigel::testing {

class RecordingGameMenu : public GameMenuEvents {
 public:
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
    std::function<void()> onComplete;
  };

  void ShowBanner(Stages stage) override { banners.push_back(stage); }
  void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                             RelationshipType newRelation) override {
    relationshipChanges.push_back({character.name, ToInt(oldRelation), ToInt(newRelation), false});
  }
  void OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                             RelationshipTypePet newRelation) override {
    relationshipChanges.push_back({pet.name, ToInt(oldRelation), ToInt(newRelation), true});
  }
  void ShowRelationshipBar(const CharacterData& character, BarRelationPointsType type, int pointsChange,
                           std::function<void()> onComplete) override {
    bars.push_back({character.name, type, pointsChange, std::move(onComplete)});
  }
  void ShowWalkInHandToRomance(const CharacterData& character) override { romanceGauges.push_back(character.name); }
  void ShowWalkInHandToPet(const CharacterData& pet) override { petGauges.push_back(pet.name); }
  void HideWalkInHandToRomanceOrPet(bool achieved) override { gaugesHidden.push_back(achieved); }
  void ShowReaction(Reactions reaction, const CharacterData&) override { reactions.push_back(reaction); }
  void OnZevovaDied(const CharacterData& character) override { deaths.push_back(character.name); }

  std::vector<Stages> banners;
  std::vector<RelationshipChange> relationshipChanges;
  std::vector<Bar> bars;
  std::vector<std::string> romanceGauges;
  std::vector<std::string> petGauges;
  std::vector<bool> gaugesHidden;
  std::vector<Reactions> reactions;
  std::vector<std::string> deaths;
};

}  // namespace sprigel::testing
