/*
 * Builds a character's sprites, limbs and animator, then keeps them in step with its
 * CharacterManager. Awake builds everything once and registers the look; from then on LateUpdate
 * reads the character's animation, sprite order and position each frame and passes changes on to
 * the parts. Control also runs back: events at the ends of the birth, offence and death clips call
 * the character. Pets and turnips share the limbs and the update but have different parts, so
 * members that only one kind builds are checked for null before use.
 */
#include "presentation/character_look.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_animator_data.hpp"
#include "presentation/character_rig.hpp"
#include "presentation/hazard_looks.hpp"
#include "presentation/look_parts.hpp"
#include "presentation/look_sprites.hpp"
#include "presentation/scenery/sprite_blend.hpp"
#include "simulation/stage/game_controller.hpp"

#include <spdlog/spdlog.h>

#include <string>

namespace sprigel::presentation {

namespace {
// Limbs are redrawn only near the screen.
constexpr float kRedrawMargin = 2;
}  // namespace

CharacterLook::CharacterLook() = default;
CharacterLook::~CharacterLook() = default;

// Without a CharacterManager nothing is built, which is why LateUpdate and OnDestroy check
// `_character` first. Build must come before the listeners, as it creates the animator they are
// added to.
void CharacterLook::Awake() {
  _character = gameObject().GetComponent<CharacterManager>();
  if (_character == nullptr) return;
  Build();
  _character->SetLookDriven(true);
  _character->SetLook(this);
  _animator->AddEventListener("OnBirthEnded",
                              [this](const engine::AnimationEvent&) { _character->OnBirthEnded(); });
  _animator->AddEventListener("OnDeathEnded",
                              [this](const engine::AnimationEvent&) { _character->OnDeathEnded(); });
  _animator->AddEventListener("OnOffendEnded",
                              [this](const engine::AnimationEvent&) { _character->OnOffendEnded(); });
  // Follow acts only on a difference from `_shown`. Starting from Idle, an idle character sets
  // nothing, while one that is already PreBorn goes to that state at once.
  _shown = CharacterAnim::Idle;
  Follow(_character->Anim());
}

// Starts from the character's current sprite order and ends with a full pass of growing, shaping,
// dressing, limbs and paint, so the look is complete before the first LateUpdate.
void CharacterLook::Build() {
  auto& e = engine();
  const bool pet = _character->IsPet();
  // The animator moves, squashes and turns "body"; a pet's size sits below it, on "grown", and a
  // turnip's build below that, so the clips' scales never undo either.
  auto& animated = e.CreateGameObject("body", &transform());
  auto& body = e.CreateGameObject("grown", &animated.transform());
  _grown = &body.transform();
  const int order = _character->SpriteOrder();
  if (pet) {
    const PetSprites look =
        ChoosePetSprites(static_cast<const PetData&>(_character->Data()), e.service<engine::SpriteLibrary>());
    _tail = &AddPart(e, body.transform(), "tail", look.tail, {0.4f, 0.12f}, {0.7f, 0.45f, 0.25f, 1},
                     {-0.55f, 0.45f, 0}, order + kLimbs);
    _body = &AddPart(e, body.transform(), "trunk", look.body, {0.9f, 0.6f}, {0.85f, 0.6f, 0.35f, 1},
                     {0, 0.3f, 0}, order + kBody);
    _face = &AddPart(e, body.transform(), "face", look.face, {0.5f, 0.45f}, {0.95f, 0.8f, 0.6f, 1},
                     {0.35f, 0.65f, 0}, order + kFace);
    _hair = &AddPart(e, body.transform(), "ears", look.ears, {0.4f, 0.12f}, {0.7f, 0.45f, 0.25f, 1},
                     {0.35f, 0.9f, 0}, order + kHair);
    Dress(*_tail, rig::kPetTailAt);
    Dress(*_body, rig::kPetBodyAt);
    Dress(*_face, rig::kPetFaceAt);
    Dress(*_hair, rig::kPetEarsAt);
    _hip = rig::kPetHip;
    _shoulder = rig::kPetShoulder;
    _hand = rig::kPetPaw;
    // Both ends start at the collar and the object is switched off, so no leash shows until it is
    // placed.
    _leash = &AddLimb(e, body.transform(), "leash", {rig::kPetCollar.x, rig::kPetCollar.y},
                      {rig::kPetCollar.x, rig::kPetCollar.y}, order + kHair);
    _leash->SetPositionCount(rig::kLeashPoints);
    _leash->SetStartWidth(0.035f);
    _leash->SetEndWidth(0.035f);
    _leash->SetColor({0.62f, 0.18f, 0.16f, 1});
    _leash->gameObject().SetActive(false);
  } else {
    const TurnipSprites look =
        ChooseTurnipSprites(static_cast<const ZevovaData&>(_character->Data()), Reactions::NULL_);
    // Root, hair and hat hang from the bone, trunk and face from the bulb below it. Moving the
    // bone carries them all; changing the bulb leaves the hair and hat alone.
    _bone = &e.CreateGameObject("bone", &body.transform()).transform();
    _bulb = &e.CreateGameObject("bulb", _bone).transform();
    _tail = &AddPart(e, *_bone, "root", look.lowerHair, {0.1f, 0.25f}, {0.85f, 0.8f, 0.7f, 1}, {0, -0.1f, 0},
                     order + kLimbs);
    // Face and body each have a second layer above, fading in the next age look: at the same order,
    // drawn after by being made after.
    _body = &AddPart(e, *_bulb, "trunk", look.body, {0.9f, 1.1f}, {0.92f, 0.88f, 0.95f, 1}, {0, 0.35f, 0},
                     order + kBody);
    _bodyTop = &AddPart(e, *_bulb, "trunkNext", look.body, {0.9f, 1.1f}, {0.92f, 0.88f, 0.95f, 1},
                        {0, 0.35f, 0}, order + kBody);
    _face = &AddPart(e, *_bulb, "face", look.face, {0.6f, 0.45f}, {0.98f, 0.9f, 0.85f, 1}, {0, 0.4f, 0},
                     order + kFace);
    _faceTop = &AddPart(e, *_bulb, "faceNext", look.face, {0.6f, 0.45f}, {0.98f, 0.9f, 0.85f, 1},
                        {0, 0.4f, 0}, order + kFace);
    _hair = &AddPart(e, *_bone, "hair", look.hair, {0.7f, 0.5f}, {0.3f, 0.65f, 0.25f, 1}, {0, 1.1f, 0},
                     order + kHair);
    _hat = &AddPart(e, *_bone, "hat", look.hat, {0.6f, 0.3f}, {0.35f, 0.25f, 0.5f, 1}, {0, 1.05f, 0},
                    order + kHat);
    for (auto* part : {_body, _bodyTop}) Dress(*part, rig::kTrunkOnBulb);
    for (auto* part : {_face, _faceTop}) Dress(*part, rig::kFaceOnBulb);
    _bodyBlend = std::make_unique<SpriteBlend>(*_body, *_bodyTop);
    _faceBlend = std::make_unique<SpriteBlend>(*_face, *_faceTop);
    ShowArt(*_tail);
    ShowArt(*_hair);
    ShowArt(*_hat);
    _hip = rig::kTurnipHip;
    // The rig gives the turnip's shoulder height from the hip, so the hip is added; the pet's
    // shoulder is used as it stands.
    _shoulder = {rig::kTurnipShoulder.x, rig::kTurnipHip + rig::kTurnipShoulder.y};
    _hand = rig::kTurnipHand;
  }
  // The order matters: legs are 0 and 1, arms 2 and 3, and LateUpdate picks the arms by index.
  const char* limbNames[] = {"legL", "legR", "armL", "armR"};
  for (int i = 0; i < 4; ++i)
    _limbs[i] = ZevovaLine(AddLimb(e, body.transform(), limbNames[i], {}, {}, order + kLimbs));
  // A pet has no hat, so its slot stays null and gets no base colour. The colours are read before
  // the first Paint, while the parts still have those they were made with.
  engine::SpriteRenderer* parts[kParts] = {_body, _face, _hair, _hat, _tail};
  for (int i = 0; i < kParts; ++i) {
    _parts[i] = parts[i];
    if (parts[i] != nullptr) _baseColors[i] = parts[i]->color();
  }
  BuildStageEffects();
  // The two controllers differ in parameters: a pet's has no "waiting", so code that sets it must
  // ask HasParameter first.
  _animator = &gameObject().AddComponent<engine::Animator>(pet ? PetAnimatorController()
                                                               : TurnipAnimatorController());
  // Recorded here so that LateUpdate sees a change only when the character's order really moves
  // from the one the parts were built with.
  _order = order;
  _tint = TintForOrder(order);
  Grow();
  Shape();
  // The touchable area rides on `grown`: a pet's at its grown size, which the age scales; a turnip's
  // from its legs and bulb, redone as its build changes.
  _character->Clickable().ShapeByLook(
      pet ? ClickableCharacter::PetShape(1) : ClickableCharacter::TurnipShape(_hip, _build), *_grown);
  Wear();
  PlaceLimbs();
  Paint();
}

// Gives 0 until the body has been built.
int CharacterLook::BodyOrder() const {
  return _body != nullptr ? _body->sortingOrder() : 0;
}

// Called each frame, so it returns at once while the animation stays the same; otherwise triggers
// such as "die" would be set again every frame. `_shown` is updated last because the Idle, Walk
// and Run case still needs the previous value.
void CharacterLook::Follow(CharacterAnim anim) {
  if (anim == _shown) return;
  switch (anim) {
    case CharacterAnim::PreBorn:
      _animator->Play("PREBORN");
      PlaceBirthSparkles();
      break;
    case CharacterAnim::Birth:
      _animator->SetTrigger("birth");
      PlayBirthSparkles();
      break;
    case CharacterAnim::Death:
      if (_character->DiedByLightning()) {
        _animator->SetTrigger("dieLightning");
        // Zero starts the darkening: LateUpdate calls Darken as long as `_fadeTime` is not
        // negative.
        _fadeTime = 0;
      } else {
        _animator->SetTrigger("die");
      }
      break;
    case CharacterAnim::Offend:
      _animator->SetTrigger("offend");
      break;
    // Sets no animator parameter, so the animator carries on as it was; only `_shown` changes.
    case CharacterAnim::Sinking:
      break;
    case CharacterAnim::Waiting:
      PlayWaiting();
      break;
    case CharacterAnim::Idle:
    case CharacterAnim::Walk:
    case CharacterAnim::Run:
      // A character can go from PreBorn straight to standing or moving without a Birth; this
      // trigger stands in for "birth" in that case.
      if (_shown == CharacterAnim::PreBorn) _animator->SetTrigger("bornLook");
      if (_animator->HasParameter("waiting")) _animator->SetBool("waiting", false);
      // Both bools are written each time, so the old one is cleared: going from Run to Walk sets
      // walk and unsets run, and Idle unsets both.
      _animator->SetBool("walk", anim == CharacterAnim::Walk);
      _animator->SetBool("run", anim == CharacterAnim::Run);
      break;
  }
  _shown = anim;
}

void CharacterLook::OnDestroy() {
  // Clears the link only if it still points here, so destroying an old look does not unregister
  // one that has replaced it.
  if (_character != nullptr && _character->Look() == this) _character->SetLook(nullptr);
}

// The head is taken to be where the hair is, or a pet's ears; before the build it falls back to
// the character's own position.
engine::Vec2 CharacterLook::PositionHead() const {
  const engine::Vec3 head = _hair != nullptr ? _hair->transform().position() : transform().position();
  return {head.x, head.y};
}

// Answers even while the hat is hidden; a pet, having no hat, gives its own position.
engine::Vec3 CharacterLook::GetHatPosition() const {
  return _hat != nullptr ? _hat->transform().position() : transform().position();
}

// Null means no hat is showing, either because there is none or because its object is switched
// off.
std::shared_ptr<const engine::Sprite> CharacterLook::GetSpriteHat() const {
  if (_hat == nullptr || !_hat->gameObject().activeSelf()) return nullptr;
  return _hat->sprite();
}

// Leaves "walk" and "run" as they were. For a pet it only logs.
void CharacterLook::PlayWaiting() {
  spdlog::info("PlayWaiting - {}", _character->Data().name);
  if (_animator->HasParameter("waiting")) _animator->SetBool("waiting", true);
}

// Follow and the sprite order come first, so the steps below work with this frame's animation and
// order. Paint comes last and picks up any new tint.
void CharacterLook::LateUpdate() {
  if (_character == nullptr) return;
  Follow(_character->Anim());
  const int order = _character->SpriteOrder();
  // Every part keeps its own offset from the character's order, so all must move together or the
  // layers would mix with a neighbour's. The tint depends on the order too, hence the repaint.
  if (order != _order) {
    _order = order;
    _body->SetSortingOrder(order + kBody);
    _face->SetSortingOrder(order + kFace);
    if (_bodyTop != nullptr) _bodyTop->SetSortingOrder(order + kBody);
    if (_faceTop != nullptr) _faceTop->SetSortingOrder(order + kFace);
    _hair->SetSortingOrder(order + kHair);
    if (_hat != nullptr) _hat->SetSortingOrder(order + kHat);
    if (_tail != nullptr) _tail->SetSortingOrder(order + kLimbs);
    for (auto& limb : _limbs) limb.Line().SetSortingOrder(order + kLimbs);
    // The loop above has just put all four limbs behind the body; arms that cross it must go back
    // to the front.
    if (_armsInFront) {
      _limbs[2].Line().SetSortingOrder(order + kHat);
      _limbs[3].Line().SetSortingOrder(order + kHat);
    }
    if (_leash != nullptr) _leash->SetSortingOrder(order + kHair);
    if (_dust != nullptr) _dust->SetSortingOrder(order + kLimbs);
    if (_enemyCircle != nullptr) _enemyCircle->SetSortingOrder(order + kLimbs);
    if (_points != nullptr) _points->SetSortingOrder(order + kLimbs);
    _tint = TintForOrder(order);
    _painted = false;
  }
  FollowLayer();
  // Tried again each frame for as long as the sparkles are wanted and the character is still
  // unborn.
  if (_sparklesWanted && _character->Anim() == CharacterAnim::PreBorn) PlaceBirthSparkles();
  FollowActs();
  if (_fadeTime >= 0) Darken();
  FollowRunDust();
  FollowEnemyCircle();
  TiltWithGround();
  const GameController& c = _character->Controller();
  const float x = _character->PositionX();
  // With screen edges at -8 and 8, a character at 9.9 is redrawn and one at 10 is not. Animation,
  // order and paint are handled outside this test, so they stay current off screen.
  if (x > c.Left() - kRedrawMargin && x < c.Right() + kRedrawMargin) {
    Grow();
    Shape();
    Wear();
    PlaceLimbs();
    PlaceLeash();
  }
  // Painting is skipped until something clears `_painted`, as a change of order does above.
  if (!_painted) Paint();
}

}  // namespace sprigel::presentation
