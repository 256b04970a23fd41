#pragma once

// One scenario block's scenery: its parallax layers, its decorated items and its rain and snow. The
// landscape gives it the block's relative position every frame; it places the layers, shows the time
// of year on every item and follows the weather.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

#include <vector>

namespace sprigel::engine {
class ParticleSystem;
}

namespace sprigel::presentation {

class ScenarioItemBase;
class ScenarioScroll;
struct SceneView;

class ScenarioController : public engine::Component {
 public:
  static constexpr float kMinWeatherSpeed = 0.2f;

  // Remembers what the stage shows and resets the block (as when a block is recycled).
  void Init(const SceneView& view);
  // Stops the rain and the snow, clearing what is in the air.
  void ResetEscenario();
  void CalculateScrollsPositions(float relativePosition);

  void StartRain();
  void StopRain(bool clear);
  void StartSnow();
  void StopSnow(bool clear);

  // The sparkles of a birth at `position` (world), under the block's ground, kept until the block is
  // reset or recycled; they play when the birth does.
  engine::ParticleSystem& AddParticlesBorn(engine::Vec3 position);
  engine::ParticleSystem* ParticleSystemBorn() const { return _particleSystemBorn.get(); }
  static constexpr const char* kBornLayer = "Floor";
  static constexpr int kBornOrder = 2000;

  void CalculateExtents();
  // Whether `pos.x` lies strictly inside the block's width (y is not tested).
  bool CheckPositionInside(engine::Vec3 pos) const;

  // Set-up by the scenery's builder.
  void AddLayer(ScenarioScroll& layer) { _layers.push_back(&layer); }
  void AddRain(engine::ParticleSystem& system) { _particlesRain.push_back(&system); }
  void AddSnow(engine::ParticleSystem& system) { _particlesSnow.push_back(&system); }

  // Every item below the block, collected on first use.
  const std::vector<ScenarioItemBase*>& ItemsBase();
  const std::vector<ScenarioScroll*>& Layers() const { return _layers; }
  const std::vector<engine::ParticleSystem*>& ParticlesRain() const { return _particlesRain; }
  const std::vector<engine::ParticleSystem*>& ParticlesSnow() const { return _particlesSnow; }
  float RelativePosition() const { return _relativePosition; }
  bool Raining() const { return _raining; }
  bool Snowing() const { return _snowing; }

  engine::Vec2 bottomLeft{}, bottomRight{}, topLeft{}, topRight{};

 private:
  const SceneView* _view = nullptr;
  std::vector<ScenarioScroll*> _layers;
  std::vector<ScenarioItemBase*> _itemsBase;
  bool _itemsCollected = false;
  std::vector<engine::ParticleSystem*> _particlesSnow;
  std::vector<engine::ParticleSystem*> _particlesRain;
  engine::Handle<engine::ParticleSystem> _particleSystemBorn;
  float _relativePosition = 0;
  bool _snowing = false;
  bool _raining = false;
};

}  // namespace sprigel::presentation
