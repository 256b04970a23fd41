#pragma once

// The landscape's scene data, read from assets/scenery/scenery.json: the layers of a block and their
// parallax speeds, the block layouts with their items, the cloud templates, the sky's colours and the
// rain and snow. The app installs it as an engine service; a stage without it keeps a plain ground,
// sky and no items.

#include "data/enums.hpp"
#include "engine/core/math.hpp"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sprigel::engine {
class EngineContext;
}

namespace sprigel::presentation {

// Sprite names by season, in order through the season (Winter, Spring, Summer, Fall by the enum).
using SeasonSpriteNames = std::array<std::vector<std::string>, 4>;

struct SceneryDrawOrder {
  std::string sortingLayer = "Default";
  int order = 0;
};

// A looping decoration: a value that ping-pongs between its start and start + target.
struct SceneryDecorationData {
  enum class Kind { None, Sparkle, Grass, Bush };
  Kind kind = Kind::None;
  float duration = 1;
  float target = 0;  // grass: degrees; bush: added scale; sparkle: horizontal move
  float delay = 0;
  float fadeDuration = 1;  // sparkle only
  float fadeTarget = 0;
  float fadeDelay = 0;
};

struct SceneryItemData {
  std::string name;
  ScenarioItemType type = ScenarioItemType::SpriteBlend;
  engine::Vec2 position{};  // in the block: x from its left edge, y up from its bottom
  SeasonSpriteNames sprites;
  SceneryDrawOrder draw;
  SceneryDecorationData decoration;
  // Trees: the trunk under the leaves, and the leaves' sway.
  std::string trunk;
  float trunkTop = 0;
  float rotateDuration = 2;
  float rotateRelZ = 3;
  float fallTo = -0.5f;  // where the falling leaves end, in the tree's space
};

struct SceneryLayerData {
  std::string name;
  float speed = 1;
  float y = 0;
  SeasonSpriteNames sprites;                // one tile look per season, tiled across the layer's width
  std::string fallback;                     // drawn in place of a missing season's tile
  engine::Color fallbackColor{0, 0, 0, 0};  // a flat band of this height when no tile is drawn at all
  float fallbackHeight = 0;
  float tileTop = 0;  // the tile's top over `y`: the ground's grass line sits at `y`
  SceneryDrawOrder draw;
};

struct SceneryCloudData {
  std::string name;
  NubeTipo tipo = NubeTipo::Type1;
  float relativeSpeed = 1;
  float bob = 0.05f;                 // how far the cloud floats up and down
  std::array<std::string, 3> looks;  // summer, fall, winter: the base name of "…_fondo" and "…_cara"
  std::string fallback;              // one drawing for every look when a look is missing
  engine::Vec2 fallbackSize{};       // a flat white shape of this size when no drawing exists at all
};

struct SceneryWeatherData {
  std::string sprite;
  engine::Color color{1, 1, 1, 0.8f};
  float rate = 40;
  engine::Vec2 lifetime{2, 2.5f};
  engine::Vec2 size{0.1f, 0.2f};
  engine::Vec2 fallSpeed{8, 10};
  float drift = 0;    // sideways speed, either way
  float stretch = 0;  // drawn this many sizes long along the fall (0: as a square)
  float top = 10.8f;
  int maxParticles = 200;
  SceneryDrawOrder draw;
};

struct SceneryData {
  std::vector<SceneryLayerData> layers;
  std::vector<std::vector<SceneryItemData>> layouts;
  std::vector<SceneryCloudData> clouds;
  SceneryDrawOrder cloudDraw{"Default", -12000};  // added to the clouds' own orders
  std::array<engine::Color, 4> sky{};
  int skyOrder = -32000;
  SceneryWeatherData rain;
  SceneryWeatherData snow;

  // Reads the data; a field left out keeps its default. Throws nlohmann::json::exception on a bad shape.
  static SceneryData FromJson(const nlohmann::json& json);
  // The data of a file; nothing (logged) when it is missing or unreadable.
  static std::optional<SceneryData> Load(const std::filesystem::path& file);
  // Makes the data of `file` the engine's service; nothing when it cannot be read.
  static void Install(engine::EngineContext& engine, const std::filesystem::path& file);
  // What a stage shows without data: the plain ground and the season's sky.
  static SceneryData Plain();

  // Logs a drawing the art lacks and what becomes of `what` without it, once per drawing.
  void LogMissing(const std::string& what, const std::string& sprite) const;

 private:
  mutable std::set<std::string> _logged;
};

}  // namespace sprigel::presentation
