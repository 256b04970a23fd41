/*
 * Keeps the life's records in step with what the screen is told. A relationship change finds the
 * life's own record, books the change, tells the stage's listener, then the screen, and last shows
 * the polaroid or counters the booking asked for. A won hat is booked, and saved when the booking
 * accepts it, before the screen hears of it. Tutorials also set the controller's flag, which the
 * characters' frame steps read.
 */
#include "simulation/stage/stage_hud.hpp"

#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "simulation/life_journal.hpp"
#include "simulation/life_milestones.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

namespace sprigel {

namespace {

// The life's own record of `character` (the HUD is told about it by const reference).
template <typename Record>
Record* Own(LifeData& life, const CharacterData& character) {
  // Matches by address, not by name or value, so a copy of a record is not found and gives null.
  // The cast is unchecked: the caller has to ask for the type the character really has, which the
  // two OnRelationshipChanged overloads settle by their relationship type.
  for (const auto& record : life.zevovaList) {
    if (record.get() == &character) return static_cast<Record*>(record.get());
  }
  return nullptr;
}

}  // namespace

void StageHud::Show(const Milestone& milestone) {
  switch (milestone.show) {
    case MilestoneShow::Nothing:
      return;
    case MilestoneShow::Counters:
      _screen->ShowRelationCounters(true);
      return;
    case MilestoneShow::Polaroid:
      // The counters follow once the polaroid is done. The callback holds the screen's pointer
      // rather than `this`, so it depends on the screen alone still being there.
      _screen->ShowPolaroid(milestone.title, milestone.subtitle, milestone.relation,
                            [screen = _screen] { screen->ShowRelationCounters(true); });
      return;
  }
}

void StageHud::OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                                     RelationshipType newRelation) {
  ZevovaData* turnip = Own<ZevovaData>(_controller->Life(), character);
  Milestone milestone;
  // A character without a record in the life is not booked, but the listener and the screen still
  // hear of the change.
  if (turnip != nullptr) {
    RecordBook book = _controller->Book();
    milestone = RecordRelationshipChange(*turnip, oldRelation, newRelation, book);
  }
  if (const auto& told = _controller->Listeners().onRelationshipChanged) told(character);
  _screen->OnRelationshipChanged(character, oldRelation, newRelation);
  Show(milestone);
}

void StageHud::OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                                     RelationshipTypePet newRelation) {
  PetData* record = Own<PetData>(_controller->Life(), pet);
  Milestone milestone;
  if (record != nullptr) {
    RecordBook book = _controller->Book();
    milestone = RecordPetRungChange(*record, oldRelation, newRelation, book);
  }
  if (const auto& told = _controller->Listeners().onRelationshipChanged) told(pet);
  _screen->OnRelationshipChanged(pet, oldRelation, newRelation);
  Show(milestone);
}

void StageHud::ShowWalkInHandToRomance(const CharacterData& character) {
  if (const auto& told = _controller->Listeners().onWalkInHand) told(character);
  _screen->ShowWalkInHandToRomance(character);
}

void StageHud::ShowWalkInHandToPet(const CharacterData& pet) {
  if (const auto& told = _controller->Listeners().onWalkInHand) told(pet);
  _screen->ShowWalkInHandToPet(pet);
}

void StageHud::StartTutorial(TutorialType type) {
  // The flag goes up before the screen is asked, so a screen that ended the tutorial within this
  // very call would not have its EndTutorial overwritten.
  _controller->SetTutorialShowing(type, true);
  _screen->StartTutorial(type);
}

void StageHud::EndTutorial(TutorialType type) {
  _controller->SetTutorialShowing(type, false);
  _screen->EndTutorial(type);
}

void StageHud::OnHatWin(const CharacterData& character) {
  // The type test makes the cast to ZevovaData below valid; for other characters only the screen
  // is told.
  if (character.characterType == CharacterType::NpcTurnip) {
    GameController& c = *_controller;
    const Hats hat = static_cast<const ZevovaData&>(character).hat;
    // Nobody else wearing that hat plays for it any more.
    for (CharacterManager* other : c.ListZevovas()) {
      // Pets are left out because the cast below holds only for turnips.
      if (other->IsPet()) continue;
      ZevovaData& turnip = static_cast<ZevovaManager*>(other)->Zevova();
      if (turnip.hat == hat) turnip.isRockPaperScissors = false;
    }
    RecordBook book = c.Book();
    // The journal entry and the objectives come before the save so that the saved game follows
    // both. When the booking returns false, none of the three happens, though the flags above are
    // already cleared.
    if (RecordHatWin(hat, book)) {
      NoteInJournal(c.Life(), JournalKind::HatWon, character.name, ToInt(hat));
      c.CheckObjectives(false);
      c.SaveGame();
    }
  }
  _screen->OnHatWin(character);
}

}  // namespace sprigel
