#pragma once

// How a turnip or a pet looks: body, face, hair and hat parts (a pet's ears and tail) in drawing
// order, chosen from the record and redrawn as its age, mood and hat change; limbs as lines; and an
// animator whose state follows the character. The ends of its birth, offence and death clips drive
// the character's rules.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "simulation/stage/character_manager.hpp"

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

  // A newborn is a little over half its grown size and reaches it as a young adult (a pet sooner).
  static constexpr float kNewbornSize = 0.55f, kTurnipGrownAt = 18, kPetGrownAt = 2;
  static float SizeAtAge(float ageYears, bool pet);

  engine::Animator& Animator() const { return *_animator; }
  int BodyOrder() const;
  // The size the look is drawn at now.
  float Size() const;

 private:
  void Build();
  void Follow(CharacterAnim anim);
  void Grow();
  // Puts on the drawings the record calls for, when they changed.
  void Wear();
  void WearTurnip();
  void WearPet();
  void Put(engine::SpriteRenderer& part, const std::string& name, engine::Vec3 at);
  void PlaceLimbs();

  CharacterManager* _character = nullptr;
  engine::Animator* _animator = nullptr;
  engine::Transform* _grown = nullptr;
  engine::SpriteRenderer* _body = nullptr;
  engine::SpriteRenderer* _face = nullptr;
  engine::SpriteRenderer* _hair = nullptr;
  engine::SpriteRenderer* _hat = nullptr;
  engine::SpriteRenderer* _tail = nullptr;  // a pet's; its ears are `_hair`
  engine::LineRenderer* _limbs[4] = {};
  CharacterAnim _shown = CharacterAnim::Idle;
  long long _worn = -1;  // what `Wear` last put on, packed
  int _order = -1;
  float _phase = 0;
};

}  // namespace sprigel::presentation
