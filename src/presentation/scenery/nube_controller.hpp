#pragma once

// One cloud: the same outline in three seasonal looks, cross-faded by the time of year.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "presentation/scenery/cloud_season_item.hpp"

#include <memory>

namespace sprigel::presentation {

struct SceneView;

class NubeController : public engine::Component {
 public:
  NubeController(const SceneView& view, NubeTipo tipo, float relativeSpeed);

  void Init(std::unique_ptr<CloudSeasonItem> summer, std::unique_ptr<CloudSeasonItem> fall,
            std::unique_ptr<CloudSeasonItem> winter);
  // The cloud's base order `b`: each look sits at b, b + 2 or b + 4 by the season.
  void SetSpriteOrder(int order);
  void SetSpritesAccordingToSeason();
  void Tick(float deltaTime);

  NubeTipo tipo;
  float relativeSpeed;
  // Added to the cloud's order when it is drawn, to keep clouds behind the rest of the landscape.
  int orderOffset = 0;
  int SpriteOrderPosition() const { return _spriteOrderPosition; }
  const CloudSeasonItem& ItemSummer() const { return *itemSummer; }
  const CloudSeasonItem& ItemFall() const { return *itemFall; }
  const CloudSeasonItem& ItemWinter() const { return *itemWinter; }

 private:
  const SceneView* _view;
  int _spriteOrderPosition = 0;
  std::unique_ptr<CloudSeasonItem> itemSummer;
  std::unique_ptr<CloudSeasonItem> itemWinter;
  std::unique_ptr<CloudSeasonItem> itemFall;
};

}  // namespace sprigel::presentation
