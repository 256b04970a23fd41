/*
 * Moves one scene change through four phases: Start fades the panel in and a delayed call opens
 * Loading, Update requests the load, polls it and fills the bar, and a last fade with a second
 * delayed call lets the held scene activate. The methods share _phase, and Update does nothing
 * while a fade or a wait is running. The callbacks reach the component through a handle, because
 * it may be gone by the time they run.
 */
#include "app/root/loader_scene.hpp"

#include "app/root/panel_fade.hpp"
#include "engine/core/async_operation.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace sprigel {

void LoaderScene::ShowCursor(bool on) const {
  if (_showCursor) _showCursor(on);
}

float LoaderScene::fill() const {
  const engine::ui::Image* bar = barra.get();
  return bar != nullptr ? bar->fillAmount() : 0.0f;
}

void LoaderScene::SetFill(float value) {
  if (engine::ui::Image* bar = barra.get()) bar->SetFillAmount(value);
}

void LoaderScene::FadeLoader(float to, float seconds, std::function<void()> then) {
  FadePanel(*this, loader.get(), to, seconds, 0.0f, std::move(then));
}

void LoaderScene::Start() {
  ShowCursor(false);
  if (engine::ui::Text* text = txtLoading.get()) text->SetText(Textos::getText("txtLoading"));
  if (engine::GameObject* panel = loader.get()) {
    if (auto* group = panel->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
  }
  SetFill(0.0f);
  engine::Handle<LoaderScene> self(this);
  FadeLoader(1.0f, kFadeInSeconds, [self] {
    LoaderScene* me = self.get();
    if (me == nullptr) return;
    engine::TweenManager* tweens = engine::Tweens(me->engine());
    auto begin = [self] {
      if (LoaderScene* loaderScene = self.get()) loaderScene->_phase = Phase::Loading;
    };
    // Without a tween manager the wait is skipped, so the phase still leaves FadingIn and the load
    // can begin.
    if (tweens == nullptr) {
      begin();
      return;
    }
    tweens->DelayedCall(kWaitSeconds, begin).SetUnscaled().SetLink(*me);
  });
}

void LoaderScene::Update() {
  switch (_phase) {
    case Phase::FadingIn:
    case Phase::Leaving:
      return;
    case Phase::Loading:
      break;
    case Phase::Filled: {
      // Set before the fade starts, so the next Update returns early and the fade is not started
      // again.
      _phase = Phase::Leaving;
      engine::Handle<LoaderScene> self(this);
      FadeLoader(0.0f, kFadeOutSeconds, [self] {
        LoaderScene* me = self.get();
        if (me == nullptr) return;
        auto activate = [self] {
          LoaderScene* loaderScene = self.get();
          if (loaderScene == nullptr) return;
          loaderScene->ShowCursor(true);
          if (loaderScene->_load) loaderScene->_load->SetAllowSceneActivation(true);
        };
        engine::TweenManager* tweens = engine::Tweens(me->engine());
        if (tweens == nullptr) {
          activate();
          return;
        }
        tweens->DelayedCall(kWaitSeconds, activate).SetUnscaled().SetLink(*me);
      });
      return;
    }
  }
  if (_load == nullptr) {
    spdlog::info("[LoaderScene] - Loading {}", _nextScene);
    _load = engine().scenes().LoadSceneAsync(_nextScene);
    _timer = 0.0f;
    if (_load == nullptr) {
      spdlog::error("[LoaderScene] No scene {}", _nextScene);
      _phase = Phase::Leaving;
      return;
    }
    // Holds the new scene back until the bar is full and the panel has faded out; the activate
    // callback releases it.
    _load->SetAllowSceneActivation(false);
    return;
  }
  if (!_load->isDone() && _load->progress() < 0.9f) {
    // The larger value wins: with progress at 0.2 after three seconds of polling, the timer is
    // near 0.3 and the bar shows 0.3.
    SetFill(std::max(_load->progress(), std::min(_timer, 1.0f)));
    _timer += time().unscaledDeltaTime() * fakeTimeInc;
    return;
  }
  SetFill(1.0f);
  _phase = Phase::Filled;
}

}  // namespace sprigel
