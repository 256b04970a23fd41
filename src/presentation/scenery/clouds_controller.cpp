/*
 * Keeps a list of drifting clouds that starts with two from Init. Step then either spawns one at
 * the right or moves them all, and does nothing before Init or while the view has no player. The
 * list holds plain pointers to objects the engine destroys, so each Destroy goes with a removal
 * from the list.
 */
#include "presentation/scenery/clouds_controller.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "lib/random_source.hpp"
#include "presentation/scenery/nube_controller.hpp"
#include "presentation/scenery/scene_view.hpp"

#include <algorithm>

namespace sprigel::presentation {

CloudsController::CloudsController(const SceneView& view, RandomSource& random, int templateCount,
                                   CloudMaker maker, CloudKind high)
    : _view(&view),
      _random(&random),
      _templateCount(templateCount),
      _maker(std::move(maker)),
      _high(std::move(high)) {}

void CloudsController::Init() {
  _running = true;
  _lastCloudSpawnTime = _view->realTime;
  SpawnCloud(_random->Range(-11.0f, 4.0f));
  SpawnCloud(_random->Range(-11.0f, 4.0f));
}

// The last template, the sprite order and the spawn rate are kept, so a later Init carries on from
// them.
void CloudsController::Reset() {
  _running = false;
  for (NubeController* cloud : _activeClouds) engine().Destroy(cloud->gameObject());
  _activeClouds.clear();
}

NubeController* CloudsController::SpawnCloud(float posX) {
  if (_templateCount <= 0) return nullptr;
  int index = 0;
  if (_templateCount > 1) {
    // Any template but the last one used.
    index = _random->Range(
        0, _lastTypeIndex >= 0 && _lastTypeIndex < _templateCount ? _templateCount - 1 : _templateCount);
    // The draw covers one template fewer and steps over the last one: with four templates and 1
    // used last, draws 0, 1, 2 become 0, 2, 3. This relies on the integer Range leaving out its
    // upper bound.
    if (_lastTypeIndex >= 0 && index >= _lastTypeIndex) ++index;
  }
  // Recorded before the maker runs, so a template that yields no cloud still counts as used.
  _lastTypeIndex = index;
  NubeController* cloud = _maker(index, transform());
  if (cloud == nullptr) return nullptr;
  const float y = _high(index) ? _random->Range(9.0f, 10.0f) : _random->Range(7.0f, 8.0f);
  cloud->transform().SetLocalPosition({posX, y, 0});
  cloud->SetSpriteOrder(_lastSpriteOrder);
  _lastSpriteOrder += 5;
  // Orders run 1005, 1010 and so on up to 10000, then start over, which places the next cloud
  // behind older ones still in the sky.
  if (_lastSpriteOrder > kLastSpriteOrder) _lastSpriteOrder = kFirstSpriteOrder;
  cloud->SetSpritesAccordingToSeason();
  _activeClouds.push_back(cloud);
  return cloud;
}

void CloudsController::Step() {
  if (!_running || !_view->hasPlayer) return;
  // Spring does not touch the spawn time, so a cloud can come in on the first step after it ends.
  if (_view->season != Season::Spring && _view->realTime - _lastCloudSpawnTime > _cloudSpawnRate) {
    SpawnCloud(kSpawnX);
    _lastCloudSpawnTime = _view->realTime;
    // The next wait in seconds: 20 at speed 0, 12 at speed 2, and never under 1, which holds from
    // speed 4.75 up.
    _cloudSpawnRate = std::max(20 - 4 * _view->playerSpeed, 1.0f);
    // Clouds stand still for the one frame in which another is spawned.
    return;
  }
  const float dt = _view->deltaTime;
  // The predicate also does the moving: each cloud is shifted and ticked first, then destroyed and
  // dropped if it has passed kLeaveX.
  std::erase_if(_activeClouds, [&](NubeController* cloud) {
    engine::Vec3 p = cloud->transform().localPosition();
    p.x -= dt * (cloud->relativeSpeed + _view->playerSpeed);
    cloud->transform().SetLocalPosition(p);
    cloud->SetSpritesAccordingToSeason();
    cloud->Tick(dt);
    if (p.x >= kLeaveX) return false;
    engine().Destroy(cloud->gameObject());
    return true;
  });
}

}  // namespace sprigel::presentation
