// GameController: the per-frame update (the cast's steps, the walk's triggers, the parallax), the
// grave reaction and item pick-ups the walk triggers, and what the characters report back.

#include "data/constants.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/life_journal.hpp"
#include "simulation/objectives.hpp"
#include "simulation/relationship_rivals.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/clickable_character.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/stage_hazards.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"
#include "simulation/stage/player_controls.hpp"
#include "simulation/stage/stage_voices.hpp"
#include "simulation/stage/zevova_manager.hpp"
#include "simulation/stage_awards.hpp"
#include "simulation/turnip_life.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

// The run volume is refreshed before the pause test, so it keeps up while the game is stopped; the
// rest waits for a running game with a time scale above zero. The cast steps first, so the trigger
// checks and hazards work with this frame's positions.
void GameController::Update() {
  if (_zevovaManager != nullptr) _zevovaManager->UpdateRunVolume();
  if (!_playingGame || time().timeScale() == 0) return;
  if (_zevovaManager != nullptr && _controlSource != nullptr) {
    // The controls are read with unscaled time, so their timing does not stretch or shrink with
    // the game's speed.
    _zevovaManager->SetControls(_controlSource->Read(time().unscaledDeltaTime()));
  }
  StepCast(time().deltaTime());
  CheckSonGathering();
  CheckPlayerTriggers();
  if (_updateScrollRelativePosition) {
    _relativeSpeed = GetRelativeSpeed();
    std::size_t i = 0;
    // A block with an object on stage is measured from where that object stands now, otherwise
    // from its stored place. Results go in block order, so slot i belongs to the i-th block.
    for (const ScenarioBlockPlace& place : _blocks.Blocks()) {
      const float worldX = _blockObjects[static_cast<std::size_t>(place.id)] != nullptr
                               ? BlockObject(place.id).transform().position().x
                               : place.x;
      _relativePositions[i++] = ScenarioBlocks::RelativePosition(worldX, _center);
    }
    _life->scenarioX = _blocks.ScenarioX();
  }
  UpdateHazardsOnFrame();
  CalculateCorners();
}

void GameController::StepCast(float dt) {
  // The snapshot is taken before anyone moves, so its positions and speeds do not depend on the
  // order in which the cast is stepped below.
  _crowd.resize(_listZevovas.size());
  for (std::size_t i = 0; i < _listZevovas.size(); ++i) {
    CharacterManager* c = _listZevovas[i];
    _crowd[i] = {c->PositionX(), c->TargetSpeed(), c->Data().died};
  }
  if (_zevovaManager != nullptr) {
    _zevovaManager->FrameStep(dt, 0);
    _zevovaManager->Clickable().Follow();
  }
  // A character may leave the list during the step (a grave): step over a copy.
  const std::vector<CharacterManager*> cast = _listZevovas;
  for (std::size_t i = 0; i < cast.size(); ++i) {
    CharacterManager* c = cast[i];
    c->FrameStep(dt, i);
    c->Clickable().Follow();
    // The records keep local positions, copied after the step so that they hold where the
    // character ended up this frame.
    const engine::Vec3 local = c->transform().localPosition();
    c->Data().posX = local.x;
    c->Data().posY = local.y;
  }
  if (_zevovaManager != nullptr) {
    const engine::Vec3 local = _zevovaManager->transform().localPosition();
    _life->zevovaData->posX = local.x;
    _life->zevovaData->posY = local.y;
  }
}

