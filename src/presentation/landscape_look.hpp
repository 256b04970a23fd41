#pragma once

// The landscape: each scenario block's scenery (parallax hills, ground, trees, bushes, grass, ponds,
// rain and snow) following the time of year, the sky's colour by season and the clouds. It drives the
// blocks from here every frame with their relative positions, and initialises a block again when the
// controller recycles it. The scene data comes from the SceneryData service (assets/scenery), or a
// plain ground and sky without it.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "lib/random_source.hpp"
#include "presentation/scenery/scene_view.hpp"
#include "presentation/scenery/scenery_data.hpp"

#include <memory>
#include <vector>

namespace sprigel {
class GameController;
}
namespace sprigel::engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class CloudsController;
class ScenarioController;

class LandscapeLook : public engine::Component {
 public:
  // The scenery's own draws (tree shapes, clouds), apart from the life's.
  static constexpr std::uint64_t kSeed = 0x5CE4E;

  explicit LandscapeLook(GameController& controller) : _controller(&controller), _random(kSeed) {}
  void LateUpdate() override;

  // The clouds in the sky now.
  std::vector<engine::GameObject*> Clouds() const;
  CloudsController* CloudSpawner() const { return _clouds.get(); }
  // Each block's scenery, in the controller's left-to-right order.
  std::vector<ScenarioController*> Blocks() const;
  const SceneView& View() const { return _view; }
  // The ground's top, in a scenario block's space: where the characters' feet are.
  static constexpr float GroundTop() { return 1.5f; }
  // The local position that puts `sprite`'s top-left corner at `topLeft`, whatever its pivot.
  static engine::Vec3 TopLeftAt(const engine::Sprite& sprite, engine::Vec2 topLeft);

 private:
  struct Block {
    engine::Handle<engine::GameObject> object;
    engine::Handle<ScenarioController> scenery;
    float lastX = 0;
  };

  bool Current() const;
  void Build();
  void RefreshView();
  engine::Color SkyColor() const;

  GameController* _controller;
  RandomSource _random;
  SceneryData _plain = SceneryData::Plain();
  SceneView _view;
  std::vector<Block> _blocks;
  engine::Handle<engine::GameObject> _skyObject;
  engine::Handle<engine::SpriteRenderer> _sky;
  engine::Handle<CloudsController> _clouds;
};

}  // namespace sprigel::presentation
