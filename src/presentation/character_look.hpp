#pragma once

// How a turnip or a pet looks: body, face, hair and hat parts (a turnip's root tail, a pet's ears and
// tail) in drawing order, chosen from the record and redrawn as its age, mood and hat change; a
// turnip's build follows its age (a pet just grows); limbs as lines; and an animator whose state
// follows the character. The ends of its birth, offence and death clips drive the character's rules.
// Its duties are split: character_look.cpp builds and animates, character_look_wear.cpp dresses and
// shapes.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "simulation/stage/character_manager.hpp"

#include <optional>
#include <string>

namespace sprigel::engine {
class Animator;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class CharacterLook : public engine::Component {
 public:
  // Order offsets of the parts from the character's sprite order.
  static constexpr int kLimbs = 0, kBody = 1, kFace = 2, kHair = 3, kHat = 4;

  void Awake() override;
  void LateUpdate() override;

  // A newborn pet is a little over half its grown size and reaches it at two.
  static constexpr float kNewbornPetSize = 0.55f, kPetGrownAt = 2;
  static float PetSizeAtAge(float ageYears);

  engine::Animator& Animator() const { return *_animator; }
  int BodyOrder() const;
  // The pet's size now (1 for a turnip, whose build is its bulb's scale).
  float Size() const;

 private:
  void Build();
  void Follow(CharacterAnim anim);
  void Grow();
  // Puts on the drawings the record calls for, when they changed.
  void Wear();
  void WearTurnip();
  void WearPet();
  // Gives `part` the drawing `name` when the art has it and it is not worn already; a drawing at `at`,
  // or where the part stands.
  void Put(engine::SpriteRenderer& part, const std::string& name, std::optional<engine::Vec3> at = {});
  // A turnip's build for its age: the bone's height, the bulb's scale, the leaves and the root tail.
  void Shape();
  void PlaceLimbs();

  CharacterManager* _character = nullptr;
  engine::Animator* _animator = nullptr;
  engine::Transform* _grown = nullptr;
  engine::Transform* _bone = nullptr;  // a turnip's
  engine::Transform* _bulb = nullptr;
  engine::SpriteRenderer* _body = nullptr;
  engine::SpriteRenderer* _face = nullptr;
  engine::SpriteRenderer* _hair = nullptr;
  engine::SpriteRenderer* _hat = nullptr;
  engine::SpriteRenderer* _tail = nullptr;  // a pet's tail, a turnip's root; a pet's ears are `_hair`
  engine::LineRenderer* _limbs[4] = {};
  CharacterAnim _shown = CharacterAnim::Idle;
  long long _worn = -1;  // what `Wear` last put on, packed
  int _order = -1;
  float _phase = 0;
  float _hip = 0;
  engine::Vec2 _shoulder, _hand;  // the right arm's; the left one mirrors it
};

}  // namespace sprigel::presentation
