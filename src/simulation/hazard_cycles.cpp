/*
 * Advances lightning and moths one frame at a time from timers and random rolls. A strike passes
 * from Warning to Striking to Tail and back to Idle, while a failed roll goes through CoolingDown
 * instead. A moth's path is fixed by Plan and then walked by Move; MothCling separately decides
 * when it is shaken off.
 */
#include "simulation/hazard_cycles.hpp"

#include "lib/bezier_utils.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

std::optional<float> LightningCycle::TryThowLightning(bool missionMode, const ScreenEdges& screen,
                                                      RandomSource& random) {
  if (_phase != Phase::Idle) return std::nullopt;
  if (!LightningStrikes(missionMode, random)) {
    _phase = Phase::CoolingDown;
    _timer = kLightningCoolDown;
    return std::nullopt;
  }
  _phase = Phase::Warning;
  _timer = kLightningDelay;
  _x = LightningX(screen.left, screen.right, random);
  return _x;
}

bool LightningCycle::Update(float gameDt, float realDt) {
  switch (_phase) {
    case Phase::CoolingDown:
      _timer -= realDt;
      if (_timer <= 0) _phase = Phase::Idle;
      return false;
    case Phase::Warning:
      _timer -= gameDt;
      if (_timer > 0) return false;
      // Striking has no timer: Update stays here without effect until OnLightningEnd is called,
      // and no new roll is accepted meanwhile.
      _phase = Phase::Striking;
      return true;
    case Phase::Tail:
      _timer -= gameDt;
      if (_timer <= 0) _phase = Phase::Idle;
      return false;
    default:
      return false;
  }
}

void LightningCycle::OnLightningEnd() {
  _phase = Phase::Tail;
  _timer = kLightningTail;
}

std::optional<float> LightningCycle::Scroll(float amount, const ScreenEdges& screen) {
  if (_phase == Phase::Idle || _phase == Phase::CoolingDown) return std::nullopt;
  // The stored x is left unclamped, so the strike may scroll off screen while the returned warning
  // position stays inside the edges.
  _x -= amount;
  return LightningWarningX(_x, screen.left, screen.right);
}

Point2 MothEdgePoint(const ScreenEdges& screen, RandomSource& random) {
  switch (random.Range(0, 3)) {
    case 0:
      return {screen.left - 1, random.Range(screen.bottom, screen.top)};
    case 1:
      return {screen.right + 1, random.Range(screen.bottom, screen.top)};
    default:
      return {random.Range(screen.left, screen.right), screen.top + 1};
  }
}

void MothFlight::Plan(Point2 start, Point2 end, bool leaving, RandomSource& random) {
  _start = start;
  _end = end;
  _position = start;
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  const float length = std::hypot(dx, dy);
  // For a nearly zero path the normal stays zero, which avoids dividing by zero.
  const Point2 normal = length > 1e-5f ? Point2{-dy / length, dx / length} : Point2{};
  const float r = random.Range(0.5f, 3.0f);
  // The control points lie on opposite sides of the line, giving an S-shaped flight: from (0,0) to
  // (10,0) with r = 2 they are (3,2) and (6,-2).
  _p1 = {start.x + 0.3f * dx + r * normal.x, start.y + 0.3f * dy + r * normal.y};
  _p2 = {start.x + 0.6f * dx - r * normal.x, start.y + 0.6f * dy - r * normal.y};
  _timeToArrive = leaving ? random.Range(1.0f, 2.0f) : random.Range(2.0f, 4.0f);
  _timerMoving = 0;
}

bool MothFlight::Move(float dt) {
  // Tested before the timer advances, so the call that completes the curve still returns false and
  // the next one reports arrival, picking up any end point moved by SetEnd.
  if (_timerMoving >= _timeToArrive) {
    _position = _end;
    return true;
  }
  _timerMoving = std::min(_timerMoving + dt, _timeToArrive);
  const float t = _timeToArrive > 0 ? _timerMoving / _timeToArrive : 1;
  _position = {BezierUtils::BezGetX(t, _start.x, _p1.x, _p2.x, _end.x),
               BezierUtils::BezGetY(t, _start.y, _p1.y, _p2.y, _end.y)};
  return false;
}

bool MothCling::Update(float dt, float targetSpeed, float targetMaxSpeed) {
  if (targetSpeed <= 0) {
    _timeMoving = 0;
    return false;
  }
  _timeMoving += dt;
  if (_timeMoving < 1) return false;
  const float share = targetMaxSpeed > 0 ? targetSpeed / targetMaxSpeed : 1;
  // At full speed 15 points go per second, so a stickiness of 30 lasts about two seconds once the
  // first second has passed.
  _stickiness -= share * dt * 15;
  return _stickiness <= 0;
}

}  // namespace sprigel
