/*
 * Shows a count with a label and briefly displays how much it changed. Build creates the line at
 * 0, and Set then either writes a number directly or runs a sequence: the change fades in, the
 * number switches, the change stays a while and fades out. `_value` holds the latest target, which
 * can be ahead of the number on screen during the first fade.
 */
#include "screens/game_menu/line_relations_counter.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/hud_parts.hpp"

namespace sprigel {

namespace {
constexpr std::uint32_t kInk = 0x3B2A1E;
}

// Build doesn't call this, so the name label has no text until the owner does.
void LineRelationsCounter::ResetTexts() {
  const std::string rung(isPet ? ToString(relationshipTypePet) : ToString(relationshipType));
  if (txtName) txtName->SetText(Textos::getText("txtRol" + rung + "Counter"));
}

void LineRelationsCounter::Set(int value, bool isInitial) {
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::ui::CanvasGroup* group = cgChange.get();
  if (group != nullptr) {
    // Stops the previous sequence and clears its label, so that an old fade can't run against the
    // new one.
    if (tweens != nullptr) tweens->Kill(*group);
    group->SetAlpha(0.0f);
  }
  // An unchanged value is written too: if the fade stopped above hadn't yet switched the number,
  // this brings the label up to date.
  if (isInitial || value == _value || group == nullptr || tweens == nullptr) {
    _value = value;
    if (txtNumber) txtNumber->SetText(std::to_string(value));
    return;
  }
  const int difference = value - _value;
  // Stored at once rather than when the number switches, so a second Set during the fade measures
  // its difference from the newest value.
  _value = value;
  if (engine::ui::Text* change = txtChange.get()) {
    // Going from 3 to 5 shows "+2" in colorOk; from 5 to 4 it shows "-1" in colorKo, the minus
    // coming from to_string.
    change->SetText(difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference));
    change->SetColor(engine::Color::FromRgb(difference > 0 ? colorOk : colorKo));
  }
  engine::Handle<LineRelationsCounter> self(this);
  // The number switches once the change is fully visible, after 0.35 seconds. The fade-out then
  // waits 5 seconds. The handle covers a line destroyed in between.
  engine::ui::DoFade(*tweens, *group, 1.0f, kFade).SetUnscaled().OnComplete([self, value] {
    LineRelationsCounter* me = self.get();
    if (me == nullptr) return;
    if (me->txtNumber) me->txtNumber->SetText(std::to_string(value));
    if (engine::TweenManager* t = engine::Tweens(me->engine()); t != nullptr && me->cgChange)
      engine::ui::DoFade(*t, *me->cgChange, 0.0f, kFade).SetDelay(kChangeShown).SetUnscaled();
  });
}

LineRelationsCounter& LineRelationsCounter::Build(engine::GameObject& parent, float y, bool isPet,
                                                  RelationshipType type, RelationshipTypePet rung) {
  const std::string name = isPet ? "linePet" : "line" + std::string(ToString(type));
  engine::GameObject& root = hud::AddRect(parent, name, {380.0f, 40.0f}, {0.0f, y});
  LineRelationsCounter& line = root.AddComponent<LineRelationsCounter>();
  line.isPet = isPet;
  line.relationshipType = type;
  line.relationshipTypePet = rung;
  line.txtName = &hud::AddText(root, "txtName", {260.0f, 36.0f}, {-50.0f, 0.0f}, 24, kInk);
  line.txtName->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  line.txtNumber = &hud::AddText(root, "txtNumber", {60.0f, 36.0f}, {110.0f, 0.0f}, 28, kInk);
  // The group stays active and is hidden by alpha alone, because Set fades the alpha and never
  // activates the object.
  engine::ui::CanvasGroup& change = hud::AddGroup(root, "cgChange", {60.0f, 36.0f}, {165.0f, 0.0f}, true);
  change.SetAlpha(0.0f);
  line.cgChange = &change;
  line.txtChange = &hud::AddText(change.gameObject(), "txtChange", {60.0f, 36.0f}, {0.0f, 0.0f}, 24, colorOk);
  line.Set(0, true);
  return line;
}

}  // namespace sprigel
