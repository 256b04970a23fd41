#pragma once

// How a turnip or a pet looks, drawn simply: body, face, hair and hat parts in drawing order, limbs
// as lines, and an animator whose state follows the character; the ends of its birth, offence and
// death clips drive the character's rules.

#include "engine/core/component.hpp"
#include "simulation/stage/character_manager.hpp"

namespace sprigel::engine {
class Animator;
class LineRenderer;
class SpriteRenderer;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class CharacterLook : public engine::Component {
 public:
  // Order offsets of the parts from the character's sprite order.
  static constexpr int kLimbs = 0, kBody = 1, kFace = 2, kHair = 3, kHat = 4;

  void Awake() override;
  void LateUpdate() override;

  engine::Animator& Animator() const { return *_animator; }
  int BodyOrder() const;

 private:
  void Build();
  void Follow(CharacterAnim anim);
  void PlaceLimbs();

  CharacterManager* _character = nullptr;
  engine::Animator* _animator = nullptr;
  engine::SpriteRenderer* _body = nullptr;
  engine::SpriteRenderer* _face = nullptr;
  engine::SpriteRenderer* _hair = nullptr;
  engine::SpriteRenderer* _hat = nullptr;
  engine::LineRenderer* _limbs[4] = {};
  CharacterAnim _shown = CharacterAnim::Idle;
  int _order = -1;
  float _phase = 0;
};

}  // namespace sprigel::presentation
