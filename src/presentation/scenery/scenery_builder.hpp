#pragma once

// Builds the landscape's scene objects from the scene data: a block's parallax layers, items and
// weather, the sky and the cloud templates. A drawing the art lacks leaves its item out (logged once);
// a layer falls back to its stand-in drawing or a flat band.

#include "presentation/scenery/scenery_data.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sprigel {
class RandomSource;
}
namespace sprigel::engine {
class EngineContext;
class GameObject;
class SpriteLibrary;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class CloudsController;
class HojasBlend;
class ScenarioController;
struct SceneView;

class SceneryBuilder {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  SceneryBuilder(engine::EngineContext& engine, const SceneryData& data, const SceneView& view,
                 RandomSource& random);

  // The scenery of one block as a child of `block`, dressed with layout `layout` (modulo their count).
  ScenarioController& BuildBlock(engine::Transform& block, int layout);
  // The flat sky of the visible area under `sky`.
  engine::SpriteRenderer& BuildSky(engine::Transform& sky);
  // The cloud spawner on `sky`, with the templates whose drawings exist.
  CloudsController& BuildClouds(engine::GameObject& sky);

 private:
  struct CloudLooks {
    SceneryCloudData data;
    std::array<SpritePtr, 3> back;  // summer, fall, winter; none: the look is its face alone
    std::array<SpritePtr, 3> face;
  };

  SpritePtr Find(const std::string& name) const;
  // The four seasons' sprites; nothing when one is missing (logged, with `item`).
  std::optional<SpriteBlendYearSprites> Resolve(const SeasonSpriteNames& names,
                                                const std::string& item) const;
  void BuildLayer(ScenarioController& block, engine::Transform& parent, const SceneryLayerData& layer);
  void BuildItem(engine::Transform& parent, const SceneryItemData& item);
  void BuildBlendItem(engine::Transform& parent, const SceneryItemData& item);
  void BuildTree(engine::Transform& parent, const SceneryItemData& item);
  void AddFallingLeaves(engine::Transform& tree, HojasBlend& hojas, const engine::Sprite& crown,
                        const SceneryItemData& data);
  void BuildPlainItem(engine::Transform& parent, const SceneryItemData& item);
  void BuildWeather(ScenarioController& block, engine::Transform& parent, const SceneryWeatherData& weather,
                    bool snow);
  engine::SpriteRenderer& AddRenderer(engine::Transform& parent, const std::string& name, SpritePtr sprite,
                                      const SceneryDrawOrder& draw, int orderOffset = 0);

  engine::EngineContext* _engine;
  engine::SpriteLibrary* _library;
  const SceneryData* _data;
  const SceneView* _view;
  RandomSource* _random;
  std::vector<CloudLooks> _clouds;
};

}  // namespace sprigel::presentation
