#pragma once

// How a turnip or a pet looks: body, face, hair and hat parts (a turnip's root tail, a pet's ears and
// tail) in drawing order, chosen from the record and redrawn as its age, mood and hat change; a
// turnip's build follows its age (a pet just grows); limbs as lines; and an animator whose state
// follows the character. The ends of its birth, offence and death clips drive the character's rules.
// While it interacts, reacts or answers it acts it out: the clips move the body, the arms are posed
// here (reaching the partner's hands, head or back), a pet wags; hand in hand the two hands meet, and a
// pet on the leash is tied to the player's hand. Its duties are split: character_look.cpp builds and
// animates, character_look_wear.cpp dresses and shapes, character_look_pose.cpp poses the limbs.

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

struct GesturePose;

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

  // Where a hand is now, in the world: `side` -1 for the left one, +1 for the right one.
  engine::Vec3 HandWorld(int side) const;
  // The leash from the player's hand to a pet's collar (a pet's look only; hidden off the leash).
  const engine::LineRenderer* Leash() const { return _leash; }
  // Where the character's parts stand at rest, in the world, from its feet (the clips' moves aside), so
  // two looks agree on where their hands meet whichever is posed first.
  engine::Vec3 RestShoulder(float side) const;
  engine::Vec3 RestHand(float side) const;
  engine::Vec3 HeadTop() const;
  engine::Vec3 LeashHand(float toward) const;
  // How dark a lightning death has made the look: 0 untouched, 1 black.
  float Darkness() const { return _darkness; }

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
  // Starts the body move of a new interaction, reaction or counter-reaction.
  void FollowActs();
  // The gesture being acted out now and how much of it shows; false when at rest.
  bool CurrentGesture(GesturePose& pose, float& weight) const;
  // The partner acted with or walked hand in hand with, and the side it stands on.
  CharacterManager* HandPartner() const;
  float TowardOf(const CharacterManager* partner) const;
  void PoseArms(const GesturePose& pose, float weight, float toward, const CharacterLook* partner);
  void SetHand(int side, engine::Vec3 world);
  void PlaceLeash();
  void Darken();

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
  engine::LineRenderer* _leash = nullptr;
  engine::SpriteRenderer* _darkened[5] = {};
  engine::Color _litColors[5];
  CharacterAnim _shown = CharacterAnim::Idle;
  long long _worn = -1;  // what `Wear` last put on, packed
  int _order = -1;
  float _phase = 0;
  float _hip = 0;
  engine::Vec2 _shoulder, _hand;  // the right arm's; the left one mirrors it
  engine::Vec2 _build{1, 1};      // the bulb's scale (1 for a pet)
  int _acts = -1;                 // the manager's acts seen
  float _actTime = 0;
  float _fadeTime = -1;  // since a lightning death; below 0 while alive
  float _darkness = 0;
  bool _armsInFront = false;
};

}  // namespace sprigel::presentation
