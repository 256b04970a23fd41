/*
 * Ties the hats panel to one life through a component placed under its game controller. Start
 * builds the panel and hands it callbacks; Open saves the time scale and stops time, and Close
 * restores it once the panel has finished hiding. A picked hat goes straight to the controller,
 * even while time stands still.
 */
#include "app/root/life_hats.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/hats_panel.hpp"
#include "screens/hats_panel_layout.hpp"
#include "simulation/stage/game_controller.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {

// The canvas of the life's screen manager, or one of the panel's own.
engine::GameObject& CanvasFor(engine::EngineContext& engine) {
  if (auto* canvas = engine.scenes().FindObjectOfType<engine::ui::Canvas>()) return canvas->gameObject();
  engine::GameObject& canvas = engine.CreateGameObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  engine::ui::EnsureRectTransform(canvas);
  // An event system is added only if there is none, so a canvas made here can receive input
  // without a second one appearing.
  if (engine::ui::EventSystem::Of(engine) == nullptr)
    engine.CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  return canvas;
}

// Builds the panel once the life's scene is live (its canvas found), then opens and closes it as the
// HUD asks and stops the time meanwhile (the HUD celebrates the hats won).
class LifeHats : public engine::Component {
 public:
  explicit LifeHats(GameController& controller) : _controller(&controller) {}

  void Start() override {
    GameData* game = _controller->Game();
    LifeData& life = _controller->Life();
    // Without a game record or character data no panel is built; the handle stays empty and Open
    // and Close do nothing.
    if (game == nullptr || !life.zevovaData) return;
    HatsPanel& panel = BuildHatsPanel(CanvasFor(engine()));
    _panel = &panel;
    // The panel sits under the canvas, not under this object, so either may go first. Callbacks
    // hold a handle and do nothing once this component is gone.
    engine::Handle<LifeHats> self(this);
    HatsPanel::Hooks hooks;
    hooks.onHatChanged = [self](Hats previous, Hats current) {
      if (LifeHats* me = self.get()) me->ChangeHat(previous, current);
    };
    hooks.requestClose = [self] {
      if (LifeHats* me = self.get()) me->Close();
    };
    panel.Init(*game, *life.zevovaData, std::move(hooks));
  }

  void Open() {
    HatsPanel* panel = _panel.get();
    // Opening is accepted from Closed alone. A second call while open would save the stopped scale
    // of 0 as the one to restore, and time would never resume.
    if (panel == nullptr || _state != State::Closed) return;
    _state = State::Moving;
    // Read before time is stopped: a game running at 1.0 saves 1.0, drops to 0, and gets 1.0 back
    // when the panel has closed.
    _timeScale = time().timeScale();
    engine().time().SetTimeScale(0.0f);
    engine::Handle<LifeHats> self(this);
    panel->Show([self] {
      if (LifeHats* me = self.get()) me->_state = State::Open;
    });
  }

  void Close() {
    HatsPanel* panel = _panel.get();
    if (panel == nullptr || _state == State::Closed) return;
    _state = State::Moving;
    engine::Handle<LifeHats> self(this);
    // Time resumes in the callback, not here, so the game stays still while the panel is on its
    // way out.
    panel->Hide([self] {
      LifeHats* me = self.get();
      if (me == nullptr) return;
      me->engine().time().SetTimeScale(me->_timeScale);
      me->_state = State::Closed;
    });
  }

  void ChangeHat(Hats previous, Hats current) {
    spdlog::info("[HatsPanel] CheckChangeHat {} -> {}", static_cast<int>(previous),
                 static_cast<int>(current));
    _controller->CheckHatChange(previous, current);
  }

 private:
  enum class State { Closed, Moving, Open };

  GameController* _controller;
  engine::Handle<HatsPanel> _panel;
  State _state = State::Closed;
  float _timeScale = 1.0f;
};

}  // namespace

// Being a child of the controller's object, the component goes with it, which keeps its bare
// controller pointer valid.
void BuildLifeHats(engine::EngineContext& engine, GameController& controller) {
  engine.CreateGameObject("LifeHats", &controller.transform()).AddComponent<LifeHats>(controller);
}

void OpenLifeHats(engine::EngineContext& engine) {
  if (auto* hats = engine.scenes().FindObjectOfType<LifeHats>()) hats->Open();
}

}  // namespace sprigel
