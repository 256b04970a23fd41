#include "presentation/character_look.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_animator_data.hpp"
#include "presentation/hazard_looks.hpp"
#include "presentation/look_parts.hpp"
#include "presentation/look_sprites.hpp"
#include "simulation/stage/game_controller.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace sprigel::presentation {

namespace {
// Where each drawing's pivot stands, from the feet. The drawings stand on their feet: the bulb's (or
// the pet's body's) bottom on the legs' hip, the leaves and the hat on the bulb's top.
constexpr engine::Vec3 kTurnipBodyAt{0, 0.22f, 0}, kTurnipFaceAt{0, 0.85f, 0}, kTurnipHairAt{0, 1.5f, 0},
    kTurnipHatAt{0, 1.52f, 0};
constexpr engine::Vec3 kPetTailAt{-0.5f, 0.55f, 0}, kPetBodyAt{0, 0.2f, 0}, kPetFaceAt{0.5f, 0.68f, 0},
    kPetEarsAt{0.5f, 1.18f, 0};

// Small values side by side in one number, to tell cheaply whether anything changed.
long long Pack(std::initializer_list<int> values) {
  long long packed = 0;
  for (int v : values) packed = (packed << 8) | (v & 0xFF);
  return packed;
}

// Limbs are redrawn only near the screen.
constexpr float kRedrawMargin = 2;
// The size follows the age in steps too small to see, not every frame.
constexpr float kGrowthStep = 0.005f;

// A part drawn from the art stands by its drawing's pivot at `at` in its own colours; the flat
// stand-in keeps its place and tint.
void Dress(engine::SpriteRenderer& part, engine::Vec3 at) {
  if (!part.sprite() || part.sprite()->name == "quad") return;
  ShowArt(part);
  part.transform().SetLocalPosition(at);
}
}  // namespace

void CharacterLook::Awake() {
  _character = gameObject().GetComponent<CharacterManager>();
  if (_character == nullptr) return;
  Build();
  _character->SetLookDriven(true);
  _animator->AddEventListener("OnBirthEnded",
                              [this](const engine::AnimationEvent&) { _character->OnBirthEnded(); });
  _animator->AddEventListener("OnDeathEnded",
                              [this](const engine::AnimationEvent&) { _character->OnDeathEnded(); });
  _animator->AddEventListener("OnOffendEnded",
                              [this](const engine::AnimationEvent&) { _character->OnOffendEnded(); });
  _shown = CharacterAnim::Idle;
  Follow(_character->Anim());
}