void GameController::CheckPlayerTriggers() {
  ZevovaManager* player = _zevovaManager;
  // A player who stands still sets nothing off, so graves and items react to walking up to them
  // and not to waiting beside them.
  if (player == nullptr || !_ctx->PlayerAlive() || player->Speed() <= 0) return;
  // Grave visits and pick-ups wait while a child is being born.
  if (_childBirth.CreatingSon()) return;
  const float playerX = player->PositionX();
  // The spots are rebuilt in list order each time, so the index that comes back can be used
  // directly on the list of graves.
  _graveSpots.resize(_listGraves.size());
  for (std::size_t i = 0; i < _listGraves.size(); ++i) {
    _graveSpots[i] = {_listGraves[i]->transform().position().x, _listGraves[i]->Data().graveVisited};
  }
  if (auto index = GraveToVisit(_graveSpots, playerX, player->Zevova().hat, false)) {
    SetVisitingGrave(*_listGraves[*index]);
  }
  // One item is handled at a time: this pointer stays set from the pick-up until
  // ApplyCollectableItem clears it.
  if (_itemShown != nullptr) return;
  _itemSpots.resize(_listCollectableItems.size());
  for (std::size_t i = 0; i < _listCollectableItems.size(); ++i) {
    CollectableItemManager* item = _listCollectableItems[i];
    // An item counts as spent when it was used or when its object is inactive, so a hidden one is
    // not picked up again.
    _itemSpots[i] = {item->transform().position().x,
                     item->Data().consumed || !item->gameObject().activeSelf()};
  }
  for (std::size_t index : ItemsReached(_itemSpots, playerX)) {
    CollectableItemManager* item = _listCollectableItems[index];
    // The walk up to someone stops with whatever else was going on.
    _itemShown = item;
    // The item has to be marked as shown before this call, because CancelInteraction gives the
    // player control back when no item is shown. Control is then switched off explicitly below.
    CancelInteraction();
    _sound->PlaySoundFx(PickUpFx(CheckCollectable(item->Data(), _flow, *_ctx)), nullptr);
    player->DisableControl();
    player->SetSpeed(0);
    item->Hide();
    // The first item reached ends the search; others within reach wait until this one has been
    // applied.
    return;
  }
}

// Uses up the shown item on a recipient. A call for another item, or a second call for the same
// one, does nothing. With no recipient, or one who has died meanwhile, the item is still consumed
// but has no effect on anyone.
void GameController::ApplyCollectableItem(CollectableItemManager& item, CharacterManager* recipient) {
  if (_itemShown != &item) return;
  _itemShown = nullptr;
  CollectableItemData& data = item.Data();
  data.consumed = true;
  _hud->EnableButtons();
  if (_zevovaManager != nullptr && _ctx->PlayerAlive()) _zevovaManager->EnableControl();
  if (recipient != nullptr && recipient->Data().died) recipient = nullptr;
  ItemEffect effect;
  if (recipient != nullptr) {
    RecordBook book = Book();
    effect = ApplyCollectableEffect(data.itemType, recipient->Data(), book, _ctx->Rng());
    if (!effect.floatingText.empty()) _hud->ShowFloatingText(recipient->Data(), effect.floatingText);
    if (effect.reaction != Reactions::NULL_) {
      _hud->ShowReaction(effect.reaction, recipient->Data());
      recipient->PlayReaction(effect.reaction);
    }
    CheckObjectives(false);
  }
  spdlog::info("[GameController] ApplyCollectableItem {} -> {}", ToString(data.itemType),
               recipient != nullptr ? recipient->Data().name : std::string("nobody"));
  // The listener hears of the use before a deadly effect is carried out, so it learns of the item
  // ahead of the death.
  if (_listeners.onItemUsed)
    _listeners.onItemUsed(data.itemType, recipient != nullptr ? &recipient->Data() : nullptr, effect);
  if (effect.dies) {
    // OnCharacterDied reads this flag to record poison as the cause. It is up just for the length
    // of the call, so a later death is not put down to the item.
    _poisoning = true;
    recipient->DoDie(false);
    _poisoning = false;
  }
}

bool GameController::IsCurrentInteractionPartner(const CharacterManager& character) const {
  const InteractionPartner partner = _flow.CurrentZevovaInteraction();
  // Records are compared by address, so two characters with equal names or values are still told
  // apart.
  return partner.Exists() && &partner.Data() == &character.Data();
}

// Ends the interaction from all sides: the flow's state, the partner, the player, and then
// characters still walking up to someone.
void GameController::CancelInteraction() {
  _flow.CancelInteraction();
  // The partner may have left the stage already, so the handle is tested before use and dropped
  // afterwards either way.
  if (_interactionOther.alive()) _interactionOther->EndInteractionOrReaction();
  _interactionOther.reset();
  if (_zevovaManager != nullptr) {
    _zevovaManager->CancelInteraction();
    // An interaction cut short (its partner gone) leaves the player free again.
    if (!_flow.VisitingGrave() && !_counterReactionPlaying) _zevovaManager->EndInteractionOrReaction();
    // Control comes back only if nothing else holds the player: a shown item and a grave visit
    // each return it when they finish.
    if (_ctx->PlayerAlive() && _itemShown == nullptr && !_flow.VisitingGrave())
      _zevovaManager->EnableControl();
  }
  for (CharacterManager* c : _listZevovas) {
    if (c->MovingForInteraction()) c->CancelInteraction();
  }
}

