#pragma once

// The cloud spawner: outside Spring a cloud comes in from the right now and then (sooner the faster
// the player walks), never from the template used last; every cloud drifts left and is let go far
// beyond the left edge.

#include "engine/core/component.hpp"

#include <functional>
#include <vector>

namespace sprigel {
class RandomSource;
}

namespace sprigel::presentation {

class NubeController;
struct SceneView;

class CloudsController : public engine::Component {
 public:
  static constexpr int kFirstSpriteOrder = 1005;
  static constexpr int kLastSpriteOrder = 10000;
  static constexpr float kSpawnX = 22;
  static constexpr float kLeaveX = -22;

  // Makes cloud `templateIndex` under `parent`; the controller places it.
  using CloudMaker = std::function<NubeController*(int templateIndex, engine::Transform& parent)>;
  // Which kind a template makes, to pick its height.
  using CloudKind = std::function<bool(int templateIndex)>;  // true: a high cloud (Type3, Type4)

  CloudsController(const SceneView& view, RandomSource& random, int templateCount, CloudMaker maker,
                   CloudKind high);

  // Starts running with two clouds already in the sky.
  void Init();
  // Stops and lets every cloud go.
  void Reset();
  // The frame's step: spawning, or moving the clouds.
  void Step();
  NubeController* SpawnCloud(float posX);

  bool Running() const { return _running; }
  const std::vector<NubeController*>& ActiveClouds() const { return _activeClouds; }
  int LastTypeIndex() const { return _lastTypeIndex; }
  int LastSpriteOrder() const { return _lastSpriteOrder; }
  float CloudSpawnRate() const { return _cloudSpawnRate; }

 private:
  const SceneView* _view;
  RandomSource* _random;
  int _templateCount;
  CloudMaker _maker;
  CloudKind _high;
  std::vector<NubeController*> _activeClouds;
  bool _running = false;
  double _lastCloudSpawnTime = 0;
  float _cloudSpawnRate = 10;
  int _lastTypeIndex = -1;
  int _lastSpriteOrder = kFirstSpriteOrder;
};

}  // namespace sprigel::presentation