void CharacterLook::Build() {
  auto& e = engine();
  const bool pet = _character->IsPet();
  // The animator moves, squashes and turns "body"; the size of the age sits below it, on "grown",
  // so the clips' scales never undo it.
  auto& animated = e.CreateGameObject("body", &transform());
  auto& body = e.CreateGameObject("grown", &animated.transform());
  _grown = &body.transform();
  Grow();
  const int order = _character->SpriteOrder();
  if (pet) {
    const PetSprites look = ChoosePetSprites(static_cast<const PetData&>(_character->Data()));
    _tail = &AddPart(e, body.transform(), "tail", look.tail, {0.4f, 0.12f}, {0.7f, 0.45f, 0.25f, 1},
                     {-0.55f, 0.45f, 0}, order + kLimbs);
    _body = &AddPart(e, body.transform(), "trunk", look.body, {0.9f, 0.6f}, {0.85f, 0.6f, 0.35f, 1},
                     {0, 0.3f, 0}, order + kBody);
    _face = &AddPart(e, body.transform(), "face", look.face, {0.5f, 0.45f}, {0.95f, 0.8f, 0.6f, 1},
                     {0.35f, 0.65f, 0}, order + kFace);
    _hair = &AddPart(e, body.transform(), "ears", look.ears, {0.4f, 0.12f}, {0.7f, 0.45f, 0.25f, 1},
                     {0.35f, 0.9f, 0}, order + kHair);
    Dress(*_tail, kPetTailAt);
    Dress(*_body, kPetBodyAt);
    Dress(*_face, kPetFaceAt);
    Dress(*_hair, kPetEarsAt);
  } else {
    const TurnipSprites look =
        ChooseTurnipSprites(static_cast<const ZevovaData&>(_character->Data()), Reactions::NULL_);
    _body = &AddPart(e, body.transform(), "trunk", look.body, {0.9f, 1.1f}, {0.92f, 0.88f, 0.95f, 1},
                     {0, 0.55f, 0}, order + kBody);
    _face = &AddPart(e, body.transform(), "face", look.face, {0.6f, 0.45f}, {0.98f, 0.9f, 0.85f, 1},
                     {0, 0.6f, 0}, order + kFace);
    _hair = &AddPart(e, body.transform(), "hair", look.hair, {0.7f, 0.5f}, {0.3f, 0.65f, 0.25f, 1},
                     {0, 1.3f, 0}, order + kHair);
    _hat = &AddPart(e, body.transform(), "hat", look.hat, {0.6f, 0.3f}, {0.35f, 0.25f, 0.5f, 1},
                    {0, 1.25f, 0}, order + kHat);
    Dress(*_body, kTurnipBodyAt);
    Dress(*_face, kTurnipFaceAt);
    Dress(*_hair, kTurnipHairAt);
    Dress(*_hat, kTurnipHatAt);
  }
  const float hip = pet ? 0.15f : 0.2f;
  _limbs[0] = &AddLimb(e, body.transform(), "legL", {-0.15f, hip}, {-0.2f, 0}, order + kLimbs);
  _limbs[1] = &AddLimb(e, body.transform(), "legR", {0.15f, hip}, {0.2f, 0}, order + kLimbs);
  _limbs[2] = &AddLimb(e, body.transform(), "armL", {-0.4f, 0.6f}, {-0.6f, 0.35f}, order + kLimbs);
  _limbs[3] = &AddLimb(e, body.transform(), "armR", {0.4f, 0.6f}, {0.6f, 0.35f}, order + kLimbs);
  _animator = &gameObject().AddComponent<engine::Animator>(pet ? PetAnimatorController()
                                                               : TurnipAnimatorController());
  _order = order;
  Wear();
}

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
  const auto hatSize = static_cast<int>(std::lround(HatScale(turnip.ageYears) * 100));
  const long long worn = Pack({turnip.caraType, turnip.cuerpoType, turnip.pelosType, AgeLook(turnip.ageYears),
                               ToInt(FaceMood(turnip.mood, reaction)), ToInt(turnip.hat), hatSize});
  if (worn == _worn) return;
  _worn = worn;
  const TurnipSprites look = ChooseTurnipSprites(turnip, reaction);
  Put(*_face, look.face, kTurnipFaceAt);
  Put(*_body, look.body, kTurnipBodyAt);
  Put(*_hair, look.hair, kTurnipHairAt);
  Put(*_hat, look.hat, kTurnipHatAt);
  _hair->gameObject().SetActive(look.hairShown);
  _hat->gameObject().SetActive(look.hatShown);
  _hat->transform().SetLocalScale({look.hatScale, look.hatScale, 1});
}

void CharacterLook::WearPet() {
  const auto& pet = static_cast<const PetData&>(_character->Data());
  const long long worn = Pack({ToInt(pet.petType), pet.pelosType, pet.colaType, ToInt(pet.mood)});
  if (worn == _worn) return;
  _worn = worn;
  PetSprites look = ChoosePetSprites(pet);
  // A kind without drawings of its own borrows the cat's.
  if (auto* library = engine().service<engine::SpriteLibrary>();
      library != nullptr && !library->Has(look.body)) {
    PetData cat = pet;
    cat.petType = PetType::Cat;
    look = ChoosePetSprites(cat);
  }
  Put(*_face, look.face, kPetFaceAt);
  Put(*_body, look.body, kPetBodyAt);
  Put(*_hair, look.ears, kPetEarsAt);
  Put(*_tail, look.tail, kPetTailAt);
}

