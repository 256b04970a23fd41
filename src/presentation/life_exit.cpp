/*
 * Takes the player out of a life on stage, either by an answer to the pause question or a while
 * after the game is over. Update acts only while the state is Living, so one path can't start
 * while the other is under way, and both go through Leave.
 */
#include "presentation/life_exit.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "lib/textos.hpp"
#include "simulation/popup_host.hpp"
#include "simulation/stage/game_controller.hpp"

namespace sprigel::presentation {

LifeExit::LifeExit(GameController& controller, PopupHost* popups, Hooks hooks)
    : _controller(&controller), _popups(popups), _hooks(std::move(hooks)) {}

void LifeExit::Update() {
  if (_state != LifeExitState::Living) return;
  if (_controller->Player() == nullptr) return;
  if (_controller->GameOver()) {
    Ended();
    return;
  }
  // The time scale test keeps the question from opening while the time is already stopped.
  if (_hooks.leave && _popups != nullptr && time().timeScale() == 1 && _hooks.pausePressed &&
      _hooks.pausePressed()) {
    Ask();
  }
}

void LifeExit::Ask() {
  _state = LifeExitState::Asking;
  auto& time = engine().time();
  time.SetTimeScale(0);
  // An answer may come after this component is gone; the handle then gives null and nothing is
  // done.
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

void LifeExit::Ended() {
  _state = LifeExitState::Ended;
  if (!_hooks.leave) return;
  const engine::Handle<LifeExit> self(this);
  engine().scheduler().Invoke(
      kMenuAfterGrave,
      [self] {
        if (LifeExit* me = self.get()) me->Leave();
      },
      engine::TimeMode::Unscaled, self);
}

void LifeExit::Leave() {
  _state = LifeExitState::Left;
  // Ask stopped the time, so it has to be set running again before the menu takes over.
  engine().time().SetTimeScale(1);
  if (_hooks.leave) _hooks.leave();
}

}  // namespace sprigel::presentation
