// GameController: a child's birth on stage. The newborn appears beyond the right edge, both parents
// walk up to it and wait, it is born, the snapshot shows the three of them and the child is counted.
// ChildBirth keeps the order and the flags; this file moves the characters and times the steps.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/life_journal.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {
constexpr float kCountDelay = 0.5f;  // game time from the snapshot's closing to the count
}  // namespace

// Sends both parents walking to a newborn placed on stage; the rest runs from their arrival
// callbacks. Without a living player, or with the player in no block, nothing starts.
void GameController::CreateSon(ZevovaManager& partner) {
  if (_zevovaManager == nullptr || !_ctx->PlayerAlive()) return;
  // The partner's points are spent: its child comes once the current birth is over.
  if (_childBirth.CreatingSon()) {
    // Kept as a handle, since the partner may be gone by the time the current birth has been
    // counted.
    _sonPending = engine::Handle<ZevovaManager>(&partner);
    return;
  }
  if (!GetCurrentScenario()) {
    spdlog::error("[GameController] currentScenario == null");
    return;
  }
  CancelInteraction();
  _flow.CancelCounterReaction(*_hud);
  _childBirth.Start();
  ZevovaManager& player = *_zevovaManager;
  player.DisableControl();
  _hud->HideInteractionPanel(true);
  _hud->HideRelationsCounters();

  // The second argument is the width of the visible area: 2 * 5.4 * 16 / 9 = 19.2 with the default
  // view.
  std::unique_ptr<ZevovaData> record = MakeChildRecord(*_game, 2 * _orthographicSize * _aspect, *_random);
  ZevovaData& childData = *record;
  CharacterManager* added = AddZevovaFromData(childData);
  if (added == nullptr) {
    spdlog::error("[GameController] CreateSon - the child could not be placed");
    CancelBirth();
    return;
  }
  // The life takes ownership only once the child is on stage, so a failed placement leaves no
  // record behind. Moving the pointer does not move the record, and childData stays valid.
  _life->zevovaList.push_back(std::move(record));
  auto& child = static_cast<ZevovaManager&>(*added);
  _sonChild = engine::Handle<ZevovaManager>(&child);
  _sonPartner = engine::Handle<ZevovaManager>(&partner);
  player.MoveToZevovaRelativePosition(child, 1, [this] { OnSonParentArrived(true); });
  partner.MoveToZevovaRelativePosition(child, -2, [this] { OnSonParentArrived(false); });
}

// The parents may arrive in either order, so each arrival passes on the other's speed and
// ChildBirth tells whether the birth can go on. The phase check drops an arrival that comes after
// gathering has ended.
void GameController::OnSonParentArrived(bool isPlayer) {
  if (_zevovaManager == nullptr || _childBirth.CurrentPhase() != ChildBirth::Phase::Gathering) return;
  ZevovaManager* partner = _sonPartner.get();
  bool goOn = false;
  if (isPlayer) {
    spdlog::debug("Zevova ARRIVED");
    _zevovaManager->waiting = true;
    goOn = _childBirth.OnPlayerArrived(partner != nullptr ? partner->Speed() : 0);
  } else {
    spdlog::debug("Other ARRIVED");
    if (partner != nullptr) partner->waiting = true;
    goOn = _childBirth.OnOtherArrived(_zevovaManager->Speed());
  }
  if (goOn) SonBirth();
}

void GameController::CheckSonGathering() {
  // The first to arrive may still have been slowing down when the second came: go on once both stand.
  if (_childBirth.CurrentPhase() != ChildBirth::Phase::Gathering || _zevovaManager == nullptr) return;
  ZevovaManager* partner = _sonPartner.get();
  // A partner that is gone or dead counts as standing, otherwise the player would wait for it
  // forever.
  const bool otherStands =
      partner == nullptr || partner->Data().died || (partner->waiting && partner->Speed() == 0);
  if (_zevovaManager->waiting && _zevovaManager->Speed() == 0 && otherStands) {
    // Zero is the partner's speed, just established above.
    if (_childBirth.OnPlayerArrived(0)) SonBirth();
  }
  if (!_ctx->PlayerAlive()) SonBirth();
}

