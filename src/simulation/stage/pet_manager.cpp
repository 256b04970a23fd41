/*
 * Runs a pet on stage in two beats: UpdateTime ages its PetLife and may end in DoDie, while
 * FrameStep turns the speed review's decision into movement along x and a matching animation. Init
 * has to come first, since it binds the controller and the record and creates the PetLife that the
 * other methods go through. Points and rungs are worked out by the PetLife and then reported to
 * the controller.
 */
#include "simulation/stage/pet_manager.hpp"

#include "engine/core/game_object.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

namespace sprigel {

void PetManager::Init(GameController& controller, PetData& data) {
  Bind(controller, data, TAG_OTHER_ZEVOVA);
  _life = std::make_unique<PetLife>(data);
  // One order as the pet is made, a second with its record.
  _spriteOrder = controller.TakeSpriteOrder();
  _spriteOrder = controller.TakeSpriteOrder();
  _anim = data.born ? CharacterAnim::Idle : CharacterAnim::PreBorn;
}

void PetManager::UpdateTime(float deltaTime) {
  if (_data->died) return;
  if (_life->UpdateTime(deltaTime, _controller->Context())) DoDie(false);
}

// The tests run in order: dead, led by an approach, game not playing or busy with a reaction, not
// yet able to move. Only a pet that passes them all reaches the speed review, so the review is not
// updated while the pet is held still.
void PetManager::FrameStep(float dt, std::size_t self) {
  if (_data->died) {
    _speed = 0;
    return;
  }
  _maxSpeed = SpeedCapsForAge(_data->ageYears).maxSpeed;
  if (StepApproach(dt, false)) return;
  GameController& c = *_controller;
  if (!c.PlayingGame() || _onReactionOrInteraction) {
    _speed = 0;
    return;
  }
  LifeContext& ctx = c.Context();
  ZevovaManager* player = c.Player();
  const float ownX = PositionX();
  const float playerX = player != nullptr ? player->PositionX() : 0;
  // Even if the nest check frees the pet now, it stands for the rest of this frame and first moves
  // on the next one.
  if (!_data->canMove) {
    _life->CheckNestActivation(ownX, playerX, ctx);
    _speed = 0;
    return;
  }
  const SpeedCaps caps = SpeedCapsForAge(_data->ageYears);
  NpcReviewInput in;
  in.dt = dt;
  in.playerAlive = ctx.PlayerAlive();
  in.canMove = true;
  in.ownX = ownX;
  in.ownY = transform().position().y;
  in.playerX = playerX;
  in.playerY = player != nullptr ? player->transform().position().y : 0;
  in.playerSpeed = player != nullptr ? player->Speed() : 0;
  in.belonging = _data->belonging;
  in.spread = PetSpread(Pet().relationshipType);
  in.pet = true;
  in.handInHand = _life->OnLeash();
  in.maxSpeedWalk = caps.maxSpeedWalk;
  in.list = c.Crowd();
  in.self = self;
  const NpcReviewStep step = _review.Update(in, ctx.Rng());
  // Both ends let go together: the player drops its link to the partner and the pet's life comes
  // off the leash. Releasing one side alone would leave the two records disagreeing.
  if (step.letGo) {
    if (player != nullptr) player->WalkOutHand();
    WalkOutHand();
  }
  _speed = NpcSpeedTowardsTarget(_speed, _review.TargetSpeedNpc(), _maxSpeed,
                                 c.IsCurrentInteractionPartner(*this), _acceleration, _decceleration, dt);
  transform().Translate({_speed * dt, 0, 0});
  // Only the three motion animations are exchanged, so a birth or a death plays on. A speed of 3
  // gives Run, exactly 2.5 still gives Walk, and 0.01 or less gives Idle.
  if (_anim == CharacterAnim::Idle || _anim == CharacterAnim::Walk || _anim == CharacterAnim::Run) {
    _anim = _speed > 2.5f ? CharacterAnim::Run : _speed > 0.01f ? CharacterAnim::Walk : CharacterAnim::Idle;
  }
}

void PetManager::DoDie(bool lightning) {
  GameController& c = *_controller;
  // The `sprigel::` prefix picks the free rule function; without it the name would find this
  // member. The rule settles the record first, and the outcome tells what is left to do on stage.
  const DeathOutcome outcome = sprigel::DoDie(*_data, false, lightning, _life->OnLeash(),
                                              c.IsCurrentInteractionPartner(*this), c.Game(), c.Hud());
  if (!outcome.died) return;
  _speed = 0;
  if (outcome.letGo) {
    if (ZevovaManager* player = c.Player()) player->WalkOutHand();
    WalkOutHand();
  }
  if (outcome.cancelInteraction) c.CancelInteraction();
  c.Sound().PlayDiePet(Voice());
  _diedByLightning = lightning;
  Play(CharacterAnim::Death);
  c.OnCharacterDied(*this, lightning);
}

void PetManager::WalkInHand() {
  _life->SetOnLeash(true);
}
void PetManager::WalkOutHand() {
  _life->SetOnLeash(false);
}

void PetManager::ChangeRelationshipProgressPoints(int points) {
  const PointsChange change =
      _life->ChangeRelationshipProgressPoints(points, _controller->Context(), _life->OnLeash());
  FollowUpPoints(change, [this] { CheckRelationshipProgressPoints(); });
}

void PetManager::FollowUpChangedPoints(const PointsChange& change) {
  FollowUpPoints(change, [this] { CheckRelationshipProgressPoints(); });
}

void PetManager::CheckRelationshipProgressPoints() {
  // The ladder's result goes to the controller whatever it is, so OnRungChanged also hears of
  // checks that moved nothing.
  _controller->OnRungChanged(*this, _life->CheckRelationshipProgressPoints(_controller->Context()));
}

RungChange PetManager::SetNextRelationshipProgressBar(RelationshipType next) {
  const RungChange change = _life->SetNextRelationshipProgressBar(next, _controller->Context());
  _controller->OnRungChanged(*this, change);
  return change;
}

}  // namespace sprigel
