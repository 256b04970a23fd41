/*
 * Paints a character as a stack of UI images under a frame, using the sprite names and rig offsets
 * that describe it in world units. `PaintPortrait` picks the pet or turnip layout and works out
 * one scale and origin from the frame's size, then `Part` turns each drawing into a child image.
 * The frame therefore needs its size before the call.
 */
#include "presentation/portrait_look.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "presentation/character_rig.hpp"
#include "presentation/look_sprites.hpp"

#include <algorithm>
#include <string>

namespace sprigel::presentation {

namespace {
// World units a portrait spans: a head with its hat, or a pet from tail to nose.
constexpr float kHeadSpan = 2.2f;
constexpr float kPetSpan = 1.9f;

struct Fitting {
  engine::GameObject* frame;
  engine::SpriteLibrary* art;
  float pixelsPerUnit;
  engine::Vec2 origin;  // where the look's origin falls, in the frame's pixels from its centre
};

// One drawing standing by its pivot at `at` (world units from the look's origin).
void Part(const Fitting& fit, const std::string& name, const std::string& sprite, engine::Vec3 at,
          float scale = 1.0f) {
  // A missing drawing drops that part alone; the others are still painted.
  if (sprite.empty() || !fit.art->Has(sprite)) return;
  std::shared_ptr<engine::Sprite> drawing = fit.art->GetSprite(sprite);
  engine::GameObject& go = fit.frame->engine().CreateGameObject(name, &fit.frame->transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  const engine::Vec2 size = drawing->size();
  rect.SetSizeDelta({size.x * fit.pixelsPerUnit * scale, size.y * fit.pixelsPerUnit * scale});
  // Sharing the drawing's pivot makes the anchored position place that pivot at `at`, and a scaled
  // hat grows about it. The z of `at` is not used.
  rect.SetPivot(drawing->pivot);
  rect.SetAnchoredPosition(
      {fit.origin.x + at.x * fit.pixelsPerUnit, fit.origin.y + at.y * fit.pixelsPerUnit});
  auto& image = go.AddComponent<engine::ui::Image>(drawing);
  image.SetRaycastTarget(false);
}
}  // namespace

// Parts are only added, never cleared, so a second call on the same frame puts another set over
// the first.
void PaintPortrait(engine::GameObject& frame, const CharacterData& who) {
  auto* art = frame.engine().service<engine::SpriteLibrary>();
  if (art == nullptr) return;
  const engine::ui::RectTransform& box = engine::ui::EnsureRectTransform(frame);
  const float side = std::min(box.sizeDelta().x, box.sizeDelta().y);
  if (const auto* pet = dynamic_cast<const PetData*>(&who)) {
    // The shorter side sets the scale: a side of 190 gives 100 pixels per unit, with the origin
    // 79.8 pixels below the centre.
    const Fitting fit{&frame, art, side / kPetSpan, {0.0f, -side * 0.42f}};
    const PetSprites look = ChoosePetSprites(*pet, art);
    Part(fit, "tail", look.tail, rig::kPetTailAt);
    Part(fit, "body", look.body, rig::kPetBodyAt);
    Part(fit, "face", look.face, rig::kPetFaceAt);
    Part(fit, "ears", look.ears, rig::kPetEarsAt);
    return;
  }
  const auto* turnip = dynamic_cast<const ZevovaData*>(&who);
  if (turnip == nullptr) return;
  const Fitting fit{&frame, art, side / kHeadSpan, {0.0f, -side * 0.48f}};
  // With no reaction the face shows the record's own mood. Only the `from` look is painted, so a
  // turnip of 45 appears in look 1 without a cross-fade.
  const TurnipSprites look = ChooseTurnipSprites(*turnip, Reactions::NULL_);
  if (look.hairShown) Part(fit, "hair", look.hair, {0, rig::kHairOnBulb, 0});
  Part(fit, "bulb", look.body, rig::kTrunkOnBulb);
  Part(fit, "face", look.face, rig::kFaceOnBulb);
  if (look.hatShown) Part(fit, "hat", look.hat, {0, rig::kHatOnBulb, 0}, look.hatScale);
}

}  // namespace sprigel::presentation
