/*
 * Fires the mole's attack and, when no look drives it, schedules the swallow and the end of the
 * clip.
 */
#include "simulation/stage/hazards/topota_animation_controller.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"

namespace sprigel {

void TopotaAnimationController::DoAttack() {
  ++_attacks;
  OnTriggerAttack.Invoke();
  if (_lookDriven) return;
  const engine::Handle<engine::Tracked> self(this);
  // The number ties both calls to this attack; once a newer one has raised _attacks, the older
  // calls do nothing.
  const int attack = _attacks;
  auto& scheduler = engine().scheduler();
  scheduler.Invoke(
      kEatTime,
      [this, attack] {
        if (attack == _attacks) OnEat();
      },
      engine::TimeMode::Scaled, self);
  scheduler.Invoke(
      kAttackLength,
      [this, attack] {
        if (attack == _attacks) OnEndAttack();
      },
      engine::TimeMode::Scaled, self);
}

}  // namespace sprigel
