#include "app/root/main_startup.hpp"

#include "app/global.hpp"
#include "app/invariant_culture.hpp"
#include "app/root/port_layer_holder.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "input/hm_button.hpp"
#include "lib/textos.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "screens/main_screens.hpp"
#include "screens/menu_templates.hpp"
#include "screens/overlay_popup_ok_ko.hpp"

#include <spdlog/spdlog.h>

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
  MainMenu::Actions actions = _options.menuActions;
  if (_options.sounds && !actions.playMusic) {
    actions.playMusic = [] {
      if (auto* sound = presentation::SoundManager::Instance())
        sound->PlayMusic(MusicClip::MusicMenu, true, true);
    };
  }
  RegisterMenuTemplates(engine().resources(), std::move(actions));
}

void MainStartup::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
  // The screen manager goes with this scene: later dialogs are only logged.
  if (_servicesSet) {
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
  if (!Textos::IsLoaded())
    Textos::init(Global::kFallbackLang, std::string("Texts/texts-") + Global::kFallbackLang);
}

void MainStartup::ShowLoaderAtOnce() {
  Main* manager = main();
  engine::GameObject* loader = manager == nullptr ? nullptr : manager->goLoader.get();
  if (loader == nullptr) return;
  loader->SetActive(true);
  if (auto* group = loader->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1.0f);
  loader->transform().SetAsLastSibling();
}

void MainStartup::Init() {
  if (_state != StartupState::NotStarted) return;
  _state = StartupState::Loading;
  instance_ = this;

  // The port layer, once per process; its worker starts at once.
  if (Porting::Instance() == nullptr) {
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
    HMButton::playClickAction = [] {
      if (auto* sound = presentation::SoundManager::Instance()) sound->PlayClick();
    };
    OverlayPopupOkKo::playSpeechBubble = [] {
      if (auto* sound = presentation::SoundManager::Instance())
        sound->PlaySoundFx(SoundFx::BocadilloIn, nullptr);
    };
  }

  ShowLoaderAtOnce();

  GlobalServices services;
  services.reportedResolutions = _options.reportedResolutions;
  services.currentResolution = _options.currentResolution;
  services.systemLanguage = _options.systemLanguage;
  services.dialogs = main();
  Global::SetServices(std::move(services));
  _servicesSet = true;

  engine::Handle<MainStartup> self(this);
  Global::InitGlobals([self] {
    if (MainStartup* me = self.get()) me->OnGlobalsReady();
  });
}

void MainStartup::StartSound() {
  if (!_options.sounds || !Global::GameData) return;
  // The component reads the volumes of the record, which lives as long as the process.
  auto* sound = presentation::SoundManager::Instance();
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
  StartSound();
  _state = StartupState::MenuRequested;
  if (Main* manager = main()) manager->ChangeScreen(UIMenus::MainMenu, 1.0f, Main::kLoaderSeconds);
}

}  // namespace sprigel
