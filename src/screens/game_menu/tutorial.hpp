#pragma once

// The HUD's tutorial banner: it slides in from the top with a one-line explanation, the pictures of
// the controls to use on the device being played, and pulsing arrows at what the explanation is
// about (every other turnip when selecting, the panel's three interaction buttons, the hats button,
// the first hat wearer seen). The HUD decides when each tutorial starts and ends; this only shows.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine {
class GameObject;
struct Sprite;
}  // namespace sprigel::engine
namespace sprigel::engine::ui {
class CanvasGroup;
class Image;
class Text;
class RectTransform;
}  // namespace sprigel::engine::ui

namespace sprigel {

class CharacterManager;
class GameController;
class Main;

class Tutorial : public engine::Component {
 public:
  static constexpr float kSlide = 0.5f;  // real time, as are the pulses
  static constexpr float kPulse = 0.5f;
  static constexpr float kAboveHead = 60.0f;
  static constexpr float kPulseArrow = 1.2f;
  static constexpr float kPulseButtonArrow = 0.6f;
  static constexpr float kBannerHeight = 220.0f;
  static constexpr float kBannerGap = 20.0f;

  // What the arrows point at, given by the HUD once.
  struct Targets {
    engine::Handle<GameController> controller;  // the turnips on stage
    engine::Handle<Main> main;                  // the control pictures
    // The interaction panel's buttons: belonging, intimacy, physical contact.
    std::array<engine::Handle<engine::ui::RectTransform>, 3> actionButtons{};
    engine::Handle<engine::ui::RectTransform> hatsButton;
    engine::Handle<engine::ui::RectTransform> walkButton;
  };

  // The tutorial layer under `parent` (stretched over it), hidden.
  static Tutorial& Build(engine::GameObject& parent);

  void SetTargets(Targets targets) { _targets = std::move(targets); }
  TutorialType Type() const { return type; }
  void StartHidden();
  void Show(TutorialType tutorial, ControlType control);
  // Removes the arrows at once, slides the banner out and then runs `onComplete`.
  void Hide(std::function<void()> onComplete);
  void SetZevovaTutoFirstHatSeen(CharacterManager* zevova);

  void LateUpdate() override;

  // The layout's parts.
  engine::Handle<engine::ui::Image> imgBack;
  engine::Handle<engine::GameObject> imgIcon;  // the row of control pictures
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::ui::RectTransform> rtBanner;
  engine::Handle<engine::ui::RectTransform> rtArrowRight;
  engine::Handle<engine::ui::RectTransform> rtArrowCenter;
  engine::Handle<engine::ui::RectTransform> rtArrowLeft;
  // What the banner shows now: the control pictures (each object named by its drawing), the device
  // they are for, tutorial 2's arrows with their turnips and tutorial 3's.
  struct TurnipArrow {
    engine::Handle<engine::ui::RectTransform> arrow;
    engine::Handle<CharacterManager> turnip;
  };
  std::vector<engine::Handle<engine::ui::Image>> pictures;
  ControlType controlType = ControlType::None;
  std::vector<TurnipArrow> arrownsTuto2;
  std::vector<engine::Handle<engine::ui::RectTransform>> arrownsTuto3;

 private:
  void SetPictures(TutorialType tutorial, ControlType control);
  // Sizes and places the banner across; its top's height when shown.
  float PlaceBanner(bool withPicture);
  engine::ui::RectTransform& MakeArrow(std::string_view art, const std::string& name);
  void Pulse(engine::ui::RectTransform& arrow, float factor);
  void StopPulse(engine::ui::RectTransform& arrow);
  void ShowFixedArrow(engine::ui::RectTransform* arrow, engine::Vec2 at, float factor);
  void ClearArrows();
  engine::Vec2 LocalOf(const engine::ui::RectTransform& target) const;
  engine::Vec2 OverHead(const CharacterManager& character) const;

  Targets _targets;
  engine::Handle<CharacterManager> zevovaManagerTutorialFirstHatSeen;
  TutorialType type = TutorialType::NONE;
};

}  // namespace sprigel
