/*
 * Dresses a character from its data and keeps its size and build in step with its age. Wear sends
 * pets and turnips down separate paths; each packs the values behind the look into one number and
 * picks sprites again only when that differs from _worn. Put and PutBlend hand the sprites to the
 * renderers and leave a part as it is when the library lacks its drawing. Grow scales pets, while
 * Shape places and scales a turnip's parts and stores the hip, shoulder and hand that go with
 * them.
 */
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_look.hpp"
#include "presentation/character_rig.hpp"
#include "presentation/look_parts.hpp"
#include "presentation/look_shape.hpp"
#include "presentation/look_sprites.hpp"
#include "presentation/scenery/sprite_blend.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace sprigel::presentation {

namespace {
// The size follows the age in steps too small to see, not every frame.
constexpr float kGrowthStep = 0.005f;
// A cross-fade over ten or fifteen years moves on every hundredth of a year.
constexpr float kBlendStep = 0.01f;

// Small values side by side in one number, to tell cheaply whether anything changed.
long long Pack(std::initializer_list<int> values) {
  long long packed = 0;
  // Each value keeps its low 8 bits, so {1, 2} gives 1 * 256 + 2 = 258. Eight values fill the 64
  // bits; a ninth would push the first one out.
  for (int v : values) packed = (packed << 8) | (v & 0xFF);
  return packed;
}
}  // namespace

void CharacterLook::Wear() {
  if (_character->IsPet()) {
    WearPet();
  } else {
    WearTurnip();
  }
}

void CharacterLook::WearTurnip() {
  const auto& turnip = static_cast<const ZevovaData&>(_character->Data());
  const Reactions reaction = _character->CurrentReaction();
  const CounterReaction counter = _character->CurrentCounterReaction();
  const auto hatSize = static_cast<int>(std::lround(HatScale(turnip.ageYears) * 100));
  const AgeLooks looks = AgeLooksAt(turnip.ageYears);
  // The hat's size enters in hundredths, so a change that rounds to another hundredth counts as a
  // new look and rescales the hat.
  const long long worn = Pack({turnip.caraType, turnip.cuerpoType, turnip.pelosType, looks.from, looks.to,
                               ToInt(FaceMood(turnip.mood, reaction, counter)), ToInt(turnip.hat), hatSize});
  if (worn == _worn) {
    // Between two looks the blend follows the age, in steps too small to see.
    if (looks.Blends() && std::abs(turnip.ageYears - _blendAge) >= kBlendStep) {
      // Moving _blendAge only when a step is due lets small changes add up: from 12.000, ages
      // 12.004 and 12.008 are skipped and 12.012 updates both blends.
      _blendAge = turnip.ageYears;
      _faceBlend->UpdateSprites(turnip.ageYears);
      _bodyBlend->UpdateSprites(turnip.ageYears);
    }
    return;
  }
  _blendAge = turnip.ageYears;
  _worn = worn;
  _painted = false;
  const TurnipSprites look = ChooseTurnipSprites(turnip, reaction, counter);
  PutBlend(*_faceBlend, look.face, look.faceTop, look.looks, turnip.ageYears, rig::kFaceOnBulb);
  PutBlend(*_bodyBlend, look.body, look.bodyTop, look.looks, turnip.ageYears, rig::kTrunkOnBulb);
  // No place is given for these three, so Put keeps the positions that Shape sets with the build.
  Put(*_hair, look.hair);
  Put(*_hat, look.hat);
  Put(*_tail, look.lowerHair);
  _hair->gameObject().SetActive(look.hairShown);
  _hat->gameObject().SetActive(look.hatShown);
  _hat->transform().SetLocalScale({look.hatScale, look.hatScale, 1});
}

void CharacterLook::WearPet() {
  const auto& pet = static_cast<const PetData&>(_character->Data());
  const long long worn = Pack({ToInt(pet.petType), pet.pelosType, pet.colaType, ToInt(pet.mood)});
  if (worn == _worn) return;
  _worn = worn;
  _painted = false;
  const PetSprites look = ChoosePetSprites(pet, engine().service<engine::SpriteLibrary>());
  Put(*_face, look.face, rig::kPetFaceAt);
  Put(*_body, look.body, rig::kPetBodyAt);
  Put(*_hair, look.ears, rig::kPetEarsAt);
  Put(*_tail, look.tail, rig::kPetTailAt);
}

