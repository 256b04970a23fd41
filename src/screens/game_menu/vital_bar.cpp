/*
 * Draws a bar from two fills: the front one shows the current value, and the back one holds the
 * previous level for a while after a drop. Build creates the parts and stores handles to them, and
 * later calls work through those handles. Value animates towards a new number while ForceValue
 * jumps to it; both compare with the stored _value first, so repeating a number does nothing. The
 * maximums are read when a value is applied, so they need setting before the value they should
 * scale. On a life bar ValueLife moves a separate age marker.
 */
#include "screens/game_menu/vital_bar.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "screens/game_menu/hud_parts.hpp"

#include <algorithm>
#include <utility>

namespace sprigel {

namespace {
constexpr std::uint32_t kInk = 0x3B2A1E;
constexpr std::uint32_t kTrail = 0xFFFFFF;
constexpr std::uint32_t kTrack = 0x6B5A4C;
constexpr float kBarHeight = 22.0f;
constexpr float kBallAgeMax = 150.0f;

engine::ui::Image& AddFill(engine::GameObject& parent, const std::string& name, std::uint32_t rgb) {
  engine::ui::Image& image =
      hud::AddImage(parent, name, {VitalBar::kWidth, kBarHeight}, {0.0f, -14.0f}, "hud_bar_fill", rgb);
  image.SetColor(engine::Color::FromRgb(rgb));
  image.SetType(engine::ui::ImageType::Filled);
  image.SetFillOrigin(engine::ui::FillOrigin::Left);
  image.SetFillAmount(1.0f);
  return image;
}
}  // namespace

std::uint32_t VitalBar::ColorFor(int value) const {
  switch (colorType) {
    case VitalBarColorType::Static:
      return _colorVerde;
    case VitalBarColorType::Life:
      return _colorVida;
    case VitalBarColorType::Dynamic:
      break;
  }
  // The limits apply to the raw value, not to the fill fraction: 35 is red, 36 and 65 are yellow,
  // 66 is green.
  if (value < 36) return _colorRojo;
  if (value < 66) return _colorAmarillo;
  return _colorVerde;
}

void VitalBar::SetTitle(std::string title) {
  if (engine::ui::Text* t = txtTitle.get()) t->SetText(std::move(title));
}

void VitalBar::StopTweens() {
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr) return;
  if (imgBar) tweens->Kill(*imgBar);
  if (imgBarBack) tweens->Kill(*imgBarBack);
}

void VitalBar::Value(int value) {
  if (value == _value) return;
  engine::ui::Image* front = imgBar.get();
  engine::ui::Image* back = imgBarBack.get();
  // Leaves before _value is stored, so the same number can still be applied later, once both fills
  // exist.
  if (front == nullptr || back == nullptr) return;
  if (colorType == VitalBarColorType::Static) {
    front->SetFillAmount(static_cast<float>(value) / _maxValue);
  } else {
    const float target = static_cast<float>(value) / Scale();
    engine::TweenManager* tweens = engine::Tweens(engine());
    if (tweens != nullptr) tweens->Kill(*back);
    // The trail restarts from where the front is drawn at this moment, even halfway through a
    // tween. Its own tween is killed first, or it would overwrite this fill.
    back->SetFillAmount(front->fillAmount());
    if (tweens == nullptr) {
      front->SetFillAmount(target);
      back->SetFillAmount(target);
    } else {
      // On a fall from 80 to 50 with a scale of 100, the trail waits 1 s at 0.8 and then shrinks
      // to 0.5 in 0.3 s, while the front starts at once. On a rise it stays at the old level,
      // which the growing front passes.
      if (value < _value) {
        engine::ui::DoFillAmount(*tweens, *back, target, kFillSeconds).SetDelay(kTrailDelay).SetUnscaled();
      }
      tweens->Kill(*front);
      engine::ui::DoFillAmount(*tweens, *front, target, kFillSeconds).SetUnscaled();
    }
  }
  _value = value;
  front->SetColor(engine::Color::FromRgb(ColorFor(value)));
}

void VitalBar::ForceValue(int value) {
  if (value == _value) return;
  _value = value;
  // Running tweens end before the fills are set, otherwise their next step would write over the
  // forced amount.
  StopTweens();
  const float amount = static_cast<float>(value) / _maxValue;
  if (engine::ui::Image* front = imgBar.get()) {
    front->SetFillAmount(amount);
    front->SetColor(engine::Color::FromRgb(ColorFor(value)));
  }
  if (engine::ui::Image* back = imgBarBack.get()) back->SetFillAmount(amount);
}

void VitalBar::ValueLife(float age) {
  engine::ui::RectTransform* ball = rtBallAge.get();
  if (ball == nullptr) return;
  if (!_ballAgeActive) {
    ball->gameObject().SetActive(true);
    _ballAgeActive = true;
  }
  // Maps the age onto the bar's width, measured from its centre: with a life of 100, age 0 gives
  // -150, 50 gives 0, and 120 would give 210 but is held at 150, the right end.
  ball->SetAnchoredPositionX(std::min(kBallAgeMax, age / _maxValueLife * kWidth - kBallAgeMax));
}

void VitalBar::Show() {
  if (imgBar) imgBar->gameObject().SetActive(true);
  if (imgBarBack) imgBarBack->gameObject().SetActive(true);
}

void VitalBar::Hide() {
  if (imgBar) imgBar->gameObject().SetActive(false);
  if (imgBarBack) imgBarBack->gameObject().SetActive(false);
}

void VitalBar::OnDestroy() {
  StopTweens();
}

VitalBar& VitalBar::Build(engine::GameObject& parent, const std::string& name, float y,
                          VitalBarColorType type) {
  engine::GameObject& root = hud::AddRect(parent, name, {kWidth, 60.0f}, {0.0f, y});
  VitalBar& bar = root.AddComponent<VitalBar>();
  // Set before ColorFor(100) is asked for the front fill's first colour, since the answer depends
  // on the type.
  bar.colorType = type;
  bar.txtTitle = &hud::AddText(root, "txtTitle", {kWidth, 26.0f}, {0.0f, 16.0f}, 22, kInk);
  bar.txtTitle->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  hud::AddImage(root, "imgTrack", {kWidth + 6.0f, kBarHeight + 6.0f}, {0.0f, -14.0f}, "hud_bar_track",
                kTrack);
  bar.imgBarBack = &AddFill(root, "imgBarBack", kTrail);
  bar.imgBar = &AddFill(root, "imgBar", bar.ColorFor(100));
  if (type == VitalBarColorType::Life) {
    engine::GameObject& ball =
        hud::AddImage(root, "rtBallAge", {18.0f, 30.0f}, {-kBallAgeMax, -14.0f}, "hud_bar_age", kInk)
            .gameObject();
    bar.rtBallAge = &engine::ui::EnsureRectTransform(ball);
    // The marker waits hidden at the left end until the first ValueLife call activates it.
    ball.SetActive(false);
  }
  return bar;
}

}  // namespace sprigel
