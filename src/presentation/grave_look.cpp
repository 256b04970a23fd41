#include "presentation/grave_look.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/look_parts.hpp"
#include "presentation/look_sprites.hpp"
#include "simulation/stage/grave_controller.hpp"

#include <string>

namespace sprigel::presentation {

namespace {
// The ghost is the character's own body, pale; a kind without drawings of its own has the cat's.
std::string GhostBody(const GhostCharacterManager& ghost) {
  const auto* library = ghost.engine().service<engine::SpriteLibrary>();
  if (const auto* pet = dynamic_cast<const PetData*>(ghost.Data())) {
    std::string body = ChoosePetSprites(*pet).body;
    return library != nullptr && library->Has(body) ? body : "cuerpo_gato";
  }
  if (const auto* turnip = dynamic_cast<const ZevovaData*>(ghost.Data()))
    return ChooseTurnipSprites(*turnip, Reactions::NULL_).body;
  return "nabo_cuerpo";
}
}  // namespace

void GraveLook::Awake() {
  _grave = gameObject().GetComponent<GraveController>();
  if (_grave == nullptr) return;
  auto& e = engine();
  auto& stone = e.CreateGameObject("stone", &transform());
  _stone = &AddPart(e, stone.transform(), "slab", "lapida", {0.8f, 1.0f}, {0.55f, 0.55f, 0.6f, 1},
                    {0, 0.5f, 0}, _grave->StoneOrder());
  for (int i = 0; i < kTextLines; ++i) {
    _texts[i] = &AddPart(e, stone.transform(), "text" + std::to_string(i), "",
                         {0.5f - 0.08f * static_cast<float>(i), 0.05f}, {0.25f, 0.25f, 0.3f, 1},
                         {0, 0.8f - 0.15f * static_cast<float>(i), 0}, _grave->TextsOrder());
  }
  if (GhostCharacterManager* ghost = _grave->Ghost()) {
    const bool pet = ghost->IsPet();
    // Parts of an inactive object: they draw once the ghost is shown.
    auto& body = AddPart(e, ghost->transform(), "ghostBody", GhostBody(*ghost),
                         pet ? engine::Vec2{0.9f, 0.6f} : engine::Vec2{0.9f, 1.1f}, {0.9f, 0.95f, 1, 0.5f},
                         {0, 1.4f, 0}, ghost->Order());
    // A drawing stands by its pivot, near its bottom: just over the stone like the stand-in.
    if (body.sprite() && body.sprite()->name != "quad") body.transform().SetLocalPosition({0, 0.95f, 0});
  }
  LateUpdate();
}

void GraveLook::LateUpdate() {
  if (_grave == nullptr) return;
  _stone->transform().parent()->SetLocalPosition({0, _grave->StoneY(), 0});
}

}  // namespace sprigel::presentation
