/*
 * Builds a grave's stone with its inscription and the pale ghost above it, then updates them each
 * frame. Awake makes the stone first, because WriteInscription hangs the texts on the stone's
 * parent object; DressGhost then collects the ghost's parts in a list and draws them in one loop.
 * LateUpdate moves the stone to the height the grave gives and redraws the limbs while the ghost
 * is shown near the screen.
 */
#include "presentation/grave_look.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "lib/textos.hpp"
#include "presentation/character_look.hpp"
#include "presentation/character_rig.hpp"
#include "presentation/look_parts.hpp"
#include "presentation/look_shape.hpp"
#include "presentation/look_sprites.hpp"
#include "presentation/text_sprite.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"

#include <string>
#include <vector>

namespace sprigel::presentation {

namespace {
constexpr engine::Color kGhostTint{0.9f, 0.95f, 1, 0.5f};
constexpr engine::Color kInk{0.22f, 0.22f, 0.27f, 1};
// The ghost floats just over the stone: its feet this high above the grave.
constexpr float kGhostFeet = 0.75f;
// The inscription's lines, top to bottom, on the stone's face.
constexpr float kLineTop = 0.82f, kLineGap = 0.15f, kLineHeight = 0.11f, kLineWidth = 0.62f;
// A ghost's limbs are redrawn only this near the screen.
constexpr float kSafeMargin = 2;

struct GhostPart {
  const char* name;
  std::string sprite;
  engine::Transform* parent;
  engine::Vec3 at;
  engine::Vec2 scale{1, 1};
};
}  // namespace

void GraveLook::Awake() {
  _grave = gameObject().GetComponent<GraveController>();
  // _grave stays null when this object has no grave, and LateUpdate then returns before touching
  // _stone.
  if (_grave == nullptr) return;
  auto& e = engine();
  auto& stone = e.CreateGameObject("stone", &transform());
  _stone = &AddPart(e, stone.transform(), "slab", "lapida", {0.8f, 1.0f}, {0.55f, 0.55f, 0.6f, 1},
                    {0, 0.5f, 0}, _grave->StoneOrder());
  WriteInscription();
  DressGhost();
  LateUpdate();
}

void GraveLook::WriteInscription() {
  auto& e = engine();
  const GraveInscription& inscription = _grave->Inscription();
  _lines[0] = Textos::getText("txtRip");
  _lines[1] = inscription.name;
  _lines[2] = inscription.relationKey.empty() ? std::string() : Textos::getText(inscription.relationKey);
  _lines[3] = std::to_string(inscription.ageYears);
  engine::Transform& stone = *_stone->transform().parent();
  for (int i = 0; i < kTextLines; ++i) {
    // The four lines stand at 0.82, 0.67, 0.52 and 0.37, measured from the stone object, so they
    // rise with it.
    const float y = kLineTop - kLineGap * static_cast<float>(i);
    auto& line = e.CreateGameObject("text" + std::to_string(i), &stone);
    line.transform().SetLocalPosition({0, y, 0});
    _texts[i] =
        &line.AddComponent<engine::SpriteRenderer>(TextSprite(e, _lines[i], kInk, kLineHeight, kLineWidth));
    _texts[i]->SetSortingOrder(_grave->TextsOrder());
    if (!_texts[i]->sprite()) _texts[i]->SetEnabled(false);
  }
}

void GraveLook::DressGhost() {
  GhostCharacterManager* ghost = _grave->Ghost();
  // Leaving here keeps _ghostLimbs false, so LateUpdate moves the stone and draws no limbs.
  if (ghost == nullptr || ghost->Data() == nullptr) return;
  auto& e = engine();
  auto* library = e.service<engine::SpriteLibrary>();
  // Parts of an inactive object: they draw once the ghost is shown, as the character stood at death.
  auto& feet = e.CreateGameObject("ghostFeet", &ghost->transform());
  std::vector<GhostPart> parts;
  float hip = 0;
  engine::Vec2 shoulder, hand;
  if (const auto* pet = dynamic_cast<const PetData*>(ghost->Data())) {
    const float size = CharacterLook::PetSizeAtAge(pet->ageYears);
    // Taking off the body's scaled offset puts the body at the same height for every size: at size
    // 0.5 the feet stand at 0.75 - 0.1 = 0.65 and the body at 0.65 + 0.1 = 0.75.
    feet.transform().SetLocalPosition({0, kGhostFeet - rig::kPetBodyAt.y * size, 0});
    feet.transform().SetLocalScale({size, size, 1});
    const PetSprites look = ChoosePetSprites(*pet, library);
    parts = {{"ghostTail", look.tail, &feet.transform(), rig::kPetTailAt},
             {"ghostBody", look.body, &feet.transform(), rig::kPetBodyAt},
             {"ghostFace", look.face, &feet.transform(), rig::kPetFaceAt},
             {"ghostEars", look.ears, &feet.transform(), rig::kPetEarsAt}};
    hip = rig::kPetHip;
    shoulder = rig::kPetShoulder;
    hand = rig::kPetPaw;
  } else if (const auto* turnip = dynamic_cast<const ZevovaData*>(ghost->Data())) {
    feet.transform().SetLocalPosition({0, kGhostFeet, 0});
    const TurnipShape shape = ShapeAtAge(turnip->ageYears).value_or(TurnipShape{});
    hip = rig::kTurnipHip * shape.bone;
    // The same sums as in CharacterLook::Shape; a change to one has to be made in the other for
    // the ghost to keep its build.
    shoulder = {rig::kTurnipShoulder.x * shape.bodyX, hip + rig::kTurnipShoulder.y * shape.bodyY};
    hand = {rig::kTurnipHand.x * shape.bodyX, rig::kTurnipHand.y * shape.bodyY};
    auto& bone = e.CreateGameObject("bone", &feet.transform());
    bone.transform().SetLocalPosition({0, hip, 0});
    auto& bulb = e.CreateGameObject("bulb", &bone.transform());
    bulb.transform().SetLocalScale({shape.bodyX, shape.bodyY, 1});
    // Its own mood, no reaction, no hat; between two age looks, the one that shows most.
    const TurnipSprites look = ChooseTurnipSprites(*turnip, Reactions::NULL_);
    const bool later = look.looks.Dominant(turnip->ageYears) != look.looks.from;
    // The hair hangs on the bone, which isn't scaled, so its height is multiplied by bodyY here:
    // 1.3 * 0.5 = 0.65 for a body half as high. Its width goes straight to the band's end value
    // instead of easing toward it.
    parts = {{"ghostBody", later ? look.bodyTop : look.body, &bulb.transform(), rig::kTrunkOnBulb},
             {"ghostFace", later ? look.faceTop : look.face, &bulb.transform(), rig::kFaceOnBulb},
             {"ghostHair",
              look.hair,
              &bone.transform(),
              {0, rig::kHairOnBulb * shape.bodyY, 0},
              {shape.hairXTarget, shape.hairY}}};
  } else {
    // `hip` stays 0 for a character of neither type, which leaves out the limbs below.
    parts = {{"ghostBody", "nabo_cuerpo", &feet.transform(), {0, 0.7f, 0}}};
  }
  int order = ghost->Order();
  for (const GhostPart& part : parts) {
    // Without the art, one pale stand-in just over the stone.
    if (library == nullptr || !library->Has(part.sprite)) {
      if (order != ghost->Order()) continue;
      AddPart(e, ghost->transform(), part.name, "", {0.9f, 1.1f}, kGhostTint, {0, 1.4f, 0}, order++);
      continue;
    }
    auto& drawn = AddPart(e, *part.parent, part.name, part.sprite, {}, kGhostTint, part.at, order++);
    drawn.SetColor(kGhostTint);
    drawn.transform().SetLocalScale({part.scale.x, part.scale.y, 1});
  }
  if (hip <= 0) return;
  rig::LimbEnds rest[4];
  rig::RestLimbs(hip, shoulder, hand, 0, rest);
  const char* names[] = {"legL", "legR", "armL", "armR"};
  for (int i = 0; i < 4; ++i) {
    _limbs[i] = ZevovaLine(AddLimb(e, feet.transform(), names[i], {}, {}, ghost->Order()));
    _limbs[i].Line().SetColor(kGhostTint);
    _limbs[i].transformFrom = rest[i].from;
    _limbs[i].transformTo = rest[i].to;
  }
  // Each limb is longer than the straight line between its ends, which leaves room for the bend:
  // for a hip of 0.2 the line is about 0.206 and the leg about 0.237.
  _legLength = rig::LegLength(hip);
  _armLength = rig::ArmLength(hand);
  _ghostLimbs = true;
  BendAndDraw(_limbs, _legLength, _armLength);
}

void GraveLook::LateUpdate() {
  if (_grave == nullptr) return;
  _stone->transform().parent()->SetLocalPosition({0, _grave->StoneY(), 0});
  GhostCharacterManager* ghost = _grave->Ghost();
  if (!_ghostLimbs || ghost == nullptr || !ghost->Shown()) return;
  const GameController* c = GameController::Instance();
  const float x = ghost->transform().position().x;
  // Without a controller there are no edges to compare with, so the limbs are drawn wherever the
  // ghost is. With the left edge at -10, drawing stops once x falls below -12.
  if (c != nullptr && (x < c->Left() - kSafeMargin || x > c->Right() + kSafeMargin)) return;
  BendAndDraw(_limbs, _legLength, _armLength);
}

}  // namespace sprigel::presentation
