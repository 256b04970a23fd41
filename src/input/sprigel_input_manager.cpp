/*
 * Turns the engine's raw input state into answers for gameplay and menu code, through one
 * component that the shared handle points at. Refresh does the work at most once per frame: it
 * notes which kind of device was used, updates both action sets, records the device behind the
 * presses, then caches the held flags and notifies listeners of pad changes. Most queries call
 * Refresh first, so they agree within a frame whichever of them, or Update, runs first. The
 * on-screen walk flags sit outside this cycle and are merged in only when walking is queried.
 */
#include "input/sprigel_input_manager.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"

#include <SDL_keyboard.h>
#include <SDL_scancode.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace sprigel {
namespace {

// The one manager of the application.
engine::Handle<SprigelInputManager> _instance;

// Axes 4 and 5 count as buttons once they pass the press point; movement on the other axes does
// not make a pad count as held.
bool AnyPadButton(const engine::PadState& pad) {
  return pad.held.any() || pad.axes[4] > kAxisPressPoint || pad.axes[5] > kAxisPressPoint;
}

}  // namespace

SprigelInputManager* SprigelInputManager::Instance() {
  return _instance.get();
}

SprigelInputManager& SprigelInputManager::Instance(engine::EngineContext& engine) {
  if (SprigelInputManager* existing = _instance.get()) return *existing;
  engine::GameObject& go = engine.CreateGameObject("SprigelInputManager");
  SprigelInputManager& manager = go.AddComponent<SprigelInputManager>();
  // Usable at once, even before the scene wakes the component.
  if (_instance.get() == nullptr) _instance = engine::Handle<SprigelInputManager>(&manager);
  return manager;
}

// A second manager destroys its whole game object and returns before touching the handle. Finding
// itself already registered is normal, because Instance(engine) may store the handle before this
// runs.
void SprigelInputManager::Awake() {
  SprigelInputManager* existing = _instance.get();
  if (existing != nullptr && existing != this) {
    spdlog::warn("[SprigelInputManager] A manager exists already; this one removes itself");
    engine().Destroy(gameObject());
    return;
  }
  _instance = engine::Handle<SprigelInputManager>(this);
  engine().DontDestroyOnLoad(gameObject());
}

void SprigelInputManager::OnDestroy() {
  // A duplicate being destroyed must leave the handle of the surviving manager alone.
  if (_instance.get() == this) _instance.reset();
}

void SprigelInputManager::Update() {
  Refresh();
}

// Later checks overwrite earlier ones, so within one frame a touch beats a pad, a pad beats the
// keyboard and the keyboard beats the mouse. With no new input the previous answer stays. This
// must run before Refresh stores the new mouse position, or movement would never be seen.
void SprigelInputManager::NoteRawInput(const engine::Input& input) {
  const bool mouseDown =
      input.GetMouseButtonDown(1) || input.GetMouseButtonDown(2) || input.GetMouseButtonDown(3);
  const engine::Vec2 mouse = input.mousePosition();
  if (mouseDown || (hasMouse_ && (mouse.x != lastMouse_.x || mouse.y != lastMouse_.y))) {
    lastRawInput_ = DeviceClass::Mouse;
  }
  // anyKeyDown counts mouse buttons too: keys are told apart when no button went down.
  if (input.anyKeyDown() && !mouseDown) lastRawInput_ = DeviceClass::Keyboard;
  for (const auto& [id, pad] : input.pads()) {
    if (pad.pressed.any()) lastRawInput_ = DeviceClass::Gamepad;
  }
  for (const engine::Touch& t : input.touches()) {
    if (t.phase == engine::TouchPhase::Began) lastRawInput_ = DeviceClass::Touchscreen;
  }
}

void SprigelInputManager::Refresh() {
  const std::int64_t frame = time().frameCount();
  if (frame == refreshedFrame_) return;
  // Marked before the work starts, so a handler or listener that queries this manager from inside
  // Refresh returns at the guard above instead of recursing.
  refreshedFrame_ = frame;
  const engine::Input& input = engine().input();

  NoteRawInput(input);
  const engine::Vec2 mouse = input.mousePosition();
  // The first refresh has no earlier position, so its movement is zero; otherwise a pointer
  // resting at (400, 300) would look like a jump of that size.
  InputFrame f{&input, hasMouse_ ? mouse - lastMouse_ : engine::Vec2{}};
  lastMouse_ = mouse;
  hasMouse_ = true;

  _sprigelCharacterActions.Update(f);
  sprigelUIInputActions.Update(f);

  // When several actions go down in one frame, the last in array order decides: Walk on the
  // keyboard together with Pause on a pad leaves the gamepad as the set's device.
  for (InputAction* a : _sprigelCharacterActions.actions()) {
    if (!a->WasPressedThisFrame()) continue;
    setDevice_ = a->lastDevice();
    setPadId_ = a->lastPadId();
    if (const engine::PadState* pad = input.pad(setPadId_)) setPadStyle_ = StyleOf(pad->type);
  }
  for (InputAction* a : sprigelUIInputActions.actions()) {
    // Only a press from a different kind of device gets past here, so the cursor handler is not
    // called again for repeated presses from the same one.
    if (!a->WasPressedThisFrame() || a->lastDevice() == menuSource_) continue;
    menuSource_ = a->lastDevice();
    if (cursorVisibility_) cursorVisibility_(menuSource_ != DeviceClass::Gamepad);
  }

  anyKeyHeld_ = false;
  for (int sc = 0; sc < engine::Input::kKeyCount && !anyKeyHeld_; ++sc) anyKeyHeld_ = input.GetKey(sc);
  anyMouseHeld_ = input.GetMouseButton(1) || input.GetMouseButton(2) || input.GetMouseButton(3);
  anyPadHeld_ = false;
  for (const auto& [id, pad] : input.pads()) anyPadHeld_ = anyPadHeld_ || AnyPadButton(pad);
  const engine::PadState* setPad = input.pad(setPadId_);
  setPadHeld_ = setPad != nullptr && AnyPadButton(*setPad);

  if (input.padsChanged()) {
    // The owned flag separates listeners registered without an owner, which stay, from those whose
    // owner has since died.
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner.alive(); });
    // A listener may add listeners; those hear the next change.
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
      // An earlier listener in this same loop may have destroyed this one's owner.
      if (listeners_[i].owned && !listeners_[i].owner.alive()) continue;
      // Copied because a listener that adds another can make the vector reallocate, which would
      // destroy the function while it is running.
      std::function<void()> call = listeners_[i].call;
      if (call) call();
    }
  }
}

