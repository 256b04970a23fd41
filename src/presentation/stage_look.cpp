/*
 * Attaches look components to what the simulation owns. Awake adds the landscape and hazard looks
 * once; Update then goes over the player, the zevovas and the graves each time and dresses those
 * that have no look yet.
 */
#include "presentation/stage_look.hpp"

#include "engine/core/game_object.hpp"
#include "presentation/character_look.hpp"
#include "presentation/grave_look.hpp"
#include "presentation/hazard_looks.hpp"
#include "presentation/landscape_look.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

namespace sprigel::presentation {

void StageLook::Awake() {
  gameObject().AddComponent<LandscapeLook>(*_controller);
  gameObject().AddComponent<HazardLooks>(*_controller);
}

void StageLook::Dress() {
  auto dress = [](CharacterManager* character) {
    // The lookup makes repeated calls harmless: a character gets one look however often Dress
    // runs. Null is accepted, so the player's pointer can be passed on unchecked.
    if (character != nullptr && character->gameObject().GetComponent<CharacterLook>() == nullptr) {
      character->gameObject().AddComponent<CharacterLook>();
    }
  };
  dress(_controller->Player());
  for (CharacterManager* character : _controller->ListZevovas()) dress(character);
  for (GraveController* grave : _controller->ListGraves()) {
    if (grave->gameObject().GetComponent<GraveLook>() == nullptr)
      grave->gameObject().AddComponent<GraveLook>();
  }
}

// After the controller's step each frame, so whoever arrived is dressed before it is first drawn.
void StageLook::Update() {
  Dress();
}

}  // namespace sprigel::presentation
