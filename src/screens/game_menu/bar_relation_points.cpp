/*
 * Shows a character's relationship progress as a row of points, in two ways. Reset ties the bar to
 * a character, paints the points from that character's progress and keeps in _indexToChange the
 * one point about to change; Animate then recolours that point, plays a sound and flashes the
 * change label, so it needs a Reset before it. SetPercentageBar instead paints the points from a
 * fraction. LateUpdate keeps the bar over the character's head, and since the character is held by
 * handle, its methods check that it still exists.
 */
#include "screens/game_menu/bar_relation_points.hpp"

#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/hud_texts.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"

#include <cmath>
#include <utility>

namespace sprigel {

namespace {
constexpr std::uint32_t kInk = 0x3B2A1E;
constexpr float kPointSize = 34.0f;
constexpr float kPointGap = 40.0f;
constexpr float kAbovePet = 200.0f;
constexpr float kAboveTurnip = 60.0f;
constexpr float kAboveDocked = 278.0f;
constexpr float kChangeFade = 0.25f;

// "?" is passed through as it stands rather than looked up, and an empty key gives an empty label.
std::string TextOrEmpty(std::string_view key) {
  return key.empty() ? std::string() : key == "?" ? std::string("?") : Textos::getText(key);
}

// The rungs below and above the character's relationship; false for the family, which keeps them.
bool SideKeys(BarRelationPointsType type, const CharacterData& c, const ZevovaData* player, std::string& left,
              std::string& right) {
  // Cleared first, so a side that the cases below leave unset ends up blank.
  left.clear();
  right.clear();
  if (type == BarRelationPointsType::Romance) {
    right = "txtRolRomantic";
    return true;
  }
  if (type == BarRelationPointsType::Pet) {
    right = "txtRolPetPet";
    return true;
  }
  if (hud::IsPet(c)) {
    switch (hud::PetRung(c)) {
      case RelationshipTypePet::Strangers:
        right = "txtRolPetKnown";
        break;
      case RelationshipTypePet::Known:
        left = "txtRolPetStrangers";
        break;
      case RelationshipTypePet::Pet:
        left = "?";
        break;
    }
    return true;
  }
  // The cast relies on pets having returned above. Returning true with both keys empty blanks the
  // two labels.
  if (static_cast<const ZevovaData&>(c).isRockPaperScissors) return true;
  switch (hud::TurnipRelation(c)) {
    case RelationshipType::Enemies:
      right = "txtRolKnown";
      return true;
    case RelationshipType::Strangers:
      left = "txtRolEnemies";
      right = "txtRolKnown";
      return true;
    case RelationshipType::Known:
      left = "txtRolEnemies";
      right = "txtRolFriends";
      return true;
    case RelationshipType::Friends:
      left = "txtRolKnown";
      right = "txtRolBestFriends";
      return true;
    case RelationshipType::BestFriends:
      left = "txtRolFriends";
      return true;
    case RelationshipType::Romantic:
      left = "?";
      right = "txtRolPartner";
      return true;
    case RelationshipType::Partner:
      left = "?";
      // One of the two being 50 or younger is enough: ages 50 and 70 offer the label, 51 and 70
      // leave it blank. Without a player only the character's age counts.
      if (c.ageYears <= 50 || (player != nullptr && player->ageYears <= 50)) right = "txtProcreate";
      return true;
    default:
      return false;
  }
}
}  // namespace

// Stops a running colour tween before painting; otherwise the endless blink started by Reset would
// overwrite the new colour. `index` must lie in 0 to kPoints - 1, as it is not checked.
void BarRelationPoints::SetPoint(int index, std::uint32_t rgb) {
  if (engine::ui::Image* image = points[static_cast<std::size_t>(index)].get()) {
    if (engine::TweenManager* tweens = engine::Tweens(engine())) tweens->Kill(*image);
    image->SetColor(engine::Color::FromRgb(rgb));
  }
}

void BarRelationPoints::PlaySound(bool up) {
  CharacterManager* c = _zevovaManager.get();
  if (c == nullptr) return;
  c->Controller().Sound().PlaySoundFx(up ? SoundFx::RelacionPlus : SoundFx::RelacionMinus, c->Voice());
}

// The progress read here is the value after the change. With a progress of 3, Increment lights
// points 0 and 1 and marks point 2, still unlit, for Animate to light; Decrement lights 0 to 3 and
// marks 3 for Animate to put out; AboutTime lights 0 and 1 and blinks 2. An Increment at 0 or a
// Decrement at 5 marks nothing. Romance and Pet start with an unlit row.
void BarRelationPoints::Reset(BarRelationPointsType type, CharacterManager* zevovaManager, int pointsChange) {
  _zevovaManager = zevovaManager;
  _type = type;
  _indexToChange = -1;
  if (cgText) cgText->SetAlpha(0.0f);
  const int b = zevovaManager != nullptr ? zevovaManager->Data().relationProgressBar : 0;
  for (int k = 0; k < kPoints; ++k) {
    std::uint32_t rgb = colorKo;
    if (type != BarRelationPointsType::Romance && type != BarRelationPointsType::Pet) {
      if (k < b - 1) {
        rgb = colorOk;
      } else if (k == b - 1) {
        if (type == BarRelationPointsType::Increment) {
          _indexToChange = k;
        } else if (type == BarRelationPointsType::AboutTime) {
          rgb = colorTime;
          _indexToChange = k;
        } else {
          rgb = colorOk;
        }
      } else if (k == b && type == BarRelationPointsType::Decrement) {
        rgb = colorOk;
        _indexToChange = k;
      }
    }
    SetPoint(k, rgb);
  }
  if (zevovaManager != nullptr) {
    if (engine::ui::Text* title = txtTitle.get()) {
      title->SetText(Textos::getText(hud::RelationKey(zevovaManager->Data())));
      title->gameObject().SetActive(!_positionInInterface);
    }
  }
  engine::TweenManager* tweens = engine::Tweens(engine());
  switch (type) {
    case BarRelationPointsType::AboutTime:
      // The blink loops without end and is not linked to the bar, so it lasts until SetPoint
      // repaints the point or OnDestroy kills it.
      if (_indexToChange >= 0 && tweens != nullptr) {
        if (engine::ui::Image* point = points[static_cast<std::size_t>(_indexToChange)].get()) {
          engine::ui::DoColor(*tweens, *point, engine::Color::FromRgb(colorKo), kPointSeconds)
              .SetDelay(kPointSeconds)
              .SetLoops(-1, engine::LoopType::Yoyo);
        }
      }
      break;
    case BarRelationPointsType::Increment:
    case BarRelationPointsType::Decrement:
      if (engine::ui::Text* change = txtChange.get()) {
        const bool up = type == BarRelationPointsType::Increment;
        // A negative number brings its own minus sign, so only the increment needs one added: 2
        // gives "+2", -2 gives "-2".
        change->SetText(up ? "+" + std::to_string(pointsChange) : std::to_string(pointsChange));
        change->SetColor(engine::Color::FromRgb(up ? colorOk : colorKo));
      }
      break;
    case BarRelationPointsType::InterfaceInteraction:
      // Hides the title again, since the code above shows it when the bar is not marked as docked.
      if (txtTitle) txtTitle->gameObject().SetActive(false);
      ResetTexts();
      break;
    case BarRelationPointsType::Romance:
    case BarRelationPointsType::Pet:
      ResetTexts();
      break;
  }
}

// Plays the change chosen by the last Reset. When there is nothing to animate, `onComplete` runs
// at once, so a caller waiting for it can go on.
void BarRelationPoints::Animate(std::function<void()> onComplete) {
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (_type == BarRelationPointsType::AboutTime || _indexToChange < 0 || tweens == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  const bool up = _type != BarRelationPointsType::Decrement;
  const std::uint32_t to = up ? colorOk : colorKo;
  if (engine::ui::Image* point = points[static_cast<std::size_t>(_indexToChange)].get()) {
    engine::ui::DoColor(*tweens, *point, engine::Color::FromRgb(to), kPointSeconds).SetLink(*this);
  }
  PlaySound(up);
  engine::ui::CanvasGroup* group = cgText.get();
  if (group == nullptr) {
    // Without the label group the callback still waits as long as the full flash would take: 0.25
    // in, 1.0 shown and 0.25 out, 1.5 seconds in all.
    tweens->DelayedCall(kChangeFade * 2 + kChangeShown, std::move(onComplete));
    return;
  }
  // The bar may be gone when the fade-in ends, so the callback holds a handle instead of `this`
  // and, if the bar or its label no longer exists, completes without fading out.
  engine::Handle<BarRelationPoints> self(this);
  engine::ui::DoFade(*tweens, *group, 1.0f, kChangeFade)
      .SetLink(*this)
      .OnComplete([self, onComplete = std::move(onComplete)]() mutable {
        BarRelationPoints* me = self.get();
        engine::TweenManager* t = me == nullptr ? nullptr : engine::Tweens(me->engine());
        if (t == nullptr || !me->cgText) {
          if (onComplete) onComplete();
          return;
        }
        engine::ui::DoFade(*t, *me->cgText, 0.0f, kChangeFade)
            .SetDelay(kChangeShown)
            .OnComplete(std::move(onComplete));
      });
}

// Rounds down to whole points: 0.5 * 5 = 2.5 lights two. The sound plays only when the count rises
// above that of the previous call, so calling this every frame does not repeat it, and a call with
// a lower fraction arms it again.
void BarRelationPoints::SetPercentageBar(float percentage) {
  const int n = static_cast<int>(std::floor(percentage * kPoints));
  for (int k = 0; k < kPoints; ++k) SetPoint(k, k < n ? colorOk : colorKo);
  if (n > _lastPercentage) PlaySound(true);
  _lastPercentage = n;
}

void BarRelationPoints::EnableTexts() {
  _textsEnabled = true;
  if (txtLeft) txtLeft->gameObject().SetActive(true);
  if (txtRight) txtRight->gameObject().SetActive(true);
}

void BarRelationPoints::DisableTexts() {
  _textsEnabled = false;
  if (txtLeft) txtLeft->gameObject().SetActive(false);
  if (txtRight) txtRight->gameObject().SetActive(false);
}

// Uses the type and character from the last Reset. When SideKeys returns false, both labels keep
// the text they had. Visibility is left to EnableTexts and DisableTexts.
void BarRelationPoints::ResetTexts() {
  CharacterManager* c = _zevovaManager.get();
  if (c == nullptr) return;
  const GameController& controller = c->Controller();
  const ZevovaData* player = controller.Life().zevovaData.get();
  std::string left;
  std::string right;
  if (!SideKeys(_type, c->Data(), player, left, right)) return;
  if (txtLeft) txtLeft->SetText(TextOrEmpty(left));
  if (txtRight) txtRight->SetText(TextOrEmpty(right));
}

void BarRelationPoints::SetPositionInInterface(bool positionInInterface) {
  _positionInInterface = positionInInterface;
  if (positionInInterface && txtTitle) txtTitle->SetText("");
}

// In the interaction panel the bar stays where it was placed. Elsewhere the head's position is
// converted into the parent's coordinates and raised: 60 for a turnip, 60 + 278 = 338 when docked,
// and 200 in place of 60 for a pet.
void BarRelationPoints::UpdatePosition() {
  if (_type == BarRelationPointsType::InterfaceInteraction) return;
  CharacterManager* c = _zevovaManager.get();
  engine::ui::RectTransform* parent = engine::ui::EnsureRectTransform(gameObject()).parentRect();
  if (c == nullptr || parent == nullptr) return;
  engine::Vec2 at = hud::WorldToLocal(*parent, hud::HeadOf(*c));
  at.y += (c->IsPet() ? kAbovePet : kAboveTurnip) + (_positionInInterface ? kAboveDocked : 0.0f);
  engine::ui::EnsureRectTransform(gameObject()).SetAnchoredPosition(at);
}

// Killing by the bar alone is not enough: the blink and the label's fade-out are not linked to it,
// so the points and the label group are cleared one by one.
void BarRelationPoints::OnDestroy() {
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr) return;
  tweens->Kill(*this);
  for (auto& point : points) {
    if (point) tweens->Kill(*point);
  }
  if (cgText) tweens->Kill(*cgText);
}

BarRelationPoints& BarRelationPoints::Build(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& root = hud::AddRect(parent, name, {360.0f, 110.0f}, {0.0f, 0.0f});
  BarRelationPoints& bar = root.AddComponent<BarRelationPoints>();
  hud::AddImage(root, "imgBack", {kPointGap * kPoints + 16.0f, kPointSize + 16.0f}, {0.0f, 0.0f},
                "hud_bar_points_back", 0xFFF8E7);
  for (int k = 0; k < kPoints; ++k) {
    // Index 2 is the middle of five points, which gives x = -80, -40, 0, 40 and 80. Another
    // kPoints would need another middle here to stay centred.
    const float x = (static_cast<float>(k) - 2.0f) * kPointGap;
    bar.points[static_cast<std::size_t>(k)] = &hud::AddImage(
        root, "point" + std::to_string(k), {kPointSize, kPointSize}, {x, 0.0f}, "hud_point", colorKo);
  }
  bar.txtTitle = &hud::AddText(root, "txtTitle", {360.0f, 30.0f}, {0.0f, 38.0f}, 24, kInk);
  bar.txtLeft = &hud::AddText(root, "txtLeft", {150.0f, 26.0f}, {-90.0f, -36.0f}, 18, kInk);
  bar.txtRight = &hud::AddText(root, "txtRight", {150.0f, 26.0f}, {90.0f, -36.0f}, 18, kInk);
  engine::ui::CanvasGroup& change = hud::AddGroup(root, "cgText", {80.0f, 40.0f}, {130.0f, 0.0f}, true);
  // The change label stays transparent until Animate fades it in.
  change.SetAlpha(0.0f);
  bar.cgText = &change;
  bar.txtChange = &hud::AddText(change.gameObject(), "txtChange", {80.0f, 40.0f}, {0.0f, 0.0f}, 30, colorOk);
  bar.DisableTexts();
  return bar;
}

}  // namespace sprigel