// Starts the frightened reaction at a grave. The flow decides whether a visit begins; on any
// result but Started the player is left untouched and walks on.
void GameController::SetVisitingGrave(GraveController& grave) {
  if (_flow.VisitingGrave()) return;
  const InteractionFlow::GraveVisit visit = _flow.SetVisitingGrave(grave.Data(), _game->tuto9, *_ctx);
  if (visit != InteractionFlow::GraveVisit::Started || _zevovaManager == nullptr) return;
  _zevovaManager->CancelInteraction();
  _zevovaManager->DisableControl();
  _zevovaManager->SetSpeed(0);
  _zevovaManager->SetOnReactionOrInteraction(true);
  _zevovaManager->PlayReaction(Reactions::Afraid);
}

// Returns true only when the answer was taken. Without a visit, without a player or after a first
// answer it returns false and changes nothing.
bool GameController::ChooseGraveCounterReaction(CounterReaction choice) {
  // One answer per visit: the panel closes with it.
  if (!_flow.VisitingGrave() || _graveAnswered || _zevovaManager == nullptr) return false;
  _graveAnswered = true;
  _hud->DisableButtons();
  _hud->HideCounterReactionPanel(true);
  _zevovaManager->SetOnReactionOrInteraction(true);
  _zevovaManager->PlayCounterReaction(choice);
  _sound->PlayCounterReaction(_zevovaManager->Voice(), _zevovaManager->Data().Age(), choice);
  // The callback holds a raw pointer to this controller, so a handle to it is passed to the
  // scheduler alongside.
  const engine::Handle<engine::Tracked> self(this);
  engine().scheduler().Invoke(
      CharacterTimings::kNeutralReaction,
      [this, choice] {
        // Cleared before the test for a missing player below; otherwise an early return would
        // leave the next visit unanswerable.
        _graveAnswered = false;
        // The visit takes the answer, whatever else was left pending meanwhile.
        _flow.CancelCounterReaction(*_hud);
        _flow.OnCounterReactionAnimationEnds(choice, *_ctx);
        _hud->EnableButtons();
        if (_zevovaManager == nullptr) return;
        _zevovaManager->EndInteractionOrReaction();
        // The player may have died while the reaction played, so control is given back only to a
        // living one.
        if (_ctx->PlayerAlive()) _zevovaManager->EnableControl();
      },
      engine::TimeMode::Scaled, self);
  return true;
}

void GameController::OnCharacterDied(CharacterManager& character, bool lightning) {
  if (character.IsPlayer()) {
    _hud->DisableButtons();
    _flow.CancelCounterReaction(*_hud);
    _counterReactionPlaying = false;
    _hud->HideCounterReactionPanel(true);
    // The end of a whole life, or any mission life, is judged on the objectives and the last stage.
    if (_zevovaManager->Data().Stage() == Stages::Elderly || _life->gameMode == GameMode::Mission) {
      // The marks are taken before the check, so that NoteObjectivesMet can journal just the
      // objectives this death fulfilled.
      const std::uint32_t before = AchievedMarks();
      CheckObjectiveOnDeath(_objectives, *_life, *_hud);
      NoteObjectivesMet(before);
      // The elderly stage is passed whatever the player's real one: a mission life that ends young
      // is judged on it too.
      CheckStageAchievements(Stages::Elderly, *_life, _objectives, *_hud, nullptr);
    }
  }
  // The first match wins, and age is what remains when nothing else applies. The mole's mark sits
  // on the life record and concerns the player, so it is not consulted for other characters.
  const DeathCause cause = lightning                                     ? DeathCause::Lightning
                           : _poisoning                                  ? DeathCause::Poison
                           : character.IsPlayer() && _life->diedByTopota ? DeathCause::Mole
                                                                         : DeathCause::Age;
  if (character.IsPlayer()) {
    NoteInJournal(*_life, JournalKind::Died, {}, ToInt(cause));
  } else if (IsCloseToThePlayer(character.Data())) {
    NoteInJournal(*_life, JournalKind::LovedOneDied, character.Data().name, ToInt(cause));
  }
  if (_listeners.onCharacterDied) _listeners.onCharacterDied(character, lightning);
}

