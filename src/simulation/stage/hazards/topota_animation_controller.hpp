#pragma once

// The mole's attack figure: DoAttack fires the attack; its animation raises the eat event at the
// moment of swallowing and the end-of-attack event at its end. A look drives the clip and reports
// both moments; without one the figure raises them itself after the clip's times.

#include "engine/core/component.hpp"
#include "simulation/stage/hazards/hazard_event.hpp"

namespace sprigel {

class TopotaAnimationController : public engine::Component {
 public:
  static constexpr const char* HashAttack = "triggerAttack";
  // The attack clip, in seconds of game time: the swallow, then the dive back.
  static constexpr float kEatTime = 0.6f;
  static constexpr float kAttackLength = 1.0f;

  // Fires "triggerAttack".
  void DoAttack();
  // The animation's moments.
  void OnEat() { OnEatCallback.Invoke(); }
  void OnEndAttack() { OnEndAttackCallback.Invoke(); }

  HazardEvent OnEatCallback;
  HazardEvent OnEndAttackCallback;
  // "triggerAttack" fired: a look starts the attack clip at once, in the same frame.
  HazardEvent OnTriggerAttack;

  // How many attacks were fired.
  int Attacks() const { return _attacks; }
  void SetLookDriven(bool driven) { _lookDriven = driven; }
  bool LookDriven() const { return _lookDriven; }

 private:
  int _attacks = 0;
  bool _lookDriven = false;
};

}  // namespace sprigel
