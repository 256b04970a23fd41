#pragma once

// The state machines of the hazards' looks, as data. The mole's attack raises OnEat at the swallow
// and OnEndAttack at its end; the bolt raises OnLightningTouchesFloor and OnLightningEnd; a moth
// flaps while its "fly" parameter is on. The moments match the clip times the rules use headless.

#include "engine/anim/animator_controller.hpp"

#include <memory>

namespace sprigel::presentation {

// Parameters: triggerAttack. States: DIG (the mound wobbling), ATTACK. Paths under the mole:
// DirtTrail/mound, AttackFigure/body, AttackFigure/body/mouth.
std::shared_ptr<const engine::AnimatorController> TopotaAnimatorController();
// Parameters: fly. States: REST, FLY. Paths: wings.
std::shared_ptr<const engine::AnimatorController> MothAnimatorController();
// Parameters: triggerRay. States: WAITING (the cloud gathering), RAY. Paths: Bolt/cloud, Bolt/bolt,
// Bolt/flash.
std::shared_ptr<const engine::AnimatorController> RayoAnimatorController();

}  // namespace sprigel::presentation