void CharacterLook::Put(engine::SpriteRenderer& part, const std::string& name,
                        std::optional<engine::Vec3> at) {
  auto* library = engine().service<engine::SpriteLibrary>();
  if (library == nullptr || !library->Has(name)) return;
  // A part already showing this drawing is left alone, so a new `at` takes effect only together
  // with a new sprite.
  if (part.sprite() && part.sprite()->name == name) return;
  part.SetSprite(library->GetSprite(name));
  if (at) {
    Dress(part, *at);
  } else {
    Dress(part, part.transform().localPosition());
  }
}

void CharacterLook::PutBlend(SpriteBlend& blend, const std::string& from, const std::string& to,
                             const AgeLooks& looks, float ageYears, engine::Vec3 at) {
  auto* library = engine().service<engine::SpriteLibrary>();
  if (library == nullptr || !library->Has(from)) return;
  auto bottom = library->GetSprite(from);
  if (looks.Blends() && library->Has(to)) {
    blend.SetDynamicSprites(bottom, library->GetSprite(to), looks.min, looks.max, ageYears);
  } else {
    blend.SetFixedSprite(bottom);
  }
  blend.SpriteRendererBottom().transform().SetLocalPosition(at);
  blend.SpriteRendererTop().transform().SetLocalPosition(at);
}

void CharacterLook::Grow() {
  if (!_character->IsPet()) return;
  const float size = PetSizeAtAge(_character->Data().ageYears);
  // The comparison is with the scale last applied, so slow growth adds up: from 0.500, a size of
  // 0.503 waits and 0.506 is applied.
  if (std::abs(size - _grown->localScale().x) < kGrowthStep) return;
  _grown->SetLocalScale({size, size, 1});
}

float CharacterLook::Size() const {
  return _grown->localScale().x;
}

void CharacterLook::Shape() {
  if (_bone == nullptr) return;
  const auto shape = ShapeAtAge(_character->Data().ageYears);
  if (!shape) return;
  _hip = rig::kTurnipHip * shape->bone;
  _bone->SetLocalPosition({0, _hip, 0});
  _bulb->SetLocalScale({shape->bodyX, shape->bodyY, 1});
  _build = {shape->bodyX, shape->bodyY};
  // The click shape is built from _hip and _build, so both must be set before this call.
  _character->Clickable().ShapeByLook(ClickableCharacter::TurnipShape(_hip, _build), *_grown);
  // With bone 1 and a body of 0.5 by 0.5, the hip is 0.2, the shoulder (0.2, 0.2 + 0.2 = 0.4) and
  // the hand's offset (0.1, -0.125).
  _shoulder = {rig::kTurnipShoulder.x * shape->bodyX, _hip + rig::kTurnipShoulder.y * shape->bodyY};
  _hand = {rig::kTurnipHand.x * shape->bodyX, rig::kTurnipHand.y * shape->bodyY};
  _hair->transform().SetLocalPosition({0, rig::kHairOnBulb * shape->bodyY, 0});
  _hat->transform().SetLocalPosition({0, rig::kHatOnBulb * shape->bodyY, 0});
  _tail->transform().SetLocalPosition({0, rig::kRootOnBulb * shape->bodyY, 0});
  // The width eases toward the band's end value; the height follows the table.
  const auto ease = [&](engine::Transform& t, float size, float height, float widthTarget) {
    // Dividing by `size` takes the part's base size out of the stored scale. The width starts from
    // what the last call left, so each call covers the share `progress` of the way still to go:
    // from 1 toward 2 at 0.5 it goes to 1.5, then 1.75.
    const float width = t.localScale().x / size;
    t.SetLocalScale({size * (width + (widthTarget - width) * shape->progress), size * height, 1});
  };
  ease(_hair->transform(), 1, shape->hairY, shape->hairXTarget);
  ease(_tail->transform(), rig::kRootSize, shape->lowerY, shape->lowerXTarget);
}

}  // namespace sprigel::presentation
