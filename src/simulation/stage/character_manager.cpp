/*
 * Runs what a turnip and a pet do alike on stage: staying on the floor, walking up to another
 * character, acting out reactions, and passing from birth to death and the grave. Bind comes
 * first, since the rest works through the record and controller it stores. StepApproach then moves
 * the character until EndApproach hands over to the controller or to a stored callback. Anything
 * that must happen later goes through the scheduler in scaled time, tied to a handle on this
 * character. Such delayed steps are not cancelled when the state changes, so many of them check on
 * firing that their moment still holds.
 */
#include "simulation/stage/character_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/clickable_character.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/stage_voices.hpp"

#include <algorithm>

namespace sprigel {

float CharacterManager::PositionX() const {
  return transform().position().x;
}

// Runs only for a living character that moves, so one standing still keeps its height, and the
// result of its last probe stays readable through OnFloor and FloorNormal.
void CharacterManager::FixedUpdate() {
  if (_data == nullptr || _data->died || _speed <= 0) return;
  // From a unit above the feet, ten down, against what the characters' layer meets: the floor.
  const engine::Vec3 p = transform().position();
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(engine(), {p.x, p.y + 1}, {0, -1}, 10, _maskFloor);
  _onFloor = hit && hit.collider->gameObject().CompareTag(GameController::kFloorTag);
  if (!_onFloor) return;
  _floorNormal = hit.normal;
  // A pet stands on it at once; a turnip settles onto it over the step.
  const float keep = IsPet() ? 0 : std::clamp(time().deltaTime(), 0.0f, 1.0f);
  // Keeps a share of the gap equal to the delta time: at 0.02, a turnip 0.5 above the floor ends
  // 0.01 above it, while a pet, keeping 0, lands on the hit point. The clamp stops a long step
  // from pushing the turnip further away than it was.
  const float y = hit.point.y + (p.y - hit.point.y) * keep;
  if (y != p.y) transform().SetPosition({p.x, y, p.z});
}

// Keeps plain pointers to the record and the controller, so both must outlive their use here. An
// audio source already on the object is reused rather than doubled.
void CharacterManager::Bind(GameController& controller, CharacterData& data, const char* tag) {
  _controller = &controller;
  _data = &data;
  gameObject().SetName(data.name);
  gameObject().SetTag(tag);
  _clickableCharacter = &ClickableCharacter::Create(*this, tag);
  _maskFloor = engine::PhysicsWorld2D::Of(engine()).LayersMetBy(GameController::kCharacterLayer);
  _audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (_audioSource == nullptr) _audioSource = &gameObject().AddComponent<engine::AudioSource>();
}

void CharacterManager::EndInteractionOrReaction() {
  _onReactionOrInteraction = false;
  _currentReaction = Reactions::NULL_;
  _currentInteraction = Interactions::None;
  _currentCounterReaction = CounterReaction::NULL_;
}

void CharacterManager::PlayInteraction(Interactions interaction, CharacterManager* partner) {
  _currentInteraction = interaction;
  _interactionPartner = engine::Handle<engine::Tracked>(partner);
  _interactionPartnerPtr = partner;
  ++_actsPlayed;
}

// The handle tells whether the partner still exists, and the raw pointer beside it keeps the type;
// it must not be used without asking the handle first.
CharacterManager* CharacterManager::InteractionPartner() const {
  return _interactionPartner.alive() ? _interactionPartnerPtr : nullptr;
}

void CharacterManager::PlayReaction(Reactions reaction) {
  if (reaction == Reactions::Walk) return;
  PlayReactionVoice(*this, reaction);
  _currentReaction = reaction;
  _currentInteraction = Interactions::None;
  ++_actsPlayed;
  // Numbers this reaction so that its timers recognise it: if number 3 has been followed by number
  // 4 when its timer fires, the newer face stays.
  const int played = ++_reactionsPlayed;
  // A reaction keeps the character busy until it ends, unless it is part of an interaction, whose
  // own end frees it.
  const bool ownsBusy = !_onReactionOrInteraction;
  _onReactionOrInteraction = true;
  const engine::Handle<engine::Tracked> self(this);
  auto& scheduler = engine().scheduler();
  if (ownsBusy) {
    scheduler.Invoke(
        CharacterTimings::kNeutralReaction,
        [this, played] {
          if (played == _reactionsPlayed && _onReactionOrInteraction &&
              _currentInteraction == Interactions::None && _currentCounterReaction == CounterReaction::NULL_)
            _onReactionOrInteraction = false;
        },
        engine::TimeMode::Scaled, self);
  }
  scheduler.Invoke(
      kReactionShown,
      [this, played] {
        if (played == _reactionsPlayed) _currentReaction = Reactions::NULL_;
      },
      engine::TimeMode::Scaled, self);
}

void CharacterManager::MoveTowardsInteraction(CharacterManager& target, float distanceToStop) {
  _approachTarget = &target;
  _zevovaForInteraction = engine::Handle<engine::Tracked>(&target);
  _distanceForInteraction = distanceToStop;
  _movingForInteraction = true;
  _onMoveToRelativePosition = nullptr;
}

void CharacterManager::MoveToZevovaRelativePosition(CharacterManager& target, float distance,
                                                    std::function<void()> onComplete) {
  // Must come before the callback is stored, because it clears the callback of an earlier
  // approach.
  MoveTowardsInteraction(target, distance);
  _onMoveToRelativePosition = std::move(onComplete);
}

void CharacterManager::CancelInteraction() {
  _approachTarget = nullptr;
  _zevovaForInteraction.reset();
  _movingForInteraction = false;
}

void CharacterManager::EndApproach() {
  _movingForInteraction = false;
  _approachTarget = nullptr;
  _zevovaForInteraction.reset();
  if (_onMoveToRelativePosition) {
    // Moved out and cleared before the call, so that the callback may itself begin a new approach
    // and store another callback without destroying the one running.
    auto done = std::move(_onMoveToRelativePosition);
    _onMoveToRelativePosition = nullptr;
    done();
  } else {
    _controller->StartInteraction();
  }
}

// Returns true even on the frame the approach ends, since that frame's move is spent. If the
// target has vanished, the controller's interaction is called off along with the approach, and
// false leaves the frame to the caller.
bool CharacterManager::StepApproach(float dt, bool asPlayer) {
  if (!_movingForInteraction) return false;
  if (!_zevovaForInteraction.alive()) {
    _controller->CancelInteraction();
    CancelInteraction();
    return false;
  }
  const MotionParams params{_acceleration, _decceleration, _maxSpeed};
  const float ownX = PositionX();
  const float targetX = _approachTarget->PositionX();
  ApproachStep speedStep;
  ApproachStep moveStep;
  if (asPlayer) {
    // The player's gap counts towards the right and the other's towards the left: with the player
    // at 2 and the other at 7, both measure 5.
    const float g = targetX - ownX;
    speedStep = PlayerApproachSpeed(_speed, g, _distanceForInteraction, params, dt);
    if (!speedStep.ended) moveStep = PlayerApproachMove(speedStep.speed, g, _distanceForInteraction, dt);
  } else {
    const float d = ownX - targetX;
    speedStep = NpcApproachSpeed(_speed, d, _distanceForInteraction, params, dt);
    if (!speedStep.ended) moveStep = NpcApproachMove(speedStep.speed, d, _distanceForInteraction, dt);
  }
  if (speedStep.ended) {
    // The final speed is stored before the approach ends, because what EndApproach starts may read
    // it.
    _speed = speedStep.speed;
    EndApproach();
    return true;
  }
  _speed = moveStep.speed;
  transform().Translate({moveStep.step, 0, 0});
  if (moveStep.ended) EndApproach();
  return true;
}

void CharacterManager::FollowUpPoints(const PointsChange& change, std::function<void()> check) {
  switch (change.followUp) {
    case PointsFollowUp::None:
      return;
    case PointsFollowUp::CheckNow:
      check();
      return;
    case PointsFollowUp::ShowBarThenCheck: {
      const engine::Handle<engine::Tracked> self(this);
      engine().scheduler().Invoke(
          CharacterTimings::kRelationshipBar,
          [this, self, change, check = std::move(check)] {
            // The character may have died while the bar was waiting, and then neither the bar nor
            // the check follows. The handle is tested again inside the inner callback, which the
            // HUD may run later still.
            if (!self.alive() || _data->died) return;
            _controller->Hud().ShowRelationshipBar(*_data, change.barType, change.pointsChange,
                                                   [self, check] {
                                                     if (self.alive()) check();
                                                   });
          },
          engine::TimeMode::Scaled, self);
      return;
    }
  }
}

void CharacterManager::Play(CharacterAnim anim) {
  _anim = anim;
  // With a presenter no timers are set, as it reports the ends itself; otherwise an end would come
  // twice.
  if (_lookDriven) return;
  const engine::Handle<engine::Tracked> self(this);
  auto& scheduler = engine().scheduler();
  if (anim == CharacterAnim::Birth) {
    scheduler.Invoke(
        CharacterClipLengths::kBirth, [this] { OnBirthEnded(); }, engine::TimeMode::Scaled, self);
  } else if (anim == CharacterAnim::Death) {
    scheduler.Invoke(
        CharacterClipLengths::kDeath, [this] { OnDeathEnded(); }, engine::TimeMode::Scaled, self);
  } else if (anim == CharacterAnim::Offend) {
    scheduler.Invoke(
        CharacterClipLengths::kOffend, [this] { OnOffendEnded(); }, engine::TimeMode::Scaled, self);
  }
}

void CharacterManager::OnBirthEnded() {
  if (_anim != CharacterAnim::Birth) return;
  // Set before OnBorn, so that an animation started there is not overwritten by Idle.
  _anim = CharacterAnim::Idle;
  OnBorn();
}

void CharacterManager::OnDeathEnded() {
  // Sinking replaces Death at once, so a second report of the same end cannot bring a second
  // grave.
  if (_anim != CharacterAnim::Death) return;
  SinkToGrave(false);
}

void CharacterManager::OnOffendEnded() {
  if (_anim != CharacterAnim::Offend) return;
  _anim = CharacterAnim::Idle;
  OnOffendAnimationEnded();
}

void CharacterManager::SinkToGrave(bool ignoreOffset) {
  _anim = CharacterAnim::Sinking;
  // Height and depth are taken as the sinking starts; only x is read again when the grave is
  // placed.
  const engine::Vec3 where = transform().position();
  const engine::Handle<engine::Tracked> self(this);
  engine().scheduler().Invoke(
      CharacterTimings::kSinkToGrave,
      [this, where, ignoreOffset] {
        // The world may have scrolled while the body sank: the grave stands where the body is now.
        engine::Vec3 at = where;
        at.x = PositionX();
        _controller->AddGrave(*this, at, true, ignoreOffset);
      },
      engine::TimeMode::Scaled, self);
}

}  // namespace sprigel
