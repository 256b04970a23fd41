/*
 * Gives the stage's hazards their looks, checking every frame so that one that turns up later is
 * dressed too. Dress changes nothing on an object that already has its look, so it can be called
 * again and again.
 */
#include "presentation/hazard_looks.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/renderer_component.hpp"
#include "presentation/hazard_look_moth.hpp"
#include "presentation/hazard_look_rayo.hpp"
#include "presentation/hazard_look_topota.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/stage_hazards.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"

namespace sprigel::presentation {

namespace {
// Hazards go among the characters (the mole swallows them, moths land on them, a bolt strikes them).
template <typename Look>
void Dress(engine::GameObject& object) {
  if (object.GetComponent<Look>() != nullptr) return;
  object.AddComponent<Look>();
  // Has to follow AddComponent, so that renderers the new look has added by then are moved to the
  // layer too; `true` takes in inactive ones.
  for (auto* renderer : object.GetComponentsInChildren<engine::RendererComponent>(true))
    renderer->SetSortingLayerName("Character");
}
}  // namespace

void HazardLooks::LateUpdate() {
  const StageHazards hazards = FindHazards(*_controller);
  if (hazards.topota != nullptr) Dress<TopotaLook>(hazards.topota->gameObject());
  if (hazards.rayo != nullptr) Dress<RayoLook>(hazards.rayo->gameObject());
  // _mothsDressed starts at -1, so even a count of 0 gets one pass; later passes wait for the
  // count to change.
  if (hazards.moths == nullptr || hazards.moths->Created() == _mothsDressed) return;
  _mothsDressed = hazards.moths->Created();
  for (MothController* moth : hazards.moths->MothPool()) Dress<MothLook>(moth->gameObject());
  for (MothController* moth : hazards.moths->ActiveMoths()) Dress<MothLook>(moth->gameObject());
}

}  // namespace sprigel::presentation
