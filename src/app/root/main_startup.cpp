/*
 * Takes the application from a bare scene to its first screen in two halves. Awake registers the
 * menus and Init prepares what loading the records depends on; OnGlobalsReady, called back by
 * Global::InitGlobals, then does what needs the loaded record: sound, display and the first
 * screen. _state tells how far this has come, and Update acts only in MenuRequested. A save folder
 * already in use ends the chain in AlreadyRunning, before InitGlobals is called.
 */
#include "app/root/main_startup.hpp"

#include "app/global.hpp"
#include "app/invariant_culture.hpp"
#include "app/root/display_wiring.hpp"
#include "app/root/life_stage.hpp"
#include "app/root/menu_nabo_stage.hpp"
#include "app/root/menu_wiring.hpp"
#include "app/root/port_layer_holder.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "input/hm_button.hpp"
#include "lib/textos.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "screens/items_selector.hpp"
#include "screens/main_screens.hpp"
#include "screens/menu_templates.hpp"
#include "screens/overlay_game_over.hpp"
#include "screens/overlay_popup_ok_ko.hpp"

#include <spdlog/spdlog.h>

#include <iostream>
#include <string>

namespace sprigel {

MainStartup* MainStartup::Instance() {
  if (instance_ == nullptr) spdlog::error("!Instance");
  return instance_;
}

Main* MainStartup::main() const {
  return gameObject().GetComponent<Main>();
}

void MainStartup::Awake() {
  instance_ = this;
  // A copy is wired, so _options.menuActions keeps the caller's own actions; RefuseSecondCopy
  // takes its quit from there.
  MainMenu::Actions actions = _options.menuActions;
  WireMenuActions(actions);
  MenuNaboStage::Wire(engine(), actions);
  // Only fills a gap: an action given by the caller or set by the wiring stays. The sound manager
  // is looked up at each call because StartSound makes it later than this.
  if (_options.sounds && !actions.playMusic) {
    actions.playMusic = [] {
      if (auto* sound = presentation::SoundManager::Instance())
        sound->PlayMusic(MusicClip::MusicMenu, true, true);
    };
  }
  RegisterMenuTemplates(engine().resources(), std::move(actions), _options.gameActions);
}

void MainStartup::OnDestroy() {
  // Another root may have taken the place in its own Awake, and that one must stay registered.
  if (instance_ == this) instance_ = nullptr;
  // The screen manager goes with this scene: later dialogs are only logged.
  if (_servicesSet) {
    // Replaces the services with a set that has no dialogs, because the old set points at the
    // screen manager. When Init never set any, the global services are left alone.
    GlobalServices services;
    services.reportedResolutions = _options.reportedResolutions;
    services.currentResolution = _options.currentResolution;
    services.systemLanguage = _options.systemLanguage;
    Global::SetServices(std::move(services));
  }
}

void MainStartup::LoadDeviceTexts() {
  if (Textos::IsLoaded()) return;
  const SystemLanguage language =
      _options.systemLanguage ? _options.systemLanguage() : SystemLanguageFromEnvironment();
  const std::string lang = LangCodeFor(language);
  Textos::init(lang, "Texts/texts-" + lang);
  // When the device's language has no table that loads, the fallback language is tried, so the
  // dialogs before the records are ready can still have texts.
  if (!Textos::IsLoaded())
    Textos::init(Global::kFallbackLang, std::string("Texts/texts-") + Global::kFallbackLang);
}

void MainStartup::ShowLoaderAtOnce() {
  Main* manager = main();
  engine::GameObject* loader = manager == nullptr ? nullptr : manager->goLoader.get();
  if (loader == nullptr) return;
  loader->SetActive(true);
  // The opacity is set directly instead of faded, and the loader is made the last sibling to be
  // drawn over the other screens beside it.
  if (auto* group = loader->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1.0f);
  loader->transform().SetAsLastSibling();
}

void MainStartup::Init() {
  // Start calls this, and a further call returns here, so the handlers, services and load are set
  // up once for each component.
  if (_state != StartupState::NotStarted) return;
  _state = StartupState::Loading;
  instance_ = this;

  // The port layer, once per process; its worker starts at once.
  if (Porting::Instance() == nullptr) {
    // The holder takes ownership of the new layer; the code below reaches it through
    // Porting::Instance().
    std::unique_ptr<Porting> porting =
        _options.createPortLayer ? _options.createPortLayer() : EnsurePortLayer(_options.startup);
    PortLayerHolder::Adopt(engine(), std::move(porting), _options.waitForPortTasks);
  }
  // The plain menu has no turnip preview to film, and SDL keeps the screen awake while the game
  // runs, so the preview camera and the screen-sleep steps have nothing to do here.

  // Numbers with "." everywhere; the cipher and the text tables are configured once per process.
  if (Global::globalInitialized) {
    UseInvariantCulture();
  } else {
    PrepareGlobals(_options.startup);
  }
  LoadDeviceTexts();
  if (_options.sounds) {
    // These handlers are static and capture nothing, so they stay valid after this component is
    // gone. Until StartSound has made the manager they do nothing.
    HMButton::playClickAction = [] {
      if (auto* sound = presentation::SoundManager::Instance()) sound->PlayClick();
    };
    ItemsSelector::playClickAction = HMButton::playClickAction;
    OverlayPopupOkKo::playSpeechBubble = [] {
      if (auto* sound = presentation::SoundManager::Instance())
        sound->PlaySoundFx(SoundFx::BocadilloIn, nullptr);
    };
    OverlayGameOver::playPolaroidSound = [] {
      if (auto* sound = presentation::SoundManager::Instance())
        sound->PlaySoundFx(SoundFx::Polaroid, nullptr);
    };
  }

  ShowLoaderAtOnce();

  // Set before the load and before the check of the save folder, since both can need to show an
  // error through the screen manager.
  GlobalServices services;
  services.reportedResolutions = _options.reportedResolutions;
  services.currentResolution = _options.currentResolution;
  services.systemLanguage = _options.systemLanguage;
  services.dialogs = main();
  Global::SetServices(std::move(services));
  _servicesSet = true;

  // Must come before InitGlobals: returning here keeps this copy from loading the records of a
  // folder that another copy holds.
  if (Porting* porting = Porting::Instance();
      porting != nullptr && porting->currentPorting().saveFolderState() == SaveFolderState::InUse) {
    RefuseSecondCopy(porting->currentPorting().saveDataDir());
    return;
  }

  // The load may finish after this component is destroyed; the handle then gives null and the
  // callback does nothing.
  engine::Handle<MainStartup> self(this);
  Global::InitGlobals([self] {
    if (MainStartup* me = self.get()) me->OnGlobalsReady();
  });
}

void MainStartup::RefuseSecondCopy(const std::string& folder) {
  _state = StartupState::AlreadyRunning;
  std::cerr << "sprigel: the game is already running (its save folder " << folder << " is in use)\n";
  spdlog::error("[Main] Another copy of the game holds the save folder {}; this one ends", folder);
  // The status holds however the game then ends, the window's close button included.
  if (_options.setExitStatus) _options.setExitStatus(kAlreadyRunningExitStatus);
  // Holds its own copy of quit, so the pop-up's button can call it later without reaching back
  // into this component.
  auto end = [quit = _options.menuActions.quit] {
    if (quit) quit();
  };
  // Without a window nobody could press the button, so the game is asked to quit at once instead
  // of waiting on a pop-up.
  if (!_options.hasWindow) {
    end();
    return;
  }
  Global::ShowError(
      Textos::getText("txtErrorAlreadyRunning"), [end](const std::string&) { end(); },
      Textos::getText("txtOk"), "");
}

void MainStartup::Update() {
  if (_state != StartupState::MenuRequested) return;
  const Main* manager = main();
  // Waits until a screen is up and the loader has gone, so the notices do not appear beneath it.
  // The state moves on before they are shown, which keeps them to one showing.
  if (manager == nullptr || manager->currentScreen() == nullptr || manager->IsLoaderShown()) return;
  _state = StartupState::MenuShown;
  Global::ShowLoadNotices(nullptr);
}

void MainStartup::StartSound() {
  if (!_options.sounds || !Global::GameData) return;
  // The component reads the volumes of the record, which lives as long as the process.
  auto* sound = presentation::SoundManager::Instance();
  // A manager that already exists is kept; a new one becomes a child of this object and so shares
  // its life in the scene.
  if (sound == nullptr) {
    sound = &engine()
                 .CreateGameObject("SoundManager", &transform())
                 .AddComponent<presentation::SoundManager>(*Global::GameData, _options.sounds);
  }
  sound->UpdateMixer();
}

void MainStartup::OnGlobalsReady() {
  const Resolution current = _options.currentResolution ? _options.currentResolution() : Resolution{};
  spdlog::info("Current Resolution ->{}x{}", current.width, current.height);
  // Comes before the first screen is requested, so the menu's music action finds a manager to play
  // on.
  StartSound();
  if (Global::GameData) ApplyStoredDisplay(engine(), *Global::GameData);
  _state = StartupState::MenuRequested;
  Main* manager = main();
  if (manager == nullptr) return;
  // A caller's first screen replaces the main menu altogether, and onMenuShown is then not called.
  if (_options.firstScreen) {
    _options.firstScreen(*manager);
  } else {
    // The menu sweeps the polaroids no stored life lists as it opens.
    engine::Handle<Main> handle(manager);
    // The callback holds a handle to the screen manager and a copy of onMenuShown, so it needs
    // nothing from this component when the change completes.
    manager->ChangeScreen(UIMenus::MainMenu, 1.0f, Main::kLoaderSeconds,
                          [handle, shown = _options.onMenuShown] {
                            if (Main* m = handle.get(); m != nullptr && shown) shown(*m);
                          });
  }
}

}  // namespace sprigel
