#pragma once

// The application root's start-up, on the game scene's "Main" object beside the screen manager:
// it makes sure the port layer exists, fixes the number format, registers the menu layouts,
// shows the loader, fills the global state (the game record, the language of a first run, the
// texts, the error dialogs through the screen manager's pop-up) and finally asks for the main
// menu.

#include "app/resolution.hpp"
#include "app/startup_wiring.hpp"
#include "app/system_language.hpp"
#include "engine/core/component.hpp"
#include "port/porting.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/main_menu.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace sprigel::presentation {
class SoundBank;
}  // namespace sprigel::presentation

namespace sprigel {

class Main;

struct MainStartupOptions {
  StartupOptions startup;
  // Makes the port layer when none exists; EnsurePortLayer(startup) when unset.
  std::function<std::unique_ptr<Porting>()> createPortLayer;
  // Each frame waits for the port's file task at work (runs on a virtual clock).
  bool waitForPortTasks = false;
  // What the display reports; no resolutions when unset.
  std::function<std::vector<Resolution>()> reportedResolutions;
  std::function<Resolution()> currentResolution;
  // The device's language; the environment's locale when unset.
  std::function<SystemLanguage()> systemLanguage;
  // The game's sounds: with them the root gets the sound component once the record is loaded (the
  // stored volumes, the buttons' click, the pop-up's bubble, the menu music); silent without.
  std::shared_ptr<const presentation::SoundBank> sounds;
  MainMenu::Actions menuActions;
  // The process's exit status once the game ends (another copy of the game holds the save folder:
  // the game then ends through `menuActions.quit`); nothing when unset.
  std::function<void(int exitStatus)> setExitStatus;
  // Whether a player is there to read a pop-up before the game ends (false for headless runs).
  bool hasWindow = true;
  GameMenu::Actions gameActions;
  // The first screen once the records are ready; the main menu when unset.
  std::function<void(Main&)> firstScreen;
  // Run once the main menu is up, with the screen manager (developer shortcuts).
  std::function<void(Main&)> onMenuShown;
};

// The exit status of a copy of the game that found another one running on its save folder.
inline constexpr int kAlreadyRunningExitStatus = 3;

enum class StartupState {
  NotStarted,
  Loading,
  MenuRequested,
  MenuShown,       // the menu is up and the notices of the load have been shown
  AlreadyRunning,  // another copy of the game holds the save folder: this one ends
};

class MainStartup : public engine::Component {
 public:
  explicit MainStartup(MainStartupOptions options) : _options(std::move(options)) {}

  // The one application root; logs "!Instance" and gives nullptr while there is none.
  static MainStartup* Instance();
  // The same, quietly: for callers that look before the root is made (the player at the keys).
  static MainStartup* Current() { return instance_; }

  void Awake() override;
  void Start() override { Init(); }
  // Once the main menu is up with the loader gone: the notices of the load, over it.
  void Update() override;
  void OnDestroy() override;

  // The start-up body, run once when the component starts.
  void Init();

  StartupState state() const { return _state; }
  // The screen manager beside it.
  Main* main() const;

 private:
  void OnGlobalsReady();
  // The device's table, for the dialogs of a first run, unless a table is loaded already.
  void LoadDeviceTexts();
  void ShowLoaderAtOnce();
  void StartSound();
  // Tells on standard error (and in a pop-up when there is a window) that the game is already
  // running, then ends this copy.
  void RefuseSecondCopy(const std::string& folder);

  MainStartupOptions _options;
  StartupState _state = StartupState::NotStarted;
  bool _servicesSet = false;
  static inline MainStartup* instance_ = nullptr;
};

}  // namespace sprigel
