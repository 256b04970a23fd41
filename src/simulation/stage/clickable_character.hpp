#pragma once

// The touchable area of a character: a head (a circle) and a body (a box) on the pick layer, on a
// child object of the character tagged as the character is. The HUD finds the character under the
// pointer through it, and a moth picks where to land in it. The pick layer meets only the floor, so
// the areas never touch one another. While the character is unborn or dead the area is off.
//
// Its shape follows the character's build: a look gives it from the drawn parts (and carries the
// area on its animated body, so it squashes and leans with it); without a look it follows the age.

#include "data/character_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <cmath>

namespace sprigel::engine {
class BoxCollider2D;
class CircleCollider2D;
class Transform;
}  // namespace sprigel::engine

namespace sprigel {

class CharacterManager;
class RandomSource;

// A character's area in the units of the object that carries it, from the feet.
struct ClickShape {
  engine::Vec2 bodyCentre, bodySize;
  engine::Vec2 headCentre;
  float headRadius = 0;
  bool operator==(const ClickShape&) const = default;
};

class ClickableCharacter : public engine::Component {
 public:
  // The cast's step calls Follow; the frame has nothing else for it.
  explicit ClickableCharacter(CharacterManager& character) : characterManager(&character) {
    SkipFrameCalls();
  }

  // Makes the area on a child of `character`, tagged `tag`.
  static ClickableCharacter& Create(CharacterManager& character, const char* tag);

  // A turnip's area from its build: the legs' height `hip` and the bulb's scale; a pet's from its size.
  static ClickShape TurnipShape(float hip, engine::Vec2 build);
  static ClickShape PetShape(float size);
  // A newborn pet is a little over half its grown size and reaches it at two.
  static constexpr float kNewbornPetSize = 0.55f, kPetGrownAt = 2;
  static float PetSizeAtAge(float ageYears);
  // The area of a character without a look, by kind and age.
  static ClickShape ShapeAtAge(bool pet, float ageYears);

  void Awake() override;
  // Each step of the cast: off while the character is unborn or dead; without a look, the shape
  // follows the age.
  void Follow() {
    const bool on = _data->born && !_data->died;
    if (on != _on) on ? EnableCollider() : DisableCollider();
    if (!_byLook && std::abs(_data->ageYears - _shapedAge) >= kAgeStep) FollowAge();
  }

  CharacterManager& Character() const { return *characterManager; }
  void EnableCollider();
  void DisableCollider();
  // A look's shape from now on, in the units of `carrier` (the look's animated body), which the area
  // then rides on.
  void ShapeByLook(const ClickShape& shape, engine::Transform& carrier);
  void SetShape(const ClickShape& shape);
  // The world box around the head and the body.
  engine::Rect Bounds() const;
  // A point drawn uniformly from the middle half of the area's box in each axis.
  engine::Vec2 GetRandomPointInsideCollider(RandomSource& random) const;

  CharacterManager* characterManager;

 private:
  // The shape is redone when the age has moved this much.
  static constexpr float kAgeStep = 0.05f;
  void FollowAge();

  const CharacterData* _data = nullptr;
  engine::CircleCollider2D* _head = nullptr;
  engine::BoxCollider2D* _body = nullptr;
  ClickShape _shape;
  bool _on = false;
  bool _byLook = false;
  float _shapedAge = -1;
};

}  // namespace sprigel