void SprigelInputManager::AddDeviceChangeListener(std::function<void()> listener,
                                                  engine::Handle<engine::Tracked> owner) {
  // Ownership is fixed at registration: a handle that is not alive at this point, such as the
  // default one, makes the listener permanent.
  const bool owned = owner.alive();
  listeners_.push_back(Listener{std::move(listener), std::move(owner), owned});
}

bool SprigelInputManager::Walk() {
  Refresh();
  return _sprigelCharacterActions.Walk.WasPressedThisFrame() || _mobileWalkButtonPressedOnce;
}
bool SprigelInputManager::WalkPressed() {
  Refresh();
  return _sprigelCharacterActions.Walk.IsPressed() || _mobileWalkButtonPressed;
}
bool SprigelInputManager::SelectRight() {
  Refresh();
  return _sprigelCharacterActions.SelectRight.WasPressedThisFrame();
}
bool SprigelInputManager::SelectLeft() {
  Refresh();
  return _sprigelCharacterActions.SelectLeft.WasPressedThisFrame();
}
bool SprigelInputManager::Action1Input() {
  Refresh();
  return _sprigelCharacterActions.Action1.WasPressedThisFrame();
}
bool SprigelInputManager::Action2Input() {
  Refresh();
  return _sprigelCharacterActions.Action2.WasPressedThisFrame();
}
bool SprigelInputManager::Action3Input() {
  Refresh();
  return _sprigelCharacterActions.Action3.WasPressedThisFrame();
}
bool SprigelInputManager::PauseInput() {
  Refresh();
  return _sprigelCharacterActions.Pause.WasPressedThisFrame();
}
bool SprigelInputManager::UnPauseInput() {
  Refresh();
  return sprigelUIInputActions.UnPause.WasPressedThisFrame();
}
bool SprigelInputManager::HatsPanel() {
  Refresh();
  return sprigelUIInputActions.HatsPanel_.WasPressedThisFrame();
}
void SprigelInputManager::ApplyKeyBindings(const std::map<std::string, std::string>& keys) {
  SprigelCharacterActions defaults;
  const auto defaultsList = defaults.actions();
  auto actions = _sprigelCharacterActions.actions();
  // Both arrays come from the same actions() order, so index i is the same action in each. Every
  // action goes back to its first default key before the lookup, so a binding from an earlier call
  // does not linger when `keys` no longer names it, and an unrecognised key name leaves the
  // default.
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const std::vector<int> original = defaultsList[i]->keys();
    if (!original.empty()) actions[i]->SetKey(original.front());
    const auto chosen = keys.find(actions[i]->name());
    if (chosen == keys.end()) continue;
    const SDL_Scancode code = SDL_GetScancodeFromName(chosen->second.c_str());
    if (code != SDL_SCANCODE_UNKNOWN) actions[i]->SetKey(code);
  }
}

bool SprigelInputManager::UILeft() {
  Refresh();
  return sprigelUIInputActions.Left.WasPressedThisFrame();
}
bool SprigelInputManager::UIRight() {
  Refresh();
  return sprigelUIInputActions.Right.WasPressedThisFrame();
}

bool SprigelInputManager::AnyKey() {
  Refresh();
  switch (setDevice_) {
    case DeviceClass::Keyboard:
      return anyKeyHeld_;
    case DeviceClass::Mouse:
      return anyMouseHeld_;
    case DeviceClass::Gamepad:
      // The pad that drove the set may be gone: then any pad answers.
      return engine().input().pad(setPadId_) != nullptr ? setPadHeld_ : anyPadHeld_ || anyKeyHeld_;
    case DeviceClass::Touchscreen:
      return engine().input().touchCount() > 0;
    case DeviceClass::None:
      return anyKeyHeld_ || anyPadHeld_;
  }
  return false;
}

DeviceClass SprigelInputManager::LastTypeClass() {
  Refresh();
  return setDevice_;
}

::sprigel::GamePadStyle SprigelInputManager::LastTypeStyle() {
  Refresh();
  // The stored pad style outlives a switch to another device, so it is reported only while a
  // gamepad is the set's latest device.
  return setDevice_ == DeviceClass::Gamepad ? setPadStyle_ : ::sprigel::GamePadStyle::None;
}

bool SprigelInputManager::GamePadPresent() {
  // Reads the engine's pads directly and uses nothing cached, so no Refresh is needed.
  return ::sprigel::GamePadPresent(engine().input());
}

::sprigel::GamePadStyle SprigelInputManager::GamePadStyle() {
  return FirstGamePadStyle(engine().input());
}

::sprigel::ControlType SprigelInputManager::ControlType() {
  Refresh();
  const engine::Input& input = engine().input();
  return ControlTypeFor(::sprigel::GamePadPresent(input), FirstGamePadStyle(input), platform_, lastRawInput_);
}

}  // namespace sprigel
