#pragma once

// The screen manager of the application root: one current screen behind a shared loader, the
// overlays in front of it, template loading from "Menus", the button selection for keyboard and
// pad, and the OK/KO pop-up that start-up uses for its error dialogs.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "screens/error_dialog_host.hpp"
#include "screens/hm_screen.hpp"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
class TweenManager;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel {

// The picture of one control for one kind of controller.
struct ControlImage {
  ControlType controlType = ControlType::None;
  Controls control = Controls::SelectRight;
  const engine::Sprite* image = nullptr;
};

class Main : public engine::Component, public ErrorDialogHost {
 public:
  using Parameters = HMScreen::Parameters;
  using OverlayClosed = std::function<void(const std::string&)>;
  static constexpr float kLoaderSeconds = 0.4f;

  // Where the interface's log lines go; the engine log when unset.
  static std::function<void(const std::string&)> logSink;
  static void Log(const std::string& line);

  // A full-screen panel with a CanvasGroup.
  engine::Handle<engine::GameObject> goLoader;
  engine::Handle<engine::GameObject> menusCanvas;
  engine::Handle<engine::GameObject> overlaysCanvas;
  // Set up with the interface's sprites, which belong to their atlas; while empty, the pictures of
  // the ControlPictures service are handed out.
  std::vector<ControlImage> _controlImages;

  void Awake() override;
  void Update() override;

  void ChangeScreen(UIMenus screenName, float alphaLoader, float timeLoaderChange,
                    std::function<void()> onComplete = {}, Parameters parameters = {});
  void RemoveScreen(std::function<void()> onComplete, float alphaLoader, float timeLoaderChange);
  // `nextPantalla` is the template's path; empty for none.
  void PutScreen(const std::string& nextPantalla, std::function<void()> onComplete = {},
                 Parameters parameters = {});

  void ShowOverlay(UIOverlays overlayName, OverlayClosed onClose = {}, bool withLoader = false,
                   std::function<void(engine::GameObject&)> onLoaded = {}, Parameters parameters = {});
  void HideOverlay(HMScreen* overlay, bool withLoader, const std::string& param);
  void ShowOverlayPopupOkKo(OverlayClosed onClose, std::string text, std::string txtbtok,
                            std::string txtbtko);

  void ShowLoader(std::function<void()> onComplete, float loaderAlpha, float time);
  void HideLoader(std::function<void()> onComplete, float time);

  // Hands the template's path to `onComplete` on the next frame, or an empty text when the
  // template is missing (logged once per path).
  void LoadScreenTemplateAsync(const std::string& pantallaName,
                               std::function<void(const std::string&)> onComplete,
                               std::function<void(float)> onProgress = {},
                               const std::string& folder = "Menus");

  void ResetTexts();
  // A plain pad counts as an Xbox pad; nullptr when there is no picture.
  const engine::Sprite* GetControlImages(ControlType controlType, Controls control) const;

  HMScreen* currentScreen() const { return _currentScreenComponent.get(); }
  engine::GameObject* currentScreenObject() const { return _currentScreen.get(); }
  const std::string& currentScreenTemplate() const { return _currentScreenTemplate; }
  // The open overlays, oldest first.
  std::vector<HMScreen*> overlays() const;

  // ErrorDialogHost
  bool IsLoaderShown() const override;
  void HideLoader(float fadeSeconds, std::function<void()> onHidden) override;
  void ShowLoader(float alpha, float fadeSeconds, std::function<void()> onShown) override;
  void ShowPopupOkKo(std::vector<std::string> parameters,
                     std::function<void(const std::string&)> onClosed) override;

 private:
  engine::TweenManager* tweens() const;
  // A copy of the template at `path` under `parent`, filling it; a visible stand-in when the
  // template is missing or has no screen component.
  HMScreen& CreateScreen(const std::string& path, engine::GameObject& parent, bool overlay);
  void DestroyScreen(HMScreen& screen);
  void SelectionKeeper();

  engine::Handle<engine::GameObject> _currentScreen;
  engine::Handle<HMScreen> _currentScreenComponent;
  std::string _currentScreenTemplate;
  std::vector<engine::Handle<HMScreen>> _overlayList;
  std::set<std::string> missingLogged_;
};

}  // namespace sprigel
