/*
 * Drives the HUD's tutorial layer: a banner with text and control pictures, three fixed arrows
 * that are reused, and arrows made afresh for each showing. Build makes the layer hidden, and the
 * targets have to be set before Show, which reads them to choose and place arrows. Show rebuilds
 * the contents, places everything once and slides the banner in; LateUpdate then keeps the arrows
 * on their moving targets according to the current type. Hide sets that type to NONE, which both
 * stops the following and tells the end of the slide whether the banner may be switched off.
 */
#include "screens/game_menu/tutorial.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "lib/enum_traits.hpp"
#include "lib/textos.hpp"
#include "screens/control_pictures.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"

#include <algorithm>
#include <string_view>

namespace sprigel {

namespace {
constexpr std::uint32_t kInk = 0x3B2A1E;
constexpr float kBannerMaxWidth = 900.0f;
constexpr float kBannerMinWidth = 420.0f;
// Beside the pause button where the relation counters push it.
constexpr float kRightReserve = 560.0f;
constexpr float kPictureWell = 120.0f;
constexpr float kPictureHeight = 64.0f;
constexpr float kPictureGap = 8.0f;
constexpr float kWellPadding = 14.0f;
constexpr float kWellHeight = 124.0f;
constexpr float kTextMargin = 34.0f;
constexpr engine::Vec2 kArrowSize{64.0f, 64.0f};
// Added to the walk button's centre. The arrow's pivot is the middle of its right edge, so that
// edge ends 60 left of the centre and 100 above it.
constexpr engine::Vec2 kWalkArrowOffset{-60.0f, 100.0f};
constexpr float kUnderButton = 6.0f;

// The controls whose pictures a tutorial shows on a device; none on a phone or with no device.
std::vector<Controls> PictureControls(TutorialType tutorial, ControlType control) {
  const bool keyboard = control == ControlType::Keyboard;
  const bool pad = control == ControlType::GamePad || control == ControlType::Xbox ||
                   control == ControlType::Playstation || control == ControlType::Switch;
  if (!keyboard && !pad) return {};
  switch (tutorial) {
    case TutorialType::TUTORIAL_1_WALK:
    case TutorialType::TUTORIAL_4_RUN:
      return {Controls::Walk};
    case TutorialType::TUTORIAL_2_SELECT:
      return {Controls::SelectLeft, Controls::SelectRight};
    case TutorialType::TUTORIAL_3_INTERACTION:
      return {Controls::Action1, Controls::Action2, Controls::Action3};
    case TutorialType::TUTORIAL_5_NEW_HAT:
      // The keyboard's player is shown the button itself.
      if (pad) return {Controls::Hats};
      return {};
    default:
      return {};
  }
}

// A target counts only while it exists and is active with all its parents, so a button inside a
// closed panel gets no arrow.
bool Alive(const engine::Handle<engine::ui::RectTransform>& rect) {
  return rect && rect->gameObject().activeInHierarchy();
}
}  // namespace

Tutorial& Tutorial::Build(engine::GameObject& parent) {
  engine::ui::CanvasGroup& layer = hud::AddGroup(parent, "Tutorial", {0.0f, 0.0f}, {0.0f, 0.0f}, true);
  engine::GameObject& root = layer.gameObject();
  engine::ui::EnsureRectTransform(root).Stretch();
  Tutorial& tutorial = root.AddComponent<Tutorial>();
  tutorial.canvasGroup = &layer;

  engine::GameObject& banner =
      hud::AddRect(root, "rtBanner", {kBannerMaxWidth, kBannerHeight}, {0.0f, 0.0f}, {0.5f, 1.0f});
  engine::ui::RectTransform& bannerRect = engine::ui::EnsureRectTransform(banner);
  // With the pivot on the top edge, the anchored y is that edge's height: 0 is flush with the top
  // of the layer, and the banner's own height, 220, puts it just out of sight above.
  bannerRect.SetPivot({0.5f, 1.0f});
  tutorial.rtBanner = &bannerRect;
  engine::ui::Image& back =
      hud::AddImage(banner, "imgBack", {0.0f, 0.0f}, {0.0f, 0.0f}, "hud_tutorial_banner");
  engine::ui::EnsureRectTransform(back.gameObject()).Stretch();
  tutorial.imgBack = &back;
  engine::GameObject& row =
      hud::AddRect(banner, "imgIcon", {kPictureWell, kWellHeight}, {0.0f, 0.0f}, {0.0f, 0.5f});
  engine::ui::EnsureRectTransform(
      hud::AddImage(row, "imgWell", {0.0f, 0.0f}, {0.0f, 0.0f}, "hud_tutorial_well", 0xE6F1D8).gameObject())
      .Stretch();
  tutorial.imgIcon = &row;
  engine::ui::Text& title =
      hud::AddText(banner, "txtTitle", {kBannerMaxWidth, kBannerHeight - 30.0f}, {0.0f, 0.0f}, 30, kInk);
  title.SetWrap(true);
  title.SetBestFit(true, 16, 30);
  tutorial.txtTitle = &title;

  auto fixedArrow = [&](const std::string& name, std::string_view art, engine::Vec2 pivot) {
    engine::ui::Image& image = hud::AddImage(root, name, kArrowSize, {0.0f, 0.0f}, art, 0xF2C14E);
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(image.gameObject());
    // Anchored to the layer's middle, since the points from LocalOf and OverHead are used as
    // anchored positions without conversion.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(pivot);
    return &rect;
  };
  // Right: beside the on-screen walk button; centre: down over the first hat wearer seen; left: up at
  // the hats button.
  tutorial.rtArrowRight = fixedArrow("rtArrowRight", "hud_tutorial_arrow_right", {1.0f, 0.5f});
  tutorial.rtArrowCenter = fixedArrow("rtArrowCenter", "hud_tutorial_arrow_down", {0.5f, 0.0f});
  tutorial.rtArrowLeft = fixedArrow("rtArrowLeft", "hud_tutorial_arrow_up", {0.5f, 1.0f});
  tutorial.StartHidden();
  return tutorial;
}

// Hides everything in one step with no tween. Build starts from this state, and Hide falls back to
// it when it cannot animate.
void Tutorial::StartHidden() {
  if (engine::ui::CanvasGroup* layer = canvasGroup.get()) layer->SetAlpha(0.0f);
  if (engine::ui::RectTransform* banner = rtBanner.get()) banner->gameObject().SetActive(false);
  for (auto* arrow : {rtArrowRight.get(), rtArrowCenter.get(), rtArrowLeft.get()}) {
    if (arrow != nullptr) arrow->gameObject().SetActive(false);
  }
}

// Held by handle and read by LateUpdate on each pass, so the arrow of tutorial 8 stays hidden
// while there is no living character here and appears once one is set.
void Tutorial::SetZevovaTutoFirstHatSeen(CharacterManager* zevova) {
  zevovaManagerTutorialFirstHatSeen = zevova;
}

// May be called while a banner is still up or sliding out: running tweens are killed, text,
// pictures and made arrows are replaced, and the slide starts again from above the screen. Without
// a banner or layer it returns after recording the type and the device.
void Tutorial::Show(TutorialType tutorial, ControlType control) {
  type = tutorial;
  controlType = control;
  Main::Log("[Tutorial] - Show " + std::string(ToString(tutorial)));
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::ui::RectTransform* banner = rtBanner.get();
  engine::ui::CanvasGroup* layer = canvasGroup.get();
  if (banner == nullptr || layer == nullptr) return;
  if (tweens != nullptr) {
    tweens->Kill(*banner);
    tweens->Kill(*layer);
  }
  ClearArrows();
  // Each Pulse starts another endless tween, so the old one must be gone and the scale back at 1
  // before the same arrow is pulsed again.
  for (auto* arrow : {rtArrowRight.get(), rtArrowCenter.get(), rtArrowLeft.get()}) {
    if (arrow != nullptr) StopPulse(*arrow);
  }
  // The text's key ends in the enum's number, so renumbering TutorialType would change which text
  // is shown.
  if (engine::ui::Text* title = txtTitle.get())
    title->SetText(Textos::getText("txtTuto" + std::to_string(ToInt(tutorial))));
  // Must come before PlaceBanner, which leaves room for the text according to the well's width set
  // here.
  SetPictures(tutorial, control);

  // Only the fixed arrows depend on this range; the arrows of tutorials 2 and 3 are made for
  // whatever control type is given.
  const bool device = ToInt(control) >= 1 && ToInt(control) <= 6;
  if (device) {
    if (control == ControlType::Mobile &&
        (tutorial == TutorialType::TUTORIAL_1_WALK || tutorial == TutorialType::TUTORIAL_4_RUN) &&
        Alive(_targets.walkButton)) {
      // This position is set once: LateUpdate has no case for the walk and run tutorials, so the
      // arrow does not follow the button afterwards.
      ShowFixedArrow(rtArrowRight.get(), LocalOf(*_targets.walkButton) + kWalkArrowOffset, kPulseArrow);
    }
    if (tutorial == TutorialType::TUTORIAL_5_NEW_HAT &&
        (control == ControlType::Keyboard || control == ControlType::Mobile) && _targets.hatsButton) {
      // The zero position is only a start; the LateUpdate call further down puts the arrow under
      // the button before Show returns.
      ShowFixedArrow(rtArrowLeft.get(), {}, kPulseArrow);
    }
    if (tutorial == TutorialType::TUTORIAL_8_FIRST_HAT_SEEN)
      ShowFixedArrow(rtArrowCenter.get(), {}, kPulseArrow);
  }
  if (tutorial == TutorialType::TUTORIAL_2_SELECT) {
    if (GameController* controller = _targets.controller.get()) {
      // The arrows are made for those on stage at this moment. A turnip that arrives later gets
      // none until the next Show.
      for (CharacterManager* character : controller->ListZevovas()) {
        if (character->IsPet() || character->IsPlayer() || character->Data().died) continue;
        engine::ui::RectTransform& arrow = MakeArrow("hud_tutorial_arrow_down", "arrowTuto2");
        arrow.SetPivot({0.5f, 0.0f});
        Pulse(arrow, kPulseArrow);
        arrownsTuto2.push_back({&arrow, character});
      }
    }
  }
  if (tutorial == TutorialType::TUTORIAL_3_INTERACTION) {
    // One arrow for each entry of actionButtons, paired by index. They are made even when a button
    // is hidden, and LateUpdate switches each on or off with its button.
    for (int k = 0; k < 3; ++k) {
      engine::ui::RectTransform& arrow = MakeArrow("hud_tutorial_arrow_up", "arrowTuto3");
      arrow.SetPivot({0.5f, 1.0f});
      Pulse(arrow, kPulseButtonArrow);
      arrownsTuto3.emplace_back(&arrow);
    }
  }
  // Puts the new arrows on their targets now rather than leaving them at the origin until the next
  // update.
  LateUpdate();

  const float shownY = PlaceBanner(!pictures.empty());
  banner->gameObject().SetActive(true);
  // PlaceBanner has set the width and the x; the y starts at the banner's height, above the
  // screen, and is then tweened to shownY, for instance from 220 to 0.
  banner->SetAnchoredPositionY(banner->sizeDelta().y);
  layer->SetAlpha(0.0f);
  // With no tween manager the banner goes straight to its final place and opacity.
  if (tweens == nullptr) {
    layer->SetAlpha(1.0f);
    banner->SetAnchoredPositionY(shownY);
    return;
  }
  engine::ui::DoFade(*tweens, *layer, 1.0f, kSlide).SetUnscaled();
  engine::ui::DoAnchorPosY(*tweens, *banner, shownY, kSlide).SetEase(engine::Ease::OutExpo).SetUnscaled();
}

void Tutorial::Hide(std::function<void()> onComplete) {
  Main::Log("[Tutorial] - Hide " + std::string(ToString(type)));
  // Set before the slide begins: LateUpdate stops moving arrows, and the completion callback can
  // tell by it whether another tutorial was shown in the meantime.
  type = TutorialType::NONE;
  ClearArrows();
  for (auto* arrow : {rtArrowRight.get(), rtArrowCenter.get(), rtArrowLeft.get()}) {
    if (arrow == nullptr) continue;
    StopPulse(*arrow);
    arrow->gameObject().SetActive(false);
  }
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::ui::RectTransform* banner = rtBanner.get();
  engine::ui::CanvasGroup* layer = canvasGroup.get();
  // Nothing can be animated, so the layer is hidden at once and the callback runs before Hide
  // returns.
  if (banner == nullptr || layer == nullptr || tweens == nullptr) {
    StartHidden();
    if (onComplete) onComplete();
    return;
  }
  tweens->Kill(*banner);
  tweens->Kill(*layer);
  engine::ui::DoFade(*tweens, *layer, 0.0f, kSlide).SetUnscaled();
  // The tutorial may be destroyed before the slide ends, so the callback holds a handle instead of
  // `this`.
  engine::Handle<Tutorial> self(this);
  engine::ui::DoAnchorPosY(*tweens, *banner, banner->sizeDelta().y, kSlide)
      .SetEase(engine::Ease::InExpo)
      .SetUnscaled()
      .OnComplete([self, onComplete = std::move(onComplete)] {
        Tutorial* me = self.get();
        // A tutorial shown meanwhile keeps its banner.
        if (me != nullptr && me->type == TutorialType::NONE) {
          if (engine::ui::RectTransform* b = me->rtBanner.get()) b->gameObject().SetActive(false);
        }
        // Outside the check above, so the caller is told even if the tutorial is gone or another
        // one has taken the banner.
        if (onComplete) onComplete();
      });
}

// Destroys the last showing's pictures, makes one for each control of this tutorial and device,
// then fits the well around them. With no controls the well is switched off.
void Tutorial::SetPictures(TutorialType tutorial, ControlType control) {
  for (const auto& picture : pictures) {
    if (picture) engine().Destroy(picture->gameObject());
  }
  pictures.clear();
  engine::GameObject* row = imgIcon.get();
  if (row == nullptr) return;
  const Main* m = _targets.main.get();
  for (Controls c : PictureControls(tutorial, control)) {
    const engine::Sprite* sprite = m != nullptr ? m->GetControlImages(control, c) : nullptr;
    engine::ui::Image& image = hud::AddImage(*row, ControlPictures::SpriteName(control, c),
                                             {kPictureHeight, kPictureHeight}, {0.0f, 0.0f}, "", 0xFFFFFF);
    if (sprite != nullptr) {
      // A shared pointer with an empty owner: it points at the sprite without keeping it alive, so
      // the sprite must outlive the image that shows it.
      image.SetSprite(std::shared_ptr<const engine::Sprite>(std::shared_ptr<const engine::Sprite>{}, sprite));
      image.SetNativeSize();
    } else {
      // A control without a sprite keeps a transparent square of 64, which still takes its place
      // in the row and makes the list non-empty.
      image.SetColor(engine::Color::FromRgb(0xFFFFFF, 0.0f));
    }
    pictures.emplace_back(&image);
  }
  // The pictures side by side, centred in their well, each at its natural size.
  float total = 0.0f;
  for (const auto& picture : pictures)
    total += engine::ui::EnsureRectTransform(picture->gameObject()).sizeDelta().x;
  // There is one gap fewer than pictures. The empty case is handled apart because size() is
  // unsigned and 0 - 1 would wrap to a huge number.
  total += kPictureGap * static_cast<float>(pictures.empty() ? 0 : pictures.size() - 1);
  // Starts at the row's left end and steps right. Two pictures 64 wide give a total of 64 + 8 + 64
  // = 136, so x starts at -68 and the centres fall at -36 and 36.
  float x = -total / 2;
  for (const auto& picture : pictures) {
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(picture->gameObject());
    rect.SetAnchoredPosition({x + rect.sizeDelta().x / 2, 0.0f});
    x += rect.sizeDelta().x + kPictureGap;
  }
  // The well grows with its pictures but never goes under 120: a total of 136 needs 136 + 28 =
  // 164, while a single picture of 64 would need 92 and gets 120.
  const float well = std::max(kPictureWell, total + 2 * kWellPadding);
  engine::ui::RectTransform& rowRect = engine::ui::EnsureRectTransform(*row);
  rowRect.SetSizeDelta({well, kWellHeight});
  // Half the width plus the margin keeps the well's left edge 34 inside the banner, however wide
  // the well is.
  rowRect.SetAnchoredPosition({well / 2 + kTextMargin, -4.0f});
  row->SetActive(!pictures.empty());
}

// The banner keeps to the room between the needs panels and the right edge's buttons and counters;
// on a screen too narrow for that it comes down under the panels.
float Tutorial::PlaceBanner(bool withPicture) {
  engine::ui::RectTransform* banner = rtBanner.get();
  engine::ui::RectTransform* layer = banner != nullptr ? banner->parentRect() : nullptr;
  if (banner == nullptr || layer == nullptr) return 0.0f;
  const float canvasWidth = layer->rect().width;
  const hud::TopColumn column =
      hud::FreeTopColumn(canvasWidth, kRightReserve, kBannerMinWidth, kBannerMaxWidth);
  // When no column is free, the banner takes the canvas less a gap of 20 on each side, up to 900:
  // a canvas 800 wide gives 760.
  const float width = column.fits ? column.width : std::min(kBannerMaxWidth, canvasWidth - 2 * kBannerGap);
  banner->SetSizeDelta({width, kBannerHeight});
  banner->SetAnchoredPositionX(column.fits ? column.centerX : 0.0f);
  if (engine::ui::Image* back = imgBack.get())
    hud::SetArt(*back, withPicture ? "hud_tutorial_banner_icon" : "hud_tutorial_banner", 0xFFF8E7);
  const float well = withPicture && imgIcon ? engine::ui::EnsureRectTransform(*imgIcon).sizeDelta().x : 0.0f;
  if (engine::ui::Text* title = txtTitle.get()) {
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(title->gameObject());
    // The text gets what the well leaves, with a margin on both sides, and moves right by half of
    // the space used. For a banner of 900 and a well of 120, used is 154, the text is 900 - 154 -
    // 68 = 678 wide and its centre is at 77. Without a picture it is 832 wide and centred.
    const float used = well > 0.0f ? well + kTextMargin : 0.0f;
    const float textWidth = width - used - 2 * kTextMargin;
    rect.SetSizeDelta({textWidth, kBannerHeight - 60.0f});
    rect.SetAnchoredPosition({used / 2, -4.0f});
  }
  // A negative y lowers the banner from the top edge, here to a gap below the needs panels.
  return column.fits ? 0.0f : -(hud::kNeedsPanelsBottom + kBannerGap);
}

// The caller sets the pivot, starts the pulse and stores the arrow in one of the two lists;
// ClearArrows destroys only what is in them.
engine::ui::RectTransform& Tutorial::MakeArrow(std::string_view art, const std::string& name) {
  engine::ui::Image& image = hud::AddImage(gameObject(), name, kArrowSize, {0.0f, 0.0f}, art, 0xF2C14E);
  return engine::ui::EnsureRectTransform(image.gameObject());
}

void Tutorial::Pulse(engine::ui::RectTransform& arrow, float factor) {
  hud::ScaleTo(arrow.gameObject(), factor, kPulse)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUnscaled();
}

// Kills by game object because that is what Pulse gives the tween, then resets the scale, which
// may have been stopped halfway.
void Tutorial::StopPulse(engine::ui::RectTransform& arrow) {
  if (engine::TweenManager* tweens = engine::Tweens(engine())) tweens->Kill(arrow.gameObject());
  arrow.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void Tutorial::ShowFixedArrow(engine::ui::RectTransform* arrow, engine::Vec2 at, float factor) {
  if (arrow == nullptr) return;
  arrow->gameObject().SetActive(true);
  arrow->transform().SetAsLastSibling();
  arrow->SetAnchoredPosition(at);
  Pulse(*arrow, factor);
}

// Removes the arrows made for tutorials 2 and 3, skipping those already destroyed. The three fixed
// arrows are not touched, as they are reused.
void Tutorial::ClearArrows() {
  for (auto& [arrow, turnip] : arrownsTuto2) {
    if (engine::ui::RectTransform* a = arrow.get()) {
      StopPulse(*a);
      engine().Destroy(a->gameObject());
    }
  }
  for (auto& arrow : arrownsTuto3) {
    if (engine::ui::RectTransform* a = arrow.get()) {
      StopPulse(*a);
      engine().Destroy(a->gameObject());
    }
  }
  arrownsTuto2.clear();
  arrownsTuto3.clear();
}

// The centre of the target's rectangle in the layer's own coordinates, so targets under other
// parents can be pointed at.
engine::Vec2 Tutorial::LocalOf(const engine::ui::RectTransform& target) const {
  const engine::Rect r = target.worldRect();
  const engine::ui::RectTransform& layer = engine::ui::EnsureRectTransform(gameObject());
  return engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      layer, {r.x + r.width / 2, r.y + r.height / 2});
}

engine::Vec2 Tutorial::OverHead(const CharacterManager& character) const {
  const engine::ui::RectTransform& layer = engine::ui::EnsureRectTransform(gameObject());
  engine::Vec2 at = hud::WorldToLocal(layer, hud::HeadOf(character));
  at.y += kAboveHead;
  return at;
}

// Follows the targets after the frame's ordinary updates. Tutorials without a case here have no
// arrow that needs to move.
void Tutorial::LateUpdate() {
  switch (type) {
    case TutorialType::TUTORIAL_2_SELECT:
      for (auto& [arrow, turnip] : arrownsTuto2) {
        engine::ui::RectTransform* a = arrow.get();
        if (a == nullptr) continue;
        const CharacterManager* who = turnip.get();
        // The arrow of a turnip that has died or gone is only hidden; the object stays in the list
        // until ClearArrows.
        a->gameObject().SetActive(who != nullptr && !who->Data().died);
        if (who != nullptr) a->SetAnchoredPosition(OverHead(*who));
      }
      break;
    case TutorialType::TUTORIAL_3_INTERACTION:
      for (std::size_t k = 0; k < arrownsTuto3.size() && k < _targets.actionButtons.size(); ++k) {
        engine::ui::RectTransform* a = arrownsTuto3[k].get();
        if (a == nullptr) continue;
        const auto& button = _targets.actionButtons[k];
        // The buttons can appear and vanish while the tutorial is up, so this is decided anew on
        // each pass.
        a->gameObject().SetActive(Alive(button));
        if (!Alive(button)) continue;
        // Under the button's chance bar, pointing up at it.
        engine::Vec2 at = LocalOf(*button);
        // Measured from the button's centre: for a height of 100 the arrow's top edge is 50 + 6 +
        // 40 = 96 below it, the 40 leaving room for the bar.
        at.y -= button->rect().height / 2 + kUnderButton + 40.0f;
        a->SetAnchoredPosition(at);
      }
      break;
    case TutorialType::TUTORIAL_5_NEW_HAT:
      // Show switches this arrow on only for keyboard and phone, so the active check leaves it
      // alone on a gamepad.
      if (engine::ui::RectTransform* arrow = rtArrowLeft.get();
          arrow != nullptr && arrow->gameObject().activeSelf() && _targets.hatsButton) {
        engine::Vec2 at = LocalOf(*_targets.hatsButton);
        at.y -= _targets.hatsButton->rect().height / 2 + kUnderButton;
        arrow->SetAnchoredPosition(at);
      }
      break;
    case TutorialType::TUTORIAL_8_FIRST_HAT_SEEN:
      if (engine::ui::RectTransform* arrow = rtArrowCenter.get()) {
        // Show or hide is decided here on each pass, so the arrow goes as soon as the hat wearer
        // dies or leaves.
        const CharacterManager* who = zevovaManagerTutorialFirstHatSeen.get();
        const bool shown = who != nullptr && !who->Data().died;
        arrow->gameObject().SetActive(shown);
        if (shown) arrow->SetAnchoredPosition(OverHead(*who));
      }
      break;
    default:
      break;
  }
}

}  // namespace sprigel
