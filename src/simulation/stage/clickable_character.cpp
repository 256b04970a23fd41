/*
 * Gives a character a touchable area made of a box and a circle, and keeps it in step with the
 * character's build. Awake has to run first: it adds both colliders and takes the first shape from
 * the age, and the other methods use those colliders unchecked. Until ShapeByLook is called, the
 * age drives the shape through FollowAge. Both sources end in SetShape, which alone writes to the
 * colliders.
 */
#include "simulation/stage/clickable_character.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/shape_colliders_2d.hpp"
#include "lib/random_source.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

namespace {
// Without a look, a turnip's build grows from a baby's to its full size at 17.
constexpr float kBabyBuild = 0.65f, kFullBuildAt = 17, kGrownHip = 0.3f;

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}
}  // namespace

ClickableCharacter& ClickableCharacter::Create(CharacterManager& character, const char* tag) {
  auto& object = character.engine().CreateGameObject("Clickable", &character.transform());
  object.SetLayer(GameController::kCharacterLayer);
  object.SetTag(tag);
  return object.AddComponent<ClickableCharacter>(character);
}

ClickShape ClickableCharacter::TurnipShape(float hip, engine::Vec2 build) {
  // The body from the feet to the face, the head round the face and up into the leaves.
  const float bodyTop = hip + 0.7f * build.y;
  return {{0, bodyTop / 2},
          {0.9f * build.x, bodyTop},
          {0, hip + 0.95f * build.y},
          0.45f * std::max(build.x, build.y)};
}

ClickShape ClickableCharacter::PetShape(float size) {
  // The body on its legs up to the face, the head at the front up to the ears.
  return {{0, 0.475f * size}, {1.1f * size, 0.95f * size}, {0.45f * size, 0.85f * size}, 0.38f * size};
}

float ClickableCharacter::PetSizeAtAge(float ageYears) {
  // The clamp holds the size at full growth past kPetGrownAt; at age 1, t is 0.5 and the size
  // 0.775.
  const float t = std::clamp(ageYears / kPetGrownAt, 0.0f, 1.0f);
  return kNewbornPetSize + (1 - kNewbornPetSize) * t;
}

ClickShape ClickableCharacter::ShapeAtAge(bool pet, float ageYears) {
  if (pet) return PetShape(PetSizeAtAge(ageYears));
  // The hip shrinks with the bulb, so proportions hold: at 8.5 years s is 0.825.
  const float s = kBabyBuild + (1 - kBabyBuild) * std::clamp(ageYears / kFullBuildAt, 0.0f, 1.0f);
  return TurnipShape(kGrownHip * s, {s, s});
}

void ClickableCharacter::Awake() {
  _body = &gameObject().AddComponent<engine::BoxCollider2D>();
  _head = &gameObject().AddComponent<engine::CircleCollider2D>();
  _data = &characterManager->Data();
  _shapedAge = _data->ageYears;
  SetShape(ShapeAtAge(characterManager->IsPet(), _shapedAge));
  // One of the two is called in either case, because Follow acts only when the state differs from
  // _on and would leave the colliders' initial state alone.
  if (_data->born && !_data->died) {
    EnableCollider();
  } else {
    DisableCollider();
  }
}

void ClickableCharacter::FollowAge() {
  _shapedAge = _data->ageYears;
  SetShape(ShapeAtAge(characterManager->IsPet(), _shapedAge));
}

void ClickableCharacter::EnableCollider() {
  _on = true;
  _body->SetEnabled(true);
  _head->SetEnabled(true);
}

void ClickableCharacter::DisableCollider() {
  _on = false;
  _body->SetEnabled(false);
  _head->SetEnabled(false);
}

void ClickableCharacter::ShapeByLook(const ClickShape& shape, engine::Transform& carrier) {
  if (transform().parent() != &carrier) {
    transform().SetParent(&carrier, false);
    transform().SetLocalPosition({0, 0, 0});
  }
  // Nothing here clears this again, so Follow no longer reshapes by age.
  _byLook = true;
  SetShape(shape);
}

void ClickableCharacter::SetShape(const ClickShape& shape) {
  if (shape == _shape) return;
  _shape = shape;
  _body->SetSize(shape.bodySize);
  _body->SetOffset(shape.bodyCentre);
  _head->SetRadius(shape.headRadius);
  _head->SetOffset(shape.headCentre);
}

engine::Rect ClickableCharacter::Bounds() const {
  return Union(_body->worldBounds(), _head->worldBounds());
}

engine::Vec2 ClickableCharacter::GetRandomPointInsideCollider(RandomSource& random) const {
  const engine::Rect box = Bounds();
  // A box from x 2 to 6 gives a draw between 3 and 5.
  const float x = random.Range(box.x + box.width / 4, box.xMax() - box.width / 4);
  const float y = random.Range(box.y + box.height / 4, box.yMax() - box.height / 4);
  return {x, y};
}

}  // namespace sprigel
