#pragma once

// Lightning: in the storm windows of the year the controller rolls for a strike; a strike is placed
// at a random spot, warned of, and 5 s of game time later the bolt comes down and kills whoever stands
// within reach. A roll without a strike waits 10 s of real time. One per scene, reached through
// Instance().

#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "simulation/hazard_cycles.hpp"
#include "simulation/stage/hazards/hazard_event.hpp"

namespace sprigel {

class GameController;

class RayoController : public engine::Component, public engine::SingleInstance<RayoController> {
 public:
  static constexpr const char* HashTriggerRay = "triggerRay";
  // The bolt's clip, in seconds of game time: it touches the floor, then fades.
  static constexpr float kTouchFloorTime = 0.3f;
  // A bolt that comes down closer than this to the player and misses is a close call for the journal.
  static constexpr float kCloseCall = 4.0f;
  static constexpr float kRayLength = 1.0f;

  explicit RayoController(GameController& controller) : _controller(&controller) {}

  using SingleInstance::Instance;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // May start a strike (nothing while one is in progress).
  void TryThowLightning();
  // The world scrolled left by `amount`: a strike in progress moves with it, and its warning.
  void UpdatePosition(float amount);
  // The bolt's moments.
  void OnLightningTouchesFloor();
  void OnLightningEnd();
  // Everything in progress is forgotten and the bolt hidden (the life is left).
  void StopLightning();

  // A strike or a cool-down is in progress.
  bool LightningStarted() const { return _cycle.LightningStarted(); }
  LightningCycle::Phase Phase() const { return _cycle.CurrentPhase(); }
  float StrikeX() const { return _cycle.X(); }
  // "triggerRay" fired: a look starts the bolt's clip at once, in the same frame.
  HazardEvent OnTriggerRay;
  // How many times it fired.
  int Rays() const { return _rays; }
  bool BoltShown() const;
  void SetLookDriven(bool driven) { _lookDriven = driven; }
  bool LookDriven() const { return _lookDriven; }

 private:
  void FireRay();
  ScreenEdges Screen() const;

  GameController* _controller;
  engine::GameObject* _bolt = nullptr;
  LightningCycle _cycle;
  int _rays = 0;
  bool _lookDriven = false;
};

}  // namespace sprigel
