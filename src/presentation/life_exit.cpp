/*
 * Polls the player each frame while the state is Living and leads a life out by one of two ways.
 * The pause question moves to Asking and either returns to Living or leaves; a standing grave
 * moves to Ended, settles the record, then leaves by a timer. The pop-up answers and the timer run
 * later, so they hold a Handle to the component and check it before touching it.
 */
#include "presentation/life_exit.hpp"

#include "data/objective_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "lib/textos.hpp"
#include "simulation/game_over.hpp"
#include "simulation/popup_host.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

namespace sprigel::presentation {

LifeExit::LifeExit(GameController& controller, const std::vector<ObjectiveData>& objectives,
                   PopupHost* popups, Hooks hooks)
    : _controller(&controller), _objectives(&objectives), _popups(popups), _hooks(std::move(hooks)) {}

void LifeExit::Update() {
  if (_state != LifeExitState::Living) return;
  const ZevovaManager* player = _controller->Player();
  if (player == nullptr) return;
  // The player's grave stands once its body has gone.
  if (player->Data().died && !player->gameObject().activeSelf()) {
    Settle();
    return;
  }
  // A press counts only at time scale 1, so a life already stopped or slowed by something else
  // does not get the question on top.
  if (_hooks.leave && _popups != nullptr && time().timeScale() == 1 && _hooks.pausePressed &&
      _hooks.pausePressed()) {
    Ask();
  }
}

void LifeExit::Ask() {
  _state = LifeExitState::Asking;
  auto& time = engine().time();
  // Time stays stopped while the question is open; each answer must put the scale back to 1, one
  // through Leave and the other in its own callback.
  time.SetTimeScale(0);
  const engine::Handle<LifeExit> self(this);
  _popups->ShowOverlayPopupOkKo(
      Textos::getText("txtControlPause"), Textos::getText("txtMenu"), Textos::getText("txtContinue"),
      [self] {
        if (LifeExit* me = self.get()) me->Leave();
      },
      [self] {
        LifeExit* me = self.get();
        if (me == nullptr) return;
        me->engine().time().SetTimeScale(1);
        me->_state = LifeExitState::Living;
      });
}

void LifeExit::Settle() {
  // Set before anything else, so Update returns early from now on and the totals are settled once.
  _state = LifeExitState::Ended;
  if (GameData* game = _controller->Game()) {
    SettleGameOver(*game, _controller->Life(), *_objectives, _controller->Storefront());
    if (_hooks.saveGame) _hooks.saveGame();
  }
  if (!_hooks.leave) return;
  const engine::Handle<LifeExit> self(this);
  // Unscaled, so the wait lasts four real seconds even if the time scale is 0.
  engine().scheduler().Invoke(
      kMenuAfterGrave,
      [self] {
        if (LifeExit* me = self.get()) me->Leave();
      },
      engine::TimeMode::Unscaled, self);
}

void LifeExit::Leave() {
  _state = LifeExitState::Left;
  // Restored before the hook runs, because coming from Ask the scale is still 0.
  engine().time().SetTimeScale(1);
  if (_hooks.leave) _hooks.leave();
}

}  // namespace sprigel::presentation
