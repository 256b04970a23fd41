#pragma once

// The hazards' timed states, free of the scene: lightning's roll, cool-down, warning, strike and tail;
// a moth's flight curve, its start at a screen edge, and how long it clings to a running character.
// RayoController and MothController drive these with the frame's game and real time.

#include "lib/random_source.hpp"
#include "simulation/hazard_rules.hpp"

#include <optional>

namespace sprigel {

struct ScreenEdges {
  float left = -9.6f;
  float right = 9.6f;
  float top = 5.4f;
  float bottom = -5.4f;
};

// --- Lightning ---------------------------------------------------------------------------------------
class LightningCycle {
 public:
  enum class Phase { Idle, CoolingDown, Warning, Striking, Tail };

  // TryThowLightning: nothing while started; otherwise a roll that either cools down for 10 s of real
  // time or places a strike (the warning shows) that fires 5 s of game time later. Returns the x of a
  // new strike.
  std::optional<float> TryThowLightning(bool missionMode, const ScreenEdges& screen, RandomSource& random);
  // One frame; true when "triggerRay" fires now.
  bool Update(float gameDt, float realDt);
  // The bolt's animation ended: 2 s of game time later the lightning is over.
  void OnLightningEnd();
  // The world scrolled: the strike moves with it; returns the warning's x while a strike is pending.
  std::optional<float> Scroll(float amount, const ScreenEdges& screen);

  bool LightningStarted() const { return _phase != Phase::Idle; }
  Phase CurrentPhase() const { return _phase; }
  float X() const { return _x; }

 private:
  Phase _phase = Phase::Idle;
  float _timer = 0;
  float _x = 0;
};

// --- Moths -------------------------------------------------------------------------------------------
struct Point2 {
  float x = 0;
  float y = 0;
};

// Where a moth enters or leaves: a unit beyond the left, right or top edge (never the bottom).
Point2 MothEdgePoint(const ScreenEdges& screen, RandomSource& random);

class MothFlight {
 public:
  // CalculatePath: control points either side of the straight line; 2 to 4 s to arrive, 1 to 2 s to leave.
  void Plan(Point2 start, Point2 end, bool leaving, RandomSource& random);
  // The target moved: the end point follows (the control points stay).
  void SetEnd(Point2 end) { _end = end; }
  // One frame; true on the frame after the timer reached the duration, which puts the moth on the end.
  bool Move(float dt);

  Point2 Position() const { return _position; }
  float TimeToArrive() const { return _timeToArrive; }
  Point2 Control1() const { return _p1; }
  Point2 Control2() const { return _p2; }

 private:
  Point2 _start, _p1, _p2, _end, _position;
  float _timeToArrive = 0;
  float _timerMoving = 0;
};

// A moth clinging to a character: while the character runs it flaps and, after a second of running,
// loses stickiness by the share of full speed; it lets go at 0. Standing still resets the second.
class MothCling {
 public:
  void Attach(RandomSource& random) {
    _stickiness = random.Range(10.0f, 40.0f);
    _timeMoving = 0;
  }
  void SetStickiness(float stickiness) { _stickiness = stickiness; }
  // True when the moth leaves now.
  bool Update(float dt, float targetSpeed, float targetMaxSpeed);
  float Stickiness() const { return _stickiness; }
  // How long the character has been running without a stop.
  float TimeMoving() const { return _timeMoving; }

 private:
  float _stickiness = 0;
  float _timeMoving = 0;
};

}  // namespace sprigel
