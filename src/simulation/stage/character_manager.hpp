#pragma once

// The part every character on stage shares (the player's turnip, NPC turnips and pets): its record,
// speed, sprite order, what its look is playing, the reaction in progress and the approach towards
// another character before an interaction. ZevovaManager and PetManager derive from it; the
// controller steps every character once per frame in list order.

#include "data/character_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_2d.hpp"
#include "simulation/relationship_outcome.hpp"

#include <functional>
#include <memory>

namespace sprigel::engine {
class AudioSource;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel {

class ClickableCharacter;
class GameController;

// What a character's look plays. Presenters follow it and report the ends of the birth and the death;
// without a presenter the character ends them itself after the clips' lengths.
enum class CharacterAnim { PreBorn, Birth, Idle, Walk, Run, Waiting, Offend, Death, Sinking };

// What a character's look tells the HUD: where the head and the hat are now, and the hat's drawing;
// and the selection points it shows under the character while the HUD has it chosen.
class CharacterLookQueries {
 public:
  virtual ~CharacterLookQueries() = default;
  virtual engine::Vec2 PositionHead() const = 0;
  virtual engine::Vec3 GetHatPosition() const = 0;
  virtual std::shared_ptr<const engine::Sprite> GetSpriteHat() const = 0;
  virtual void EnablePoints() = 0;
  virtual void DisablePoints() = 0;
};

// Lengths of the clips whose ends drive the rules, in seconds of game time.
struct CharacterClipLengths {
  static constexpr float kBirth = 2.0f;
  static constexpr float kDeath = 1.5f;
  static constexpr float kOffend = 1.0f;
  static constexpr float kInteraction = 1.5f;
};

class CharacterManager : public engine::Component {
 public:
  static constexpr const char* TAG_CHARACTER = "CHARACTER";
  static constexpr const char* TAG_OTHER_ZEVOVA = "OTHER_ZEVOVA";

  CharacterData& Data() const { return *_data; }
  GameController& Controller() const { return *_controller; }
  virtual bool IsPet() const = 0;
  virtual bool IsPlayer() const { return false; }

  float Speed() const { return _speed; }
  // The speed the character is heading for (what crowding reads of a neighbour).
  virtual float TargetSpeed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  float MaxSpeed() const { return _maxSpeed; }
  float PositionX() const;
  int SpriteOrder() const { return _spriteOrder; }
  void SetSpriteOrder(int order) { _spriteOrder = order; }
  CharacterAnim Anim() const { return _anim; }
  // The character's own sound source (voices, reactions).
  engine::AudioSource* Voice() const { return _audioSource; }
  // The touchable area by which the HUD picks the character and a moth lands on it.
  ClickableCharacter& Clickable() const { return *_clickableCharacter; }

  // --- What the controller calls ---------------------------------------------------------------
  // Advances the record by `deltaTime` years (a scroll step).
  virtual void UpdateTime(float deltaTime) = 0;
  // The frame's speed and move; `self` is this character's index in the controller's list.
  virtual void FrameStep(float dt, std::size_t self) = 0;
  virtual void DoDie(bool lightning) = 0;
  virtual void WalkOutHand() = 0;
  // Moves the rung of the relationship with the player (a walk's goal reached, an interaction).
  virtual RungChange SetNextRelationshipProgressBar(RelationshipType next) = 0;

  // --- Reactions and approaches ----------------------------------------------------------------
  bool OnReactionOrInteraction() const { return _onReactionOrInteraction; }
  void SetOnReactionOrInteraction(bool value) { _onReactionOrInteraction = value; }
  virtual void EndInteractionOrReaction();
  // Plays a reaction: its voice now, and its face while the reaction lasts (`kReactionShown` at most).
  void PlayReaction(Reactions reaction);
  Reactions CurrentReaction() const { return _currentReaction; }
  // The interaction this character acts out with `partner`, from its start until its reaction or its
  // end; the look poses it. A reaction ends it.
  void PlayInteraction(Interactions interaction, CharacterManager* partner);
  Interactions CurrentInteraction() const { return _currentInteraction; }
  CharacterManager* InteractionPartner() const;
  // The player's answer to a reaction, shown until the interaction or reaction ends.
  void PlayCounterReaction(CounterReaction counterReaction) {
    _currentCounterReaction = counterReaction;
    ++_actsPlayed;
  }
  CounterReaction CurrentCounterReaction() const { return _currentCounterReaction; }
  // Grows with every interaction, reaction and counter-reaction played, so a repeat starts afresh.
  int ActsPlayed() const { return _actsPlayed; }
  bool DiedByLightning() const { return _diedByLightning; }
  static constexpr float kReactionShown = 2;  // game time
  void MoveTowardsInteraction(CharacterManager& target, float distanceToStop);
  void MoveToZevovaRelativePosition(CharacterManager& target, float distance,
                                    std::function<void()> onComplete);
  void CancelInteraction();
  bool MovingForInteraction() const { return _movingForInteraction; }
  float DistanceForInteraction() const { return _distanceForInteraction; }

