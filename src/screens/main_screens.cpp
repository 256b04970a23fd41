/*
 * Runs screens and overlays as chains of callbacks. ChangeScreen lets the old screen play its
 * exit, covers it with the loader, destroys it, fetches the next template a frame later and puts
 * it in place; Init then triggers onReady, which hides the loader and starts the entrance.
 * Overlays follow a similar path, with the loader optional, and live in a list whose last entry is
 * on top. Callbacks hold handles instead of pointers, since the manager or a screen may be gone
 * when they run. Each frame, Update repairs the button selection from the same state.
 */
#include "screens/main_screens.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "input/pad_prompts.hpp"
#include "lib/random.hpp"
#include "screens/control_pictures.hpp"
#include "screens/placeholder_screen.hpp"
#include "screens/ui_button_bridge.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace sprigel {

std::function<void(const std::string&)> Main::logSink;

namespace {
constexpr std::string_view kCloneSuffix = " (Clone)";

// Clears the offsets and the scale but leaves the anchors alone, so the object fills its parent
// only if its template stretched the anchors.
void FillParent(engine::GameObject& object) {
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(object);
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Climbs the parent chain starting at the object itself, so a root counts as below itself.
bool IsBelow(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}
}  // namespace

void Main::Awake() {
  // A view installed earlier is kept; this one is just the default.
  if (engine().service<SelectionView>() == nullptr) {
    engine().SetService<SelectionView>(std::make_unique<EventSystemSelection>(engine()));
  }
  // The pad prompts and icons take their pictures from here while this manager lives.
  engine::Handle<Main> self(this);
  PadPrompts::SetImageLookup([self](ControlType type, Controls control) -> const engine::Sprite* {
    const Main* me = self.get();
    return me != nullptr ? me->GetControlImages(type, control) : nullptr;
  });
}

engine::TweenManager* Main::tweens() const {
  return engine::Tweens(engine());
}

void Main::Log(const std::string& line) {
  if (logSink) {
    logSink(line);
  } else {
    spdlog::info("{}", line);
  }
}

// ---- Loader ----

void Main::ShowLoader(std::function<void()> onComplete, float loaderAlpha, float time) {
  // Fades the loader to the given opacity and then calls back. When there is no loader, no
  // CanvasGroup or no tween manager the callback runs immediately, so the screen changes that wait
  // for it still go on.
  engine::GameObject* loader = goLoader.get();
  engine::ui::CanvasGroup* group =
      loader == nullptr ? nullptr : loader->GetComponent<engine::ui::CanvasGroup>();
  if (group == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  loader->transform().SetAsLastSibling();
  // Already at the wanted opacity, so no time is spent on a fade. An inactive loader does not
  // qualify even if its stored alpha matches, because it is not visible.
  if (loader->activeSelf() && group->alpha() == loaderAlpha) {
    if (onComplete) onComplete();
    return;
  }
  loader->SetActive(true);
  engine::TweenManager* manager = tweens();
  if (manager == nullptr) {
    group->SetAlpha(loaderAlpha);
    if (onComplete) onComplete();
    return;
  }
  // An earlier fade would go on changing the same alpha, and one begun by HideLoader would switch
  // the loader off at its end.
  manager->Kill(*group);
  engine::ui::DoFade(*manager, *group, loaderAlpha, time)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled()
      .OnComplete(std::move(onComplete));
}

void Main::HideLoader(std::function<void()> onComplete, float time) {
  engine::GameObject* loader = goLoader.get();
  engine::ui::CanvasGroup* group =
      loader == nullptr ? nullptr : loader->GetComponent<engine::ui::CanvasGroup>();
  // An inactive loader is already hidden, so the callback need not wait.
  if (group == nullptr || !loader->activeSelf()) {
    if (onComplete) onComplete();
    return;
  }
  loader->transform().SetAsLastSibling();
  engine::Handle<engine::GameObject> handle(loader);
  // Deactivation comes before the callback, so code run from it sees IsLoaderShown return false
  // and can show the loader again without having it switched off afterwards.
  auto done = [handle, onComplete = std::move(onComplete)] {
    if (engine::GameObject* l = handle.get()) l->SetActive(false);
    if (onComplete) onComplete();
  };
  engine::TweenManager* manager = tweens();
  if (manager == nullptr) {
    group->SetAlpha(0.0f);
    done();
    return;
  }
  manager->Kill(*group);
  engine::ui::DoFade(*manager, *group, 0.0f, time)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled()
      .OnComplete(std::move(done));
}

bool Main::IsLoaderShown() const {
  const engine::GameObject* loader = goLoader.get();
  return loader != nullptr && loader->activeSelf();
}

// The ErrorDialogHost form. It differs from the other overload by argument order alone: the time
// comes first here, the callback first there.
void Main::HideLoader(float fadeSeconds, std::function<void()> onHidden) {
  HideLoader(std::move(onHidden), fadeSeconds);
}

void Main::ShowLoader(float alpha, float fadeSeconds, std::function<void()> onShown) {
  ShowLoader(std::move(onShown), alpha, fadeSeconds);
}

// ---- Templates ----

void Main::LoadScreenTemplateAsync(const std::string& pantallaName,
                                   std::function<void(const std::string&)> onComplete,
                                   std::function<void(float)> onProgress, const std::string& folder) {
  std::string path = folder + "/" + pantallaName;
  if (onProgress) onProgress(0.0f);
  // The lookup is deferred even for a known template, so callers must not expect onComplete before
  // this call returns. If the manager is destroyed in between, onComplete is not called.
  engine::Handle<Main> self(this);
  engine().scheduler().Invoke(0.0f, [self, path = std::move(path), onComplete = std::move(onComplete),
                                     onProgress = std::move(onProgress)] {
    Main* me = self.get();
    if (me == nullptr) return;
    if (onProgress) onProgress(1.0f);
    const bool found = me->engine().resources().HasTemplate(path);
    if (!found && me->missingLogged_.insert(path).second) me->Log("Missing template: " + path);
    if (onComplete) onComplete(found ? path : std::string());
  });
}

// Returns a usable screen in each case: the template's own, or a placeholder built on a fresh
// object. Callers still have to set the callbacks and call Init.
HMScreen& Main::CreateScreen(const std::string& path, engine::GameObject& parent, bool overlay) {
  engine::GameObject* object =
      engine().resources().HasTemplate(path) ? engine().Instantiate(path, &parent.transform()) : nullptr;
  HMScreen* screen = object == nullptr ? nullptr : object->GetComponent<HMScreen>();
  if (object != nullptr && screen == nullptr) {
    // The suffix gives this message its own entry in the set, apart from the one for a missing
    // template.
    if (missingLogged_.insert(path + "#screen").second) Log("Template without a screen: " + path);
    engine().Destroy(*object);
    object = nullptr;
  }
  if (object == nullptr) {
    // Takes the part after the last slash: "Menus/MainMenu" gives "MainMenu". Without a slash,
    // rfind returns npos, adding 1 wraps to 0 and the whole path is kept.
    const std::string name = path.empty() ? std::string("Missing") : path.substr(path.rfind('/') + 1);
    object = &engine().CreateGameObject(name, &parent.transform());
    screen = &PlaceholderScreen::Build(*object, path.empty() ? name : path, overlay);
  }
  std::string name = object->name();
  // "MainMenu (Clone)" has 16 characters and the suffix 8, so the first 8 remain: "MainMenu".
  if (name.ends_with(kCloneSuffix)) object->SetName(name.substr(0, name.size() - kCloneSuffix.size()));
  FillParent(*object);
  // Set before the caller runs Init, so the screen can reach its manager from there on.
  screen->main = this;
  return *screen;
}

void Main::DestroyScreen(HMScreen& screen) {
  // The screen cleans up while its object is still active and in place.
  screen.Dispose();
  engine::GameObject& object = screen.gameObject();
  // Out of the hierarchy at once, so nothing finds it before the deferred destruction.
  object.SetActive(false);
  engine().Destroy(object);
}

// ---- Screens ----

void Main::ChangeScreen(UIMenus screenName, float alphaLoader, float timeLoaderChange,
                        std::function<void()> onComplete, Parameters parameters) {
  Random::resetSeed();
  engine::Handle<Main> self(this);
  // Meant to run once: it moves the callback and the parameters out of its captures into the
  // template request.
  auto load = [self, screenName, onComplete = std::move(onComplete),
               parameters = std::move(parameters)]() mutable {
    Main* me = self.get();
    if (me == nullptr) return;
    me->LoadScreenTemplateAsync(
        std::string(ToString(screenName)), [self, screenName, onComplete = std::move(onComplete),
                                            parameters = std::move(parameters)](const std::string& path) {
          Main* m = self.get();
          if (m == nullptr) return;
          // PutScreen ignores an empty path, so a missing template is passed on under the path it
          // should have had, and CreateScreen then builds the placeholder for it.
          m->_currentScreenTemplate = path.empty() ? "Menus/" + std::string(ToString(screenName)) : path;
          m->PutScreen(m->_currentScreenTemplate, onComplete, parameters);
        });
  };
  // Either way the loader covers the canvas before loading starts; with a current screen, its exit
  // and destruction come first.
  if (_currentScreenComponent.get() != nullptr) {
    RemoveScreen(std::move(load), alphaLoader, timeLoaderChange);
  } else {
    ShowLoader(std::move(load), alphaLoader, timeLoaderChange);
  }
}

// Three steps in a fixed order: exit animation, loader, destruction. The screen is destroyed under
// the loader, so its disappearance is not seen at full loader opacity. With no current screen the
// callback runs at once and the loader is not touched.
void Main::RemoveScreen(std::function<void()> onComplete, float alphaLoader, float timeLoaderChange) {
  HMScreen* screen = _currentScreenComponent.get();
  if (screen == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  engine::Handle<Main> self(this);
  // Remembers the screen being removed, and is checked again later because something else may
  // destroy it during the animation or the fade.
  engine::Handle<HMScreen> target(screen);
  screen->EndAnim(
      [self, target, onComplete = std::move(onComplete), alphaLoader, timeLoaderChange]() mutable {
        Main* me = self.get();
        if (me == nullptr) return;
        me->ShowLoader(
            [self, target, onComplete = std::move(onComplete)] {
              Main* m = self.get();
              if (m == nullptr) return;
              if (HMScreen* s = target.get()) m->DestroyScreen(*s);
              m->_currentScreen = nullptr;
              m->_currentScreenComponent = nullptr;
              if (onComplete) onComplete();
            },
            alphaLoader, timeLoaderChange);
      });
}

void Main::PutScreen(const std::string& nextPantalla, std::function<void()> onComplete,
                     Parameters parameters) {
  Log("PutScreen");
  engine::GameObject* parent = menusCanvas.get();
  if (nextPantalla.empty() || parent == nullptr) return;
  HMScreen& screen = CreateScreen(nextPantalla, *parent, false);
  // First among its siblings puts it behind the other children of the canvas.
  screen.gameObject().transform().SetAsFirstSibling();
  _currentScreen = &screen.gameObject();
  _currentScreenComponent = &screen;
  engine::Handle<Main> self(this);
  // Has to be assigned before Init, which runs it at its end; set afterwards, the loader would
  // stay up and the entrance would not play.
  screen.onReady = [self] {
    Main* me = self.get();
    if (me == nullptr) return;
    // The entrance waits for the fade, or part of it would play behind the loader. The current
    // screen is looked up again when the fade ends.
    me->HideLoader(
        [self] {
          Main* m = self.get();
          if (HMScreen* current = m == nullptr ? nullptr : m->_currentScreenComponent.get())
            current->InitAnim();
        },
        kLoaderSeconds);
  };
  screen.Init(parameters);
  // Follows Init and does not wait for the loader's fade or the entrance animation.
  if (onComplete) onComplete();
}

// ---- Overlays ----

std::vector<HMScreen*> Main::overlays() const {
  std::vector<HMScreen*> out;
  for (const auto& h : _overlayList) {
    // Handles of overlays that were destroyed some other way are skipped.
    if (HMScreen* s = h.get()) out.push_back(s);
  }
  return out;
}

void Main::ShowOverlay(UIOverlays overlayName, OverlayClosed onClose, bool withLoader,
                       std::function<void(engine::GameObject&)> onLoaded, Parameters parameters) {
  engine::Handle<Main> self(this);
  auto open = [self, overlayName, onClose = std::move(onClose), withLoader, onLoaded = std::move(onLoaded),
               parameters = std::move(parameters)]() mutable {
    Main* me = self.get();
    if (me == nullptr) return;
    me->LoadScreenTemplateAsync(
        std::string(ToString(overlayName)),
        [self, overlayName, onClose = std::move(onClose), withLoader, onLoaded = std::move(onLoaded),
         parameters = std::move(parameters)](const std::string& path) {
          Main* m = self.get();
          engine::GameObject* parent = m == nullptr ? nullptr : m->overlaysCanvas.get();
          if (parent == nullptr) return;
          // The same fallback as in ChangeScreen: a missing template keeps its would-be path and
          // becomes a placeholder.
          HMScreen& overlay = m->CreateScreen(
              path.empty() ? "Menus/" + std::string(ToString(overlayName)) : path, *parent, true);
          overlay.gameObject().transform().SetAsLastSibling();
          if (withLoader) {
            // The overlay has just become the last sibling, so the loader is moved behind it in
            // the order again; if both share a parent, the loader would otherwise no longer cover
            // it.
            if (engine::GameObject* loader = m->goLoader.get()) loader->transform().SetAsLastSibling();
          }
          overlay.onClose = onClose;
          engine::Handle<HMScreen> target(&overlay);
          // The entrance starts before onLoaded is told, so the callback receives an overlay that
          // is already initialised and animating.
          auto entrance = [target, onLoaded] {
            HMScreen* o = target.get();
            if (o == nullptr) return;
            o->InitAnim();
            if (onLoaded) onLoaded(o->gameObject());
          };
          if (withLoader) {
            // With a loader the entrance waits for its fade; without one it is itself the onReady
            // callback and runs within Init.
            overlay.onReady = [self, entrance] {
              if (Main* mm = self.get()) mm->HideLoader(entrance, kLoaderSeconds);
            };
          } else {
            overlay.onReady = entrance;
          }
          overlay.Init(parameters);
          m->_overlayList.emplace_back(&overlay);
        });
  };
  // The loader has to cover the screen before the overlay is requested. Without it the request is
  // made now, but the overlay still appears a frame later at the earliest.
  if (withLoader) {
    ShowLoader(std::move(open), 1.0f, kLoaderSeconds);
  } else {
    open();
  }
}

void Main::HideOverlay(HMScreen* overlay, bool withLoader, const std::string& param) {
  // An overlay answers once, however often it is asked to close.
  if (overlay == nullptr || overlay->closing) return;
  overlay->closing = true;
  // Copied now, because the overlay is destroyed before its answer is delivered.
  OverlayClosed onClose = overlay->onClose;
  // Leaves the list before its exit animation, so the selection can move on meanwhile: with
  // overlays A and B open, closing B makes A the keeper's target in the next Update.
  std::erase_if(_overlayList, [overlay](const engine::Handle<HMScreen>& h) { return h.get() == overlay; });
  engine::Handle<Main> self(this);
  engine::Handle<HMScreen> target(overlay);
  overlay->EndAnim([self, target, withLoader, param, onClose = std::move(onClose)] {
    Main* me = self.get();
    if (me == nullptr) return;
    auto close = [onClose, param] {
      if (onClose) onClose(param);
    };
    // The overlay is destroyed before the answer is given, so a callback that opens another
    // overlay does not meet the old one.
    if (!withLoader) {
      if (HMScreen* o = target.get()) me->DestroyScreen(*o);
      close();
      return;
    }
    // Here the order is cover, destroy, uncover, answer: the callback runs after the loader has
    // faded out again.
    me->ShowLoader(
        [self, target, close] {
          Main* m = self.get();
          if (m == nullptr) return;
          if (HMScreen* o = target.get()) m->DestroyScreen(*o);
          m->HideLoader(close, kLoaderSeconds);
        },
        1.0f, kLoaderSeconds);
  });
}

void Main::ShowOverlayPopupOkKo(OverlayClosed onClose, std::string text, std::string txtbtok,
                                std::string txtbtko) {
  // The order is a contract with the pop-up: message, OK caption, KO caption, each held as a
  // std::string.
  ShowOverlay(UIOverlays::OverlayPopupOkKo, std::move(onClose), false, {},
              Parameters{std::move(text), std::move(txtbtok), std::move(txtbtko)});
}

void Main::ShowPopupOkKo(std::vector<std::string> parameters,
                         std::function<void(const std::string&)> onClosed) {
  // Makes the three accesses below valid for a list of any length: with one entry the two captions
  // become empty strings, and entries past the third are dropped.
  parameters.resize(3);
  ShowOverlayPopupOkKo(std::move(onClosed), std::move(parameters[0]), std::move(parameters[1]),
                       std::move(parameters[2]));
}

// An overlay that is closing has already left the list, so its texts are not reloaded.
void Main::ResetTexts() {
  if (HMScreen* screen = _currentScreenComponent.get()) screen->ResetTexts();
  for (HMScreen* overlay : overlays()) overlay->ResetTexts();
}

const engine::Sprite* Main::GetControlImages(ControlType controlType, Controls control) const {
  if (controlType == ControlType::GamePad) controlType = ControlType::Xbox;
  // Pictures installed after this manager woke are still found.
  const ControlPictures* pictures = _controlImages.empty() ? engine().service<ControlPictures>() : nullptr;
  // The manager's own list has priority as a whole: if it holds a single picture, the service is
  // not asked for the others. The first matching entry wins, and a GamePad request has been turned
  // into an Xbox one above.
  for (const ControlImage& entry : pictures != nullptr ? pictures->images() : _controlImages) {
    if (entry.controlType == controlType && entry.control == control) return entry.image;
  }
  return nullptr;
}

// ---- Selection keeper ----

void Main::Update() {
  SelectionKeeper();
}

// Runs each frame and gives the event system a control to select when the present one is missing,
// unusable or outside the target screen. It skips the frame in which mouse button 1 goes down.
void Main::SelectionKeeper() {
  if (engine().input().GetMouseButtonDown(1)) return;
  engine::ui::EventSystem* events = engine::ui::EventSystem::Of(engine());
  if (events == nullptr) return;
  // The top overlay takes the selection; the screen behind an overlay is never chosen. An overlay
  // over no screen (the pop-ups over a life on stage) takes it too.
  HMScreen* target = _overlayList.empty() ? _currentScreenComponent.get() : _overlayList.back().get();
  // During slides and other moments with the buttons off, the selection is left as it is.
  if (target == nullptr || !target->ButtonsEnabled()) return;
  // A live control of the chosen screen keeps the selection the player gave it.
  if (const engine::GameObject* selected = events->currentSelectedGameObject()) {
    // Both conditions are needed: a usable button on the screen behind an overlay passes the first
    // but fails the second, so the selection moves to the overlay.
    if (IsSelectableNow(*selected) && IsBelow(*selected, target->gameObject())) return;
  }
  engine::GameObject* next = target->GetFirstOrLastButton();
  // Selecting the same object again each frame is avoided.
  if (next != nullptr && next != events->currentSelectedGameObject()) events->SetSelectedGameObject(next);
}

}  // namespace sprigel
