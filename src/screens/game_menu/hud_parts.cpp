/*
 * Builds and drives the HUD's basic pieces. AddRect makes the child object on which AddGroup,
 * AddImage and AddText each put one component, and SetArt chooses between a drawing and a flat
 * colour. HeadOf gives a world point that WorldToLocal turns into a position on the canvas. The
 * fades share the engine's tween manager: FadeIn and FadeOutAndHide prepare or clean up the
 * object's active state and leave the alpha to Fade. Without a manager, fades and scales jump to
 * their end value, so callers need no separate path.
 */
#include "screens/game_menu/hud_parts.hpp"

#include "data/character_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_world.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "simulation/stage/character_manager.hpp"

#include <algorithm>
#include <utility>

namespace sprigel::hud {

namespace {
// Heights of a grown character's head above its feet, in world units; the young are smaller.
constexpr float kTurnipHead = 1.75f;
// HeadOf multiplies these by the age factor, so both describe a character of 18 or more.
constexpr float kPetHead = 1.0f;
// The share of the full height at age 0; HeadOf grows it in a straight line to 1 at 18.
constexpr float kBabyShare = 0.6f;
}  // namespace

// Both anchors are the same point, so the size delta is the real size and the rectangle doesn't
// stretch with its parent. The pivot is the centre whatever the anchor, so `position` runs from
// the anchor to the rectangle's middle.
engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, engine::Vec2 anchor) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return go;
}

engine::ui::CanvasGroup& AddGroup(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                  engine::Vec2 position, bool active, engine::Vec2 anchor) {
  engine::GameObject& go = AddRect(parent, name, size, position, anchor);
  engine::ui::CanvasGroup& group = go.AddComponent<engine::ui::CanvasGroup>();
  // Alpha and active state start out in agreement: an inactive group is also transparent, which is
  // where FadeIn begins for a hidden object.
  group.SetAlpha(active ? 1.0f : 0.0f);
  go.SetActive(active);
  return group;
}

// A missing library, an empty name and an unknown name all give null, which SetArt takes as the
// sign to use the plain fill.
std::shared_ptr<const engine::Sprite> Art(engine::EngineContext& engine, std::string_view name) {
  auto* library = engine.service<engine::SpriteLibrary>();
  if (library == nullptr || name.empty() || !library->Has(name)) return nullptr;
  return library->GetSprite(name);
}

void SetArt(engine::ui::Image& image, std::string_view name, std::uint32_t rgb) {
  std::shared_ptr<const engine::Sprite> sprite = Art(image.engine(), name);
  // White leaves the drawing's own colours untouched. The colour has to be chosen before the next
  // line, because the move empties `sprite` and the null test would then fail for every drawing.
  image.SetColor(sprite != nullptr ? engine::Color::White() : engine::Color::FromRgb(rgb));
  image.SetSprite(std::move(sprite));
}

engine::ui::Image& AddImage(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, std::string_view art, std::uint32_t rgb,
                            engine::Vec2 anchor) {
  engine::GameObject& go = AddRect(parent, name, size, position, anchor);
  engine::ui::Image& image = go.AddComponent<engine::ui::Image>();
  image.SetPreserveAspect(false);
  // Images and texts built here let pointer hits through; a caller that wants one to be clickable
  // has to turn this on itself.
  image.SetRaycastTarget(false);
  SetArt(image, art, rgb);
  return image;
}

engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 position, int fontSize, std::uint32_t rgb, engine::Vec2 anchor) {
  engine::GameObject& go = AddRect(parent, name, size, position, anchor);
  engine::ui::Text& text = go.AddComponent<engine::ui::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.SetColor(engine::Color::FromRgb(rgb));
  text.SetRaycastTarget(false);
  return text;
}

// The result is in world space; pass it through WorldToLocal to place something on a canvas.
engine::Vec3 HeadOf(const CharacterManager& character) {
  // The drawn head when the character has a look; else an estimate from its age.
  if (character.Look() != nullptr) {
    const engine::Vec2 head = character.PositionHead();
    return {head.x, head.y, 0.0f};
  }
  const CharacterData& data = character.Data();
  // For example, a turnip of 9 gets 0.6 + 0.4 * 9 / 18 = 0.8, so its head is taken to be 1.75 *
  // 0.8 = 1.4 units above its position.
  const float grown = data.ageYears >= 18 ? 1.0f : kBabyShare + (1.0f - kBabyShare) * data.ageYears / 18.0f;
  const float height = (character.IsPet() ? kPetHead : kTurnipHead) * grown;
  engine::Vec3 at = character.transform().position();
  at.y += height;
  return at;
}