  // --- The floor ----------------------------------------------------------------------------------
  // Each physics step while walking: the character keeps to the floor under it (CheckFloor).
  void FixedUpdate() override;
  // What the last probe found under the feet: whether it was the floor, and the floor's normal there.
  bool OnFloor() const { return _onFloor; }
  engine::Vec2 FloorNormal() const { return _floorNormal; }

  // --- The look ----------------------------------------------------------------------------------
  // A presenter drives the clips from now on: the ends of birth and death come from its events.
  void SetLookDriven(bool driven) { _lookDriven = driven; }
  // The look answering the HUD's questions, while it exists.
  void SetLook(CharacterLookQueries* look) { _look = look; }
  const CharacterLookQueries* Look() const { return _look; }
  // Where the head is, to place speech bubbles and bars; (0, 0) without a look.
  engine::Vec2 PositionHead() const { return _look != nullptr ? _look->PositionHead() : engine::Vec2{}; }
  // Shows or hides the look's selection points (nothing without a look).
  void EnablePoints() {
    if (_look != nullptr) _look->EnablePoints();
  }
  void DisablePoints() {
    if (_look != nullptr) _look->DisablePoints();
  }
  bool LookDriven() const { return _lookDriven; }
  void OnBirthEnded();
  void OnDeathEnded();
  void OnOffendEnded();

 protected:
  // Binds the record and makes the touchable area, tagged `tag` as the character is.
  void Bind(GameController& controller, CharacterData& data, const char* tag);
  void Play(CharacterAnim anim);
  // The approach's speed and move steps; true while approaching (the frame's move is done).
  bool StepApproach(float dt, bool asPlayer);
  void EndApproach();
  // The delayed follow-ups of a change of relationship points; `check` applies the ladder.
  void FollowUpPoints(const PointsChange& change, std::function<void()> check);
  // After the death clip: sink, then the controller puts a grave where the character fell.
  void SinkToGrave(bool ignoreOffset);

  virtual void OnBorn() {}
  virtual void OnOffendAnimationEnded() {}

  GameController* _controller = nullptr;
  CharacterData* _data = nullptr;
  engine::AudioSource* _audioSource = nullptr;
  ClickableCharacter* _clickableCharacter = nullptr;
  // The layers a character's floor probe meets: what its touchable area's layer meets.
  engine::LayerMask _maskFloor = 0;
  float _speed = 0;
  float _maxSpeed = 5;
  float _acceleration = 2;
  float _decceleration = 0.5f;
  int _spriteOrder = 0;
  CharacterAnim _anim = CharacterAnim::Idle;
  bool _lookDriven = false;
  CharacterLookQueries* _look = nullptr;
  bool _onFloor = false;
  engine::Vec2 _floorNormal{0, 1};
  bool _onReactionOrInteraction = false;
  Reactions _currentReaction = Reactions::NULL_;
  int _reactionsPlayed = 0;
  Interactions _currentInteraction = Interactions::None;
  CounterReaction _currentCounterReaction = CounterReaction::NULL_;
  int _actsPlayed = 0;
  bool _diedByLightning = false;

 private:
  bool _movingForInteraction = false;
  float _distanceForInteraction = 0;
  engine::Handle<engine::Tracked> _zevovaForInteraction;
  CharacterManager* _approachTarget = nullptr;
  std::function<void()> _onMoveToRelativePosition;
  engine::Handle<engine::Tracked> _interactionPartner;
  CharacterManager* _interactionPartnerPtr = nullptr;
};

}  // namespace sprigel
