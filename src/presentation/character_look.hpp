#pragma once

// How a turnip or a pet looks: body, face, hair and hat parts (a turnip's root tail, a pet's ears and
// tail) in drawing order, chosen from the record and redrawn as its age, mood and hat change; a
// turnip's build follows its age (a pet just grows); limbs as lines; and an animator whose state
// follows the character. The ends of its birth, offence and death clips drive the character's rules.
// While it interacts, reacts or answers it acts it out: the clips move the body, the arms are posed
// here (reaching the partner's hands, head or back), a pet wags; hand in hand the two hands meet, and a
// pet on the leash is tied to the player's hand. Its duties are split: character_look.cpp builds and
// animates, character_look_wear.cpp dresses and shapes, character_look_pose.cpp poses the limbs,
// character_look_stage.cpp places it on the stage (its shade by depth, its layer, the lean with the
// ground, the run dust, an enemy's circle and the sparkles of its birth).

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "presentation/zevova_line.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/clickable_character.hpp"

#include <memory>
#include <optional>
#include <string>

namespace sprigel::engine {
class Animator;
class LineRenderer;
class ParticleSystem;
struct Sprite;
class SpriteRenderer;
class Transform;
}  // namespace sprigel::engine

namespace sprigel::presentation {

struct AgeLooks;
struct GesturePose;
class ScenarioController;
class SpriteBlend;

class CharacterLook : public engine::Component, public CharacterLookQueries {
 public:
  // Order offsets of the parts from the character's sprite order.
  static constexpr int kLimbs = 0, kBody = 1, kFace = 2, kHair = 3, kHat = 4;

  // Characters further back are darker: the grey their body is tinted with at `order`.
  static constexpr float kTintOrder = 1100, kDarkestTint = 0.75f;
  static float TintForOrder(int order);
  // Turning toward the ground's slope, and back upright, by this much of the gap per second.
  static constexpr float kTiltRate = 5;

  CharacterLook();
  ~CharacterLook() override;
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // For the HUD: a turnip's head is its leaves, a pet's its ears; a hat only while worn.
  engine::Vec2 PositionHead() const override;
  engine::Vec3 GetHatPosition() const override;
  std::shared_ptr<const engine::Sprite> GetSpriteHat() const override;
  // The ring of selection points at the feet: hidden when the look is made, shown while chosen.
  void EnablePoints() override;
  void DisablePoints() override;

  // A newborn pet is a little over half its grown size and reaches it at two (the size its touchable
  // area has too).
  static constexpr float kNewbornPetSize = ClickableCharacter::kNewbornPetSize;
  static constexpr float kPetGrownAt = ClickableCharacter::kPetGrownAt;
  static float PetSizeAtAge(float ageYears) { return ClickableCharacter::PetSizeAtAge(ageYears); }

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
  // The grey the body is tinted with for the depth.
  float Tint() const { return _tint; }
  // A turnip's face and body, each cross-fading between two age looks (none for a pet).
  const SpriteBlend* FaceBlend() const { return _faceBlend.get(); }
  const SpriteBlend* BodyBlend() const { return _bodyBlend.get(); }
  // The limbs: legs left and right, arms left and right.
  const ZevovaLine& Limb(int index) const { return _limbs[index]; }
  // The lean with the ground, degrees (counter-clockwise).
  float Tilt() const { return _tilt; }
  // While unborn, and a newborn child until its snapshot, the look is drawn on the floor's layer, under
  // the others; otherwise on the characters' layer.
  void SetOrderOnTopFloor();
  void SetOrderNormal();
  bool OnTopFloor() const { return _onTopFloor; }
  engine::ParticleSystem* RunDust() const { return _dust; }
  // How far a high five's hands have closed on their midpoint, at the player's clip time `n`
  // (normalised) of a state `length` seconds long.
  static float HighFiveClosing(float n, float length);
  // Where the hand toward the partner was posed this frame, before a high five closed it.
  engine::Vec3 PosedNearHand() const { return _posedNear; }
  bool EnemyCircleShown() const;