void CharacterLook::Put(engine::SpriteRenderer& part, const std::string& name, engine::Vec3 at) {
  auto* library = engine().service<engine::SpriteLibrary>();
  if (library == nullptr || !library->Has(name)) return;
  if (part.sprite() && part.sprite()->name == name) return;
  part.SetSprite(library->GetSprite(name));
  Dress(part, at);
}

float CharacterLook::SizeAtAge(float ageYears, bool pet) {
  const float adult = pet ? kPetGrownAt : kTurnipGrownAt;
  return kNewbornSize + (1 - kNewbornSize) * std::clamp(ageYears / adult, 0.0f, 1.0f);
}

void CharacterLook::Grow() {
  const float size = SizeAtAge(_character->Data().ageYears, _character->IsPet());
  if (std::abs(size - _grown->localScale().x) < kGrowthStep) return;
  _grown->SetLocalScale({size, size, 1});
}

float CharacterLook::Size() const {
  return _grown->localScale().x;
}

int CharacterLook::BodyOrder() const {
  return _body != nullptr ? _body->sortingOrder() : 0;
}

void CharacterLook::Follow(CharacterAnim anim) {
  if (anim == _shown) return;
  switch (anim) {
    case CharacterAnim::PreBorn:
      _animator->Play("PREBORN");
      break;
    case CharacterAnim::Birth:
      _animator->SetTrigger("birth");
      break;
    case CharacterAnim::Death:
      _animator->SetTrigger("die");
      break;
    case CharacterAnim::Offend:
      _animator->SetTrigger("offend");
      break;
    case CharacterAnim::Sinking:
      break;
    case CharacterAnim::Waiting:
      if (_animator->HasParameter("waiting")) _animator->SetBool("waiting", true);
      break;
    case CharacterAnim::Idle:
    case CharacterAnim::Walk:
    case CharacterAnim::Run:
      if (_shown == CharacterAnim::PreBorn) _animator->SetTrigger("bornLook");
      if (_animator->HasParameter("waiting")) _animator->SetBool("waiting", false);
      _animator->SetBool("walk", anim == CharacterAnim::Walk);
      _animator->SetBool("run", anim == CharacterAnim::Run);
      break;
  }
  _shown = anim;
}

void CharacterLook::PlaceLimbs() {
  _phase += time().deltaTime() * _character->Speed() * 2.5f;
  const float swing = std::sin(_phase) * 0.12f;
  _limbs[0]->SetPosition(1, {-0.2f + swing, 0, 0});
  _limbs[1]->SetPosition(1, {0.2f - swing, 0, 0});
  _limbs[2]->SetPosition(1, {-0.6f - swing, 0.35f, 0});
  _limbs[3]->SetPosition(1, {0.6f + swing, 0.35f, 0});
}

void CharacterLook::LateUpdate() {
  if (_character == nullptr) return;
  Follow(_character->Anim());
  const int order = _character->SpriteOrder();
  if (order != _order) {
    _order = order;
    _body->SetSortingOrder(order + kBody);
    _face->SetSortingOrder(order + kFace);
    _hair->SetSortingOrder(order + kHair);
    if (_hat != nullptr) _hat->SetSortingOrder(order + kHat);
    if (_tail != nullptr) _tail->SetSortingOrder(order + kLimbs);
    for (auto* limb : _limbs) limb->SetSortingOrder(order + kLimbs);
  }
  Grow();
  const GameController& c = _character->Controller();
  const float x = _character->PositionX();
  if (x > c.Left() - kRedrawMargin && x < c.Right() + kRedrawMargin) {
    Wear();
    PlaceLimbs();
  }
}

}  // namespace sprigel::presentation