// Carries out what a change of relationship rung asks for: objective checks and anger at once, the
// review of rivals after a delay.
void GameController::OnRungChanged(CharacterManager& character, const RungChange& change) {
  if (!change.changed) return;
  for (int i = 0; i < change.objectiveChecks; ++i) CheckObjectives(false);
  if (change.reactAnger) {
    _hud->ShowReaction(Reactions::Anger, character.Data());
    character.PlayReaction(Reactions::Anger);
  }
  // Pets stop here, which the cast to ZevovaManager in the callback relies on.
  if (!change.reviewRivals || character.IsPet()) return;
  const engine::Handle<engine::Tracked> turnip(&character);
  engine().scheduler().Invoke(
      CharacterTimings::kRivalReview,
      [this, turnip, &character] {
        // The character is captured by reference and may be gone when the delay ends, so the
        // handle is tested before anything touches it.
        if (!turnip.alive()) return;
        const auto& zevova = static_cast<ZevovaManager&>(character).Zevova();
        std::vector<ZevovaData*> rivals;
        std::vector<CharacterManager*> who;
        for (CharacterManager* c : _listZevovas) {
          if (c == &character || c->IsPet()) continue;
          // Both vectors grow together, so an index into the rivals also finds the manager that
          // plays the reaction.
          rivals.push_back(&static_cast<ZevovaManager*>(c)->Zevova());
          who.push_back(c);
        }
        for (const RivalChange& rival : CheckOtherZevovaWithSameRelation(zevova, rivals, _ctx->Rng())) {
          if (!rival.reaction) continue;
          _hud->ShowReaction(*rival.reaction, who[rival.index]->Data());
          who[rival.index]->PlayReaction(*rival.reaction);
        }
        // Living characters with the same relationship type are counted after the review, so
        // changes it made are included. The character itself is added below: two such rivals give
        // a count of 3.
        int count = 0;
        for (ZevovaData* r : rivals)
          count += r->relationshipType == zevova.relationshipType && !r->died ? 1 : 0;
        if (TurnipLife::RaiseSimultaneousMaximum(zevova.relationshipType, count + 1, *_life))
          CheckObjectives(false);
      },
      engine::TimeMode::Unscaled, turnip);
}

void GameController::CheckObjectives(bool silent) {
  ++_objectiveChecks;
  const std::uint32_t before = AchievedMarks();
  // The qualifier is needed: inside the class the bare name finds this member and hides the free
  // function.
  sprigel::CheckObjectives(silent, _objectives, *_life, *_game, *_hud);
  NoteObjectivesMet(before);
}

// Packs the achieved objectives into bits, objective i at bit i: with objectives 0 and 2 achieved
// the result is 5. Objectives beyond the first 32 have no bit and so are not journaled through it.
std::uint32_t GameController::AchievedMarks() const {
  std::uint32_t marks = 0;
  if (_objectives == nullptr) return marks;
  for (std::size_t i = 0; i < _objectives->size() && i < 32; ++i) {
    if ((*_objectives)[i].isAchieved) marks |= 1u << i;
  }
  return marks;
}

void GameController::NoteObjectivesMet(std::uint32_t before) {
  const std::uint32_t now = AchievedMarks();
  if (now == before) return;
  for (std::size_t i = 0; i < _objectives->size() && i < 32; ++i) {
    // Keeps the bits that are set now but were not before: from 1 to 5 leaves 4, so objective 2
    // alone is noted.
    if ((now & ~before) & (1u << i))
      NoteInJournal(*_life, JournalKind::ObjectiveMet, {}, ToInt((*_objectives)[i].type));
  }
}

// Shifts the mole and the lightning with the scenery. Moths are left out, since a clinging one
// takes its place from its target each frame.
void GameController::UpdateHazardsOnScroll(float amount) {
  if (!_life->topota && !_life->lightning) return;
  const StageHazards hazards = FindHazards(*this);
  if (_life->topota && hazards.topota != nullptr) hazards.topota->Scroll(amount);
  if (_life->lightning && hazards.rayo != nullptr) hazards.rayo->UpdatePosition(amount);
}

void GameController::UpdateHazardsOnFrame() {
  if (!_life->topota && !_life->moths && !_life->lightning) return;
  const StageHazards hazards = EnsureHazards(*this);
  if (_life->topota && hazards.topota != nullptr) hazards.topota->UpdatePosition();
  // The HUD fills the moths' pool as it opens; a stage without one does it on its first frame.
  if (_life->moths && hazards.moths != nullptr && !hazards.moths->Initialised() && _zevovaManager != nullptr)
    hazards.moths->InitMothsController();
  // In the rain a strike is tried on each frame until one starts; a strike or cool-down in
  // progress holds off further tries.
  if (_life->lightning && hazards.rayo != nullptr && IsRaining() && !hazards.rayo->LightningStarted())
    hazards.rayo->TryThowLightning();
}

}  // namespace sprigel