void GameController::SonBirth() {
  ZevovaManager& player = *_zevovaManager;
  ZevovaManager* partner = _sonPartner.get();
  const bool otherDied = partner == nullptr || partner->Data().died;
  const ChildBirth::BirthStart start = _childBirth.Birth(!_ctx->PlayerAlive(), otherDied);
  // A stopped birth frees both parents from waiting and never reaches SetBorn or the count.
  if (start.stop) {
    player.waiting = false;
    if (partner != nullptr) partner->waiting = false;
    return;
  }
  player.PlayWaiting();
  if (partner != nullptr) {
    if (start.otherWaits) {
      partner->PlayWaiting();
    } else {
      partner->waiting = false;
    }
  }
  ZevovaManager* child = _sonChild.get();
  // With no newborn left there is nothing to show, but the closing step still has to run, as it
  // releases the parents and returns control.
  if (child == nullptr) {
    OnSonSnapshotClosed();
    return;
  }
  child->SetBorn([this] { OnSonBorn(); });
}

void GameController::OnSonBorn() {
  ZevovaManager* child = _sonChild.get();
  if (child == nullptr || _zevovaManager == nullptr) return;
  ZevovaManager* partner = _sonPartner.get();
  // A dead partner is passed as null, just like a missing one.
  const ZevovaData* other = partner != nullptr && !partner->Data().died ? &partner->Zevova() : nullptr;
  // The snapshot closes at a time the HUD decides, so the callback checks that this controller
  // still exists before touching it.
  const engine::Handle<engine::Tracked> self(this);
  _childBirth.OnChildBorn(child->Zevova(), _zevovaManager->Zevova(), other, *_hud, [this, self] {
    if (self.alive()) OnSonSnapshotClosed();
  });
}

void GameController::OnSonSnapshotClosed() {
  if (_zevovaManager == nullptr) return;
  _zevovaManager->StopWaiting();
  if (ZevovaManager* partner = _sonPartner.get(); partner != nullptr && !partner->Data().died)
    partner->StopWaiting();
  const engine::Handle<engine::Tracked> self(this);
  // The count comes after a pause in scaled game time, and the birth's state is kept until then
  // because the journal still needs the child's name.
  engine().scheduler().Invoke(
      kCountDelay,
      [this] {
        // Counting comes first, so the statistic, the save and the objectives below all work from
        // the updated records.
        const bool sower = _childBirth.Count(*_game, *_life);
        if (ZevovaManager* child = _sonChild.get())
          NoteInJournal(*_life, JournalKind::Child, child->Data().name);
        _storefront->UpdateStat("totalSons", _game->totalSons);
        if (sower) _storefront->UnlockAchievement(Achievements::L09_TurnipSower);
        ++_childrenBorn;
        SaveGame();
        CheckObjectives(false);
        if (ZevovaManager* partner = _sonPartner.get()) partner->waiting = false;
        // Both handles are emptied before a waiting birth may start below, since CreateSon fills
        // them again for the next child.
        _sonPartner.reset();
        _sonChild.reset();
        if (_zevovaManager == nullptr) return;
        _zevovaManager->waiting = false;
        if (_ctx->PlayerAlive()) _zevovaManager->EnableControl();
        if (ZevovaManager* next = _sonPending.get()) {
          // Cleared before the call, because CreateSon may itself store a pending partner, which a
          // later reset would lose.
          _sonPending.reset();
          // A partner that died while waiting gets no child.
          if (!next->Data().died) CreateSon(*next);
        }
      },
      engine::TimeMode::Scaled, self);
}

// Undoes a birth that cannot go on: nothing is counted or saved, and control returns only to a
// living player.
void GameController::CancelBirth() {
  _childBirth.Cancel();
  _sonPartner.reset();
  _sonChild.reset();
  if (_zevovaManager != nullptr && _ctx->PlayerAlive()) _zevovaManager->EnableControl();
}

}  // namespace sprigel
