#pragma once

// A bare engine with the scenery's fixture drawings, a hand-filled view of the stage and a seeded
// generator: enough to build and step scenery pieces without a life.

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "lib/random_source.hpp"
#include "presentation/scenery/scene_view.hpp"
#include "presentation/scenery/scenery_data.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace sprigel::presentation::testing {

inline std::filesystem::path SceneryArt() {
  return std::filesystem::path(SPRIGEL_TEST_FIXTURES) / "scenery_art";
}

class SceneryFixture {
 public:
  SceneryFixture() {
    engine::SpriteLibrary::Options art;
    art.artFolder = SceneryArt();
    art.threads = 1;
    library = &engine::SpriteLibrary::Install(engine, art);
  }

  std::shared_ptr<const engine::Sprite> Sprite(const char* name) { return library->GetSprite(name); }
  static SceneryData Data(const char* json) { return SceneryData::FromJson(nlohmann::json::parse(json)); }
  // Moves the view on by one frame of `dt` seconds at `p` in `season`.
  void At(float p, Season season, float dt = 1.0f / 60) {
    view.yearPercentage = p;
    view.season = season;
    view.deltaTime = dt;
  }

  engine::EngineContext engine;
  engine::SpriteLibrary* library = nullptr;
  SceneView view;
  RandomSource random{7};
};

}  // namespace sprigel::presentation::testing
