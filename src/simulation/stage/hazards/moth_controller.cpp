/*
 * Runs one moth through a cycle of approach, clinging and departure, after which it goes back to
 * the pool for reuse. Init picks a landing point and a starting edge, and Update then hands each
 * frame to the routine for the current status. Arrival turns flying into clinging; a dead or
 * missing target, or a cling that gives way, leads through Leave to the flight out. The target is
 * held by a handle, so each step tests that it still exists.
 */
#include "simulation/stage/hazards/moth_controller.hpp"

#include "data/character_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "simulation/hazard_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/clickable_character.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"

#include <cmath>
#include <numbers>

namespace sprigel {

ScreenEdges MothController::Screen() const {
  const GameController& c = *_controller;
  return {c.Left(), c.Right(), c.Top(), c.Bottom()};
}

void MothController::Init(CharacterManager& targetCharacter) {
  RandomSource& random = _controller->Rng();
  _targetCharacter = engine::Handle<CharacterManager>(&targetCharacter);
  // Somewhere in the central half of the target's touchable area, kept in the area's own frame so
  // the moth rides along with it.
  const ClickableCharacter& area = targetCharacter.Clickable();
  const engine::Vec2 landing = area.GetRandomPointInsideCollider(random);
  const engine::Vec3 local = area.transform().InverseTransformPoint({landing.x, landing.y, 0});
  _targetOffset = {local.x, local.y};
  const Point2 start = MothEdgePoint(Screen(), random);
  _cling.Attach(random);
  _status = Status::FlyingToTarget;
  _fly = true;
  transform().SetPosition({start.x, start.y, 0});
  // The flight is planned last because TargetPoint needs both the target and the offset set above.
  _flight.Plan(start, TargetPoint(), false, random);
  _active = true;
  _spriteOrder = kOrderFlying;
}

// With the target gone this gives the moth's own position, so callers always get a usable point.
Point2 MothController::TargetPoint() const {
  const CharacterManager* target = _targetCharacter.get();
  if (target == nullptr) return {transform().position().x, transform().position().y};
  const engine::Vec3 at =
      target->Clickable().transform().TransformPoint({_targetOffset.x, _targetOffset.y, 0});
  return {at.x, at.y};
}

void MothController::Place(Point2 p, bool turn) {
  const engine::Vec3 before = transform().position();
  transform().SetPosition({p.x, p.y, 0});
  const float dx = p.x - before.x;
  const float dy = p.y - before.y;
  // Steps shorter than about 0.00001 units keep the old rotation, as their direction means
  // nothing. Otherwise 90 degrees come off the heading: a step straight up gives rotation 0, one
  // to the right gives -90.
  if (turn && (dx * dx + dy * dy) > 1e-10f) {
    transform().SetRotationZ(std::atan2(dy, dx) * 180 / std::numbers::pi_v<float> - 90);
  }
}

void MothController::Update() {
  if (!_active) return;
  const float dt = time().deltaTime();
  switch (_status) {
    case Status::FlyingToTarget:
      UpdateFlying(dt);
      break;
    case Status::AttachedToTarget:
      UpdateAttached(dt);
      break;
    case Status::LeavingTarget:
      UpdateLeaving(dt);
      break;
  }
}

void MothController::UpdateFlying(float dt) {
  CharacterManager* target = _targetCharacter.get();
  // A target that died or left the stage is let go of.
  if (target == nullptr || target->Data().died) {
    Leave();
    return;
  }
  // The end is moved each frame, so the moth homes in on a walking target.
  _flight.SetEnd(TargetPoint());
  const bool arrived = _flight.Move(dt);
  Place(_flight.Position(), true);
  if (!arrived) return;
  _status = Status::AttachedToTarget;
  _spriteOrder = target->SpriteOrder() + kOrderOverTarget;
  _fly = false;
}

void MothController::UpdateAttached(float dt) {
  CharacterManager* target = _targetCharacter.get();
  if (target == nullptr || target->Data().died) {
    Leave();
    return;
  }
  // It rides along with the character.
  const Point2 at = TargetPoint();
  Place(at, false);
  const GameController& c = *_controller;
  if (std::fabs(at.x - c.Center()) > c.Right() || std::fabs(at.y - c.Middle()) > c.Top()) {
    // A target carried out of view takes the moth straight to the pool, with no flight out.
    BackToPool();
    return;
  }
  _spriteOrder = target->SpriteOrder() + kOrderOverTarget;
  CharacterData& data = target->Data();
  // The loss is worked out from the frame's time, so it builds up for as long as the moth clings.
  data.lifeExpectancy = MothDamage(data.lifeExpectancy, data.ageYears, target->IsPet(), dt);
  const float speed = target->Speed();
  const bool leaves = _cling.Update(dt, speed, target->MaxSpeed());
  if (speed > 0) {
    if (_cling.TimeMoving() >= 1) _fly = true;
  } else {
    // A flutter while the character stands still.
    _fly = _controller->Rng().Range(0, 2) == 0;
  }
  // Leaving comes last, since it drops the target used above; this frame's damage still counts.
  if (leaves) Leave();
}

void MothController::UpdateLeaving(float dt) {
  const bool arrived = _flight.Move(dt);
  Place(_flight.Position(), true);
  if (arrived) BackToPool();
}

void MothController::Leave() {
  _status = Status::LeavingTarget;
  _targetCharacter.reset();
  _spriteOrder = kOrderFlying;
  _fly = true;
  RandomSource& random = _controller->Rng();
  // The way out is drawn anew, so it need not be the edge the moth came from.
  const Point2 destination = MothEdgePoint(Screen(), random);
  const engine::Vec3 at = transform().position();
  _flight.Plan({at.x, at.y}, destination, true, random);
}

// The moth is switched off and its target dropped before it is handed over, so a pooled one holds
// on to no character.
void MothController::BackToPool() {
  _active = false;
  _targetCharacter.reset();
  _moths->ReturnMoth(*this);
}

}  // namespace sprigel