// Goes through screen space: the main camera projects the world point, then the screen point is
// expressed in the rectangle's own coordinates. The answer holds for the current camera only, so
// it must be asked again when the camera or the character moves.
engine::Vec2 WorldToLocal(const engine::ui::RectTransform& rect, engine::Vec3 world) {
  const engine::Camera* camera = rect.engine().renderWorld().mainCamera();
  const engine::Vec2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, world);
  return engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen);
}

// With a canvas of 1920 and a reserve of 400, the right limit is 1520: at most 700 units are free,
// and the centre is (820 + 1520) / 2 - 960 = 210 to the right of the middle. When `maxWidth` cuts
// the width, the column stays centred in the free room.
TopColumn FreeTopColumn(float canvasWidth, float rightReserve, float minWidth, float maxWidth) {
  // The other's needs panel ends 800 units from the left edge.
  constexpr float kLeftPanelsEnd = 820.0f;
  const float right = canvasWidth - rightReserve;
  TopColumn column;
  column.width = std::min(maxWidth, right - kLeftPanelsEnd);
  // On a narrow canvas the width can even be negative, so check `fits` before using the other two
  // values.
  column.fits = column.width >= minWidth;
  column.centerX = (kLeftPanelsEnd + right) / 2 - canvasWidth / 2;
  return column;
}

// With no manager or no duration, `then` runs before this returns, so a caller must have its own
// state ready before the call.
void Fade(engine::ui::CanvasGroup& group, float to, float seconds, std::function<void()> then) {
  engine::TweenManager* tweens = engine::Tweens(group.engine());
  if (tweens == nullptr || seconds <= 0.0f) {
    // A fade still running would overwrite the alpha set on the next line, so it is stopped here
    // too.
    tweens != nullptr ? void(tweens->Kill(group)) : void();
    group.SetAlpha(to);
    if (then) then();
    return;
  }
  tweens->Kill(group);
  engine::ui::DoFade(*tweens, group, to, seconds).SetUnscaled().OnComplete(std::move(then));
}

engine::TweenHandle ScaleTo(engine::GameObject& object, float to, float seconds) {
  engine::TweenManager* tweens = engine::Tweens(object.engine());
  if (tweens == nullptr) {
    object.transform().SetLocalScale({to, to, 1.0f});
    return {};
  }
  // The tween outlives this call, so its getter and setter hold a handle rather than a reference;
  // once the object is gone they read a scale of 1 and write nothing.
  engine::Handle<engine::GameObject> target(&object);
  auto get = [target] {
    engine::GameObject* o = target.get();
    return o != nullptr ? o->transform().localScale() : engine::Vec3{1.0f, 1.0f, 1.0f};
  };
  auto set = [target](engine::Vec3 v) {
    if (engine::GameObject* o = target.get()) o->transform().SetLocalScale(v);
  };
  return tweens->To(get, set, {to, to, 1.0f}, seconds).SetLink(object);
}

// Only an inactive object is reset to transparent. A group caught halfway through a fade, say at
// 0.4, goes on from 0.4 without a flash.
void FadeIn(engine::ui::CanvasGroup& group, float seconds) {
  if (!group.gameObject().activeSelf()) {
    group.gameObject().SetActive(true);
    group.SetAlpha(0.0f);
  }
  Fade(group, 1.0f, seconds);
}

void FadeOutAndHide(engine::ui::CanvasGroup& group, float seconds, std::function<void()> then) {
  engine::Handle<engine::GameObject> object(&group.gameObject());
  Fade(group, 0.0f, seconds, [object, then = std::move(then)] {
    // The object is hidden before `then` runs, so `then` may show it again. If the object has died
    // meanwhile, `then` is still called.
    if (engine::GameObject* o = object.get()) o->SetActive(false);
    if (then) then();
  });
}

}  // namespace sprigel::hud
