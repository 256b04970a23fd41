/*
 * Makes the child objects a look is built from: sprite parts and line limbs. AddPart falls back to
 * a flat quad when the art is not there, and Dress recognises that quad by its sprite name, so a
 * caller can use both in turn without knowing which kind of part it got.
 */
#include "presentation/look_parts.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <memory>
#include <string>

namespace sprigel::presentation {

namespace {
constexpr float kPixelsPerUnit = 100;

// The rect is in pixels: a size of 0.5 by 2 units gives 50 by 200, which the same pixels per unit
// turns back into 0.5 by 2.
std::shared_ptr<const engine::Sprite> Quad(engine::Vec2 size) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "quad";
  sprite->rect = {0, 0, size.x * kPixelsPerUnit, size.y * kPixelsPerUnit};
  sprite->pixelsPerUnit = kPixelsPerUnit;
  return sprite;
}
}  // namespace

engine::SpriteRenderer& AddPart(engine::EngineContext& engine, engine::Transform& parent,
                                std::string_view name, std::string_view spriteName, engine::Vec2 size,
                                engine::Color color, engine::Vec3 local, int order) {
  auto& object = engine.CreateGameObject(std::string(name), &parent);
  object.transform().SetLocalPosition(local);
  std::shared_ptr<const engine::Sprite> sprite;
  if (auto* library = engine.service<engine::SpriteLibrary>();
      library != nullptr && library->Has(spriteName)) {
    sprite = library->GetSprite(spriteName);
  }
  // Reached with no library, a name it does not hold, or an empty result; `size` matters only in
  // these cases.
  if (!sprite) sprite = Quad(size);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
  // Art takes the tint too, until Dress turns it white.
  renderer.SetColor(color);
  renderer.SetSortingOrder(order);
  return renderer;
}

void Dress(engine::SpriteRenderer& part, engine::Vec3 at) {
  if (!part.sprite() || part.sprite()->name == "quad") return;
  part.SetColor({1, 1, 1, 1});
  part.transform().SetLocalPosition(at);
}

engine::LineRenderer& AddLimb(engine::EngineContext& engine, engine::Transform& parent, std::string_view name,
                              engine::Vec2 from, engine::Vec2 to, int order) {
  auto& object = engine.CreateGameObject(std::string(name), &parent);
  auto& line = object.AddComponent<engine::LineRenderer>();
  // The points are in the limb object's own space, and that object is not moved here, so the line
  // follows the parent.
  line.SetUseWorldSpace(false);
  const engine::Vec2 points[] = {from, to};
  line.SetPositions(points);
  // The limb tapers slightly, from 0.06 at `from` to 0.05 at `to`.
  line.SetStartWidth(0.06f);
  line.SetEndWidth(0.05f);
  line.SetColor({0.25f, 0.2f, 0.15f, 1});
  line.SetSortingOrder(order);
  return line;
}

}  // namespace sprigel::presentation
