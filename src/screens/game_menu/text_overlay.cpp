/*
 * Creates a label under the HUD parent, fades it in, keeps it above one character and destroys its
 * own object at the end. Create builds the faded-out group and its label, then Init starts the
 * fade and schedules the closing one. Until then LateUpdate moves the group each frame, or
 * destroys it early if the character is gone.
 */
#include "screens/game_menu/text_overlay.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "simulation/stage/character_manager.hpp"

namespace sprigel {

void TextOverlay::Init(const std::string& text, CharacterManager* characterManager) {
  _characterManager = characterManager;
  _active = true;
  if (auto* label = gameObject().GetComponentInChildren<engine::ui::Text>(true)) label->SetText(text);
  auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
  if (group == nullptr) return;
  group->SetAlpha(0.0f);
  hud::Fade(*group, 1.0f, kFade);
  // Both delayed callbacks go through a handle, because LateUpdate can destroy the overlay before
  // the time is up.
  engine::Handle<TextOverlay> self(this);
  engine().scheduler().Invoke(
      kShown,
      [self] {
        TextOverlay* me = self.get();
        auto* g = me == nullptr ? nullptr : me->gameObject().GetComponent<engine::ui::CanvasGroup>();
        if (g == nullptr) return;
        hud::Fade(*g, 0.0f, kFade, [self] {
          if (TextOverlay* m = self.get()) m->engine().Destroy(m->gameObject());
        });
      },
      engine::TimeMode::Scaled, self);
  // Places the text now, so that it does not wait at the parent's origin for the next update.
  LateUpdate();
}

void TextOverlay::LateUpdate() {
  if (!_active) return;
  CharacterManager* c = _characterManager.get();
  if (c == nullptr) {
    // Cleared first so that a further update does not ask for the destruction again.
    _active = false;
    engine().Destroy(gameObject());
    return;
  }
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(gameObject());
  engine::ui::RectTransform* parent = rect.parentRect();
  if (parent == nullptr) return;
  engine::Vec2 at = hud::WorldToLocal(*parent, hud::HeadOf(*c));
  at.y += kAbove;
  rect.SetAnchoredPosition(at);
}

TextOverlay& TextOverlay::Create(engine::GameObject& parent, const std::string& text,
                                 CharacterManager* character) {
  engine::ui::CanvasGroup& group = hud::AddGroup(parent, "TextOverlay", {200.0f, 60.0f}, {0.0f, 0.0f}, true);
  hud::AddText(group.gameObject(), "txt", {200.0f, 60.0f}, {0.0f, 0.0f}, 44, 0xFFFFFF);
  TextOverlay& overlay = group.gameObject().AddComponent<TextOverlay>();
  overlay.Init(text, character);
  return overlay;
}

}  // namespace sprigel
