#pragma once

// Every gameplay and menu input goes through the logical actions of this one
// component: walking, choosing the turnip to the left or right, the three
// actions, pausing, the hats panel and menu navigation, with the phone's
// on-screen walk button merged in. It also tells which kind of controller is
// in use so the screens can show the matching pictures.
//
// The actions are read against the engine's input state once per frame, on the
// first query of the frame or in Update, whichever comes first.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "input/control_type.hpp"
#include "input/sprigel_character_actions.hpp"
#include "input/sprigel_ui_input_actions.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sprigel {

class SprigelInputManager : public engine::Component {
 public:
  // The instance, or nullptr before one exists.
  static SprigelInputManager* Instance();
  // The instance; when none exists an object "SprigelInputManager" is created with it.
  static SprigelInputManager& Instance(engine::EngineContext& engine);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  SprigelCharacterActions& CharacterControl() { return _sprigelCharacterActions; }
  SprigelUIInputActions& UIActions() { return sprigelUIInputActions; }

  // The on-screen walk button, written by the HUD every frame: held, and tapped this frame.
  void SetMobileWalkButtonPressed(bool value) { _mobileWalkButtonPressed = value; }
  void SetMobileWalkButtonPressedOnce(bool value) { _mobileWalkButtonPressedOnce = value; }

  // In-game set, pressed this frame unless said otherwise.
  bool Walk();
  bool WalkPressed();  // held
  bool SelectRight();
  bool SelectLeft();
  bool Action1Input();
  bool Action2Input();
  bool Action3Input();
  bool PauseInput();
  // Menu set.
  bool UnPauseInput();
  bool HatsPanel();
  bool UILeft();
  bool UIRight();
  // Any button of the device that last drove the in-game set is held (any
  // device before one has).
  bool AnyKey();

  DeviceClass LastTypeClass();
  ::sprigel::GamePadStyle LastTypeStyle();
  bool GamePadPresent();
  // Named as the screens know them (the types are spelt in full here).
  ::sprigel::GamePadStyle GamePadStyle();
  ::sprigel::ControlType ControlType();

  // The platform the answers are for (detected; tests set it).
  RuntimePlatform platform() const { return platform_; }
  void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

  // Called when a pad is attached or detached; dropped with `owner`.
  void AddDeviceChangeListener(std::function<void()> listener, engine::Handle<engine::Tracked> owner = {});
  // Shows or hides the mouse cursor when the menu set's source changes kind.
  void SetCursorVisibilityHandler(std::function<void(bool)> handler) {
    cursorVisibility_ = std::move(handler);
  }

  // The in-game actions' keyboard keys: the defaults, with each action named in `keys` (action name to
  // SDL scancode name) on that key instead. Unknown names are left out.
  void ApplyKeyBindings(const std::map<std::string, std::string>& keys);

  // Reads this frame's input now (done at most once per frame).
  void Refresh();

 private:
  struct Listener {
    std::function<void()> call;
    engine::Handle<engine::Tracked> owner;
    bool owned = false;
  };
  void NoteRawInput(const engine::Input& input);

  SprigelCharacterActions _sprigelCharacterActions;
  SprigelUIInputActions sprigelUIInputActions;
  bool _mobileWalkButtonPressed = false;
  bool _mobileWalkButtonPressedOnce = false;

  RuntimePlatform platform_ = DetectPlatform();
  std::int64_t refreshedFrame_ = -1;
  bool hasMouse_ = false;
  engine::Vec2 lastMouse_;
  DeviceClass lastRawInput_ = DeviceClass::None;
  DeviceClass menuSource_ = DeviceClass::None;
  std::vector<Listener> listeners_;
  std::function<void(bool)> cursorVisibility_;
  DeviceClass setDevice_ = DeviceClass::None;  // last device of the in-game set
  int setPadId_ = -1;
  ::sprigel::GamePadStyle setPadStyle_ = ::sprigel::GamePadStyle::None;
  bool anyKeyHeld_ = false;
  bool anyMouseHeld_ = false;
  bool anyPadHeld_ = false;
  bool setPadHeld_ = false;
};

}  // namespace sprigel