 private:
  void Build();
  void BuildStageEffects();
  void Follow(CharacterAnim anim);
  // The animator's side of what the character plays.
  void PlayWaiting();
  void PlayInteraction(Interactions interaction);
  void PlayReaction(Reactions reaction);
  void PlayHiFriendResponse(bool children);
  // Flips the alternating variant switch and hands it to the animator.
  void ToggleVariant();
  void Grow();
  // Puts on the drawings the record calls for, when they changed.
  void Wear();
  void WearTurnip();
  void WearPet();
  // Gives `part` the drawing `name` when the art has it and it is not worn already; a drawing at `at`,
  // or where the part stands.
  void Put(engine::SpriteRenderer& part, const std::string& name, std::optional<engine::Vec3> at = {});
  // Gives a cross-fading part the drawing `from`, fading toward `to` when the looks blend.
  void PutBlend(SpriteBlend& blend, const std::string& from, const std::string& to, const AgeLooks& looks,
                float ageYears, engine::Vec3 at);
  // A turnip's build for its age: the bone's height, the bulb's scale, the leaves and the root tail.
  void Shape();
  void PlaceLimbs();
  void HighFiveHands(const CharacterLook& partner, engine::Vec3 meet);
  // Where the hand on `side` reaches toward `meet` this frame, before a high five closes it.
  engine::Vec3 ReachedHand(float side, engine::Vec3 meet) const;
  // The colours of the parts: the body's depth tint and a lightning death's darkness.
  void Paint();
  void FollowLayer();
  void TiltWithGround();
  // Running above its walking cap, and no baby.
  bool RaisesDust() const;
  void FollowRunDust();
  void FollowEnemyCircle();
  void PlaceBirthSparkles();
  void PlayBirthSparkles();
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
  engine::SpriteRenderer* _tail = nullptr;     // a pet's tail, a turnip's root; a pet's ears are `_hair`
  engine::SpriteRenderer* _bodyTop = nullptr;  // a turnip's destination age looks
  engine::SpriteRenderer* _faceTop = nullptr;
  std::unique_ptr<SpriteBlend> _bodyBlend, _faceBlend;
  ZevovaLine _limbs[4];
  engine::LineRenderer* _leash = nullptr;
  engine::ParticleSystem* _dust = nullptr;
  engine::SpriteRenderer* _enemyCircle = nullptr;
  engine::SpriteRenderer* _points = nullptr;
  // Each part's own colour: a drawing's white, or a stand-in's tint.
  static constexpr int kBodyPart = 0, kFacePart = 1, kParts = 5;
  engine::SpriteRenderer* _parts[kParts] = {};
  engine::Color _baseColors[kParts];
  float _tint = 1;
  float _tilt = 0;
  float _blendAge = -1;  // the age the looks' cross-fade shows
  bool _painted = false;
  bool _onTopFloor = false;
  bool _layerSet = false;
  bool _sparklesWanted = false;  // unborn, waiting for the landscape to place its sparkles
  engine::Handle<ScenarioController> _bornBlock;
  bool _lastAnimParam = true;
  bool _answering = false;  // acting out the answer to a greeting
  bool _answerChild = false;
  bool _variant = false;  // the act playing is the second variant
  CharacterAnim _shown = CharacterAnim::Idle;
  long long _worn = -1;  // what `Wear` last put on, packed
  int _order = -1;
  float _phase = 0;
  float _hip = 0;
  engine::Vec2 _shoulder, _hand;  // the right arm's; the left one mirrors it
  engine::Vec3 _posedNear;        // where the near hand was posed this frame, in the world
  engine::Vec2 _build{1, 1};      // the bulb's scale (1 for a pet)
  int _acts = -1;                 // the manager's acts seen
  float _actTime = 0;
  double _actStart = 0;
  float _fadeTime = -1;  // since a lightning death; below 0 while alive
  float _darkness = 0;
  float _shownDarkness = 0;
  bool _armsInFront = false;
};

}  // namespace sprigel::presentation
