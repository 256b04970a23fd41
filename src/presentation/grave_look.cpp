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
#include <vector>

namespace sprigel::presentation {

namespace {
constexpr engine::Color kGhostTint{0.9f, 0.95f, 1, 0.5f};
// The ghost floats just over the stone: its feet this high above the grave.
constexpr float kGhostFeet = 0.75f;

struct GhostPart {
  const char* name;
  std::string sprite;
  engine::Vec3 at;  // from the ghost's feet
};

// The ghost is the character itself, pale and without its hat: a turnip's body, face and leaves, or
// a pet's tail, body, face and ears (a kind without drawings of its own has the cat's).
std::vector<GhostPart> GhostParts(const GhostCharacterManager& ghost) {
  const auto* library = ghost.engine().service<engine::SpriteLibrary>();
  if (const auto* pet = dynamic_cast<const PetData*>(ghost.Data())) {
    const PetSprites look = ChoosePetSprites(*pet, library);
    return {{"ghostTail", look.tail, {-0.5f, 0.35f, 0}},
            {"ghostBody", look.body, {0, 0, 0}},
            {"ghostFace", look.face, {0.5f, 0.48f, 0}},
            {"ghostEars", look.ears, {0.5f, 0.98f, 0}}};
  }
  if (const auto* turnip = dynamic_cast<const ZevovaData*>(ghost.Data())) {
    const TurnipSprites look = ChooseTurnipSprites(*turnip, Reactions::NULL_);
    return {{"ghostBody", look.body, {0, 0.02f, 0}},
            {"ghostFace", look.face, {0, 0.65f, 0}},
            {"ghostHair", look.hair, {0, 1.3f, 0}}};
  }
  return {{"ghostBody", "nabo_cuerpo", {0, 0.02f, 0}}};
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
    // Parts of an inactive object: they draw once the ghost is shown. Without the art, one pale
    // stand-in just over the stone.
    int order = ghost->Order();
    auto* library = e.service<engine::SpriteLibrary>();
    for (const GhostPart& part : GhostParts(*ghost)) {
      if (library == nullptr || !library->Has(part.sprite)) {
        if (order != ghost->Order()) continue;
        AddPart(e, ghost->transform(), part.name, "", {0.9f, 1.1f}, kGhostTint, {0, 1.4f, 0}, order++);
        continue;
      }
      auto& drawn = AddPart(e, ghost->transform(), part.name, part.sprite, {}, kGhostTint,
                            {part.at.x, part.at.y + kGhostFeet, 0}, order++);
      drawn.SetColor(kGhostTint);
    }
  }
  LateUpdate();
}

void GraveLook::LateUpdate() {
  if (_grave == nullptr) return;
  _stone->transform().parent()->SetLocalPosition({0, _grave->StoneY(), 0});
}

}  // namespace sprigel::presentation
