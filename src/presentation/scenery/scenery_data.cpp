#include "presentation/scenery/scenery_data.hpp"

#include "engine/core/engine_context.hpp"
#include "lib/enum_traits.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>

namespace sprigel::presentation {

namespace {

using nlohmann::json;

// JSON keys and sprite-name suffixes by season index. Both arrays must keep the order of the
// seasonal arrays in SceneryData, since the same index runs through all of them.
constexpr std::array<const char*, 4> kSeasonKeys{"winter", "spring", "summer", "fall"};
constexpr std::array<const char*, 4> kSeasonWords{"invierno", "primavera", "verano", "otono"};

// A lone string counts as a list of one; anything but an array of strings then throws a type
// error.
std::vector<std::string> Names(const json& value) {
  if (value.is_string()) return {value.get<std::string>()};
  return value.get<std::vector<std::string>>();
}

// "arbusto" gives arbusto_invierno, arbusto_primavera, …; an object lists each season's sprites.
SeasonSpriteNames SeasonSprites(const json& value) {
  SeasonSpriteNames out;
  if (value.is_string()) {
    for (std::size_t s = 0; s < 4; ++s) out[s] = {value.get<std::string>() + "_" + kSeasonWords[s]};
    return out;
  }
  // A season missing from the object keeps an empty list and is not an error here.
  for (std::size_t s = 0; s < 4; ++s) {
    if (value.contains(kSeasonKeys[s])) out[s] = Names(value.at(kSeasonKeys[s]));
  }
  return out;
}

// Numbers out of the range of the fields they are read into are a bad shape, as a wrong type is.
[[noreturn]] void OutOfRange(const json& value) {
  // The library's own exception type is used so that Load's catch handles it like a parse error.
  throw json::out_of_range::create(406, "number " + value.dump() + " is out of range", &value);
}

// Every number a float field may take: within float range.
void RefuseHugeNumbers(const json& root) {
  // An explicit stack replaces recursion, so deep nesting costs heap and not call stack. The
  // pointers stay valid because the tree is not changed meanwhile.
  std::vector<const json*> open{&root};
  while (!open.empty()) {
    const json& value = *open.back();
    open.pop_back();
    // Written as a negated comparison so that NaN is refused too. 1e39 fits a double but not a
    // float and is refused; integers need no test, as even 64-bit ones lie well inside float
    // range.
    if (value.is_number_float() && !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max())) {
      OutOfRange(value);
    }
    if (value.is_structured()) {
      for (const json& child : value) open.push_back(&child);
    }
  }
}

// An int field: like json::value, with a number out of int range refused.
int IntOf(const json& j, const char* key, int fallback) {
  // json::value deals with both cases: it throws when `j` is not an object and returns the
  // fallback when the key is absent.
  if (!j.is_object() || !j.contains(key)) return j.value(key, fallback);
  const json& value = j.at(key);
  if (value.is_number()) {
    // The range is tested as a double before converting, because 3000000000 would not survive the
    // conversion to int. A fraction within range passes and is cut: 2.7 gives 2.
    const double number = value.get<double>();
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) {
      OutOfRange(value);
    }
  }
  return value.get<int>();
}

// Components left out count as 1, so [0.2, 0.4] gives 0.2, 0.4, 1, 1: full blue and opaque.
engine::Color ColorOf(const json& value) {
  const auto c = value.get<std::vector<float>>();
  return {c.size() > 0 ? c[0] : 1, c.size() > 1 ? c[1] : 1, c.size() > 2 ? c[2] : 1, c.size() > 3 ? c[3] : 1};
}

// A single number stands for a range without spread: 2 gives {2, 2}.
engine::Vec2 RangeOf(const json& value) {
  if (value.is_number()) return {value.get<float>(), value.get<float>()};
  const auto r = value.get<std::vector<float>>();
  return {r.at(0), r.at(1)};
}

// `fallback` is taken by value and serves as both defaults and result, so each key left out keeps
// the caller's setting.
SceneryDrawOrder DrawOf(const json& j, SceneryDrawOrder fallback) {
  fallback.sortingLayer = j.value("sortingLayer", fallback.sortingLayer);
  fallback.order = IntOf(j, "order", fallback.order);
  return fallback;
}

// An unknown or absent kind becomes None without an error, while the numbers are still read.
SceneryDecorationData DecorationOf(const json& j) {
  SceneryDecorationData d;
  const std::string kind = j.value("kind", "");
  d.kind = kind == "sparkle" ? SceneryDecorationData::Kind::Sparkle
           : kind == "grass" ? SceneryDecorationData::Kind::Grass
           : kind == "bush"  ? SceneryDecorationData::Kind::Bush
                             : SceneryDecorationData::Kind::None;
  d.duration = j.value("duration", d.duration);
  d.target = j.value("target", d.target);
  d.delay = j.value("delay", d.delay);
  d.fadeDuration = j.value("fadeDuration", d.fadeDuration);
  d.fadeTarget = j.value("fadeTarget", d.fadeTarget);
  d.fadeDelay = j.value("fadeDelay", d.fadeDelay);
  return d;
}

// One item, or one per x of "xs" (a row of the same thing).
void ItemsOf(const json& j, std::vector<SceneryItemData>& out) {
  SceneryItemData item;
  item.name = j.value("name", "");
  const std::string type = j.value("type", "SpriteBlend");
  // An unknown type name quietly becomes a SpriteBlend item.
  item.type = EnumFromName<ScenarioItemType>(type).value_or(ScenarioItemType::SpriteBlend);
  item.position = {j.value("x", 0.0f), j.value("y", 0.0f)};
  if (j.contains("sprites")) item.sprites = SeasonSprites(j.at("sprites"));
  // Read after "sprites" so that it wins when both are given; the one drawing then serves all four
  // seasons.
  if (j.contains("sprite")) {
    for (auto& season : item.sprites) season = {j.at("sprite").get<std::string>()};
  }
  item.draw = DrawOf(j, item.draw);
  if (j.contains("decoration")) item.decoration = DecorationOf(j.at("decoration"));
  item.trunk = j.value("trunk", "");
  item.trunkTop = j.value("trunkTop", item.trunkTop);
  item.rotateDuration = j.value("rotateDuration", item.rotateDuration);
  item.rotateRelZ = j.value("rotateRelZ", item.rotateRelZ);
  item.fallTo = j.value("fallTo", item.fallTo);
  if (!j.contains("xs")) {
    out.push_back(std::move(item));
    return;
  }
  // Copies share everything but x and name: "arbol" with xs [1, 4.5] gives arbol_0 at 1 and
  // arbol_1 at 4.5. An empty "xs" adds no item.
  int i = 0;
  for (const auto& x : j.at("xs")) {
    SceneryItemData copy = item;
    copy.position.x = x.get<float>();
    copy.name += "_" + std::to_string(i++);
    out.push_back(std::move(copy));
  }
}

// Starts from the struct's defaults, not from Plain()'s rain or snow, so an object that gives only
// a rate has size 0.1 to 0.2.
SceneryWeatherData WeatherOf(const json& j) {
  SceneryWeatherData w;
  w.sprite = j.value("sprite", "");
  if (j.contains("color")) w.color = ColorOf(j.at("color"));
  w.rate = j.value("rate", w.rate);
  if (j.contains("lifetime")) w.lifetime = RangeOf(j.at("lifetime"));
  if (j.contains("size")) w.size = RangeOf(j.at("size"));
  if (j.contains("fallSpeed")) w.fallSpeed = RangeOf(j.at("fallSpeed"));
  w.drift = j.value("drift", w.drift);
  w.stretch = j.value("stretch", w.stretch);
  w.top = j.value("top", w.top);
  w.maxParticles = IntOf(j, "maxParticles", w.maxParticles);
  w.draw = DrawOf(j, w.draw);
  return w;
}

}  // namespace

SceneryData SceneryData::FromJson(const json& j) {
  // Must come before any field is read: the float reads below do no range check of their own.
  RefuseHugeNumbers(j);
  SceneryData d = Plain();
  if (j.contains("sky")) {
    const json& sky = j.at("sky");
    // The sky is merged season by season; a season not listed keeps its plain colour.
    for (std::size_t s = 0; s < 4; ++s) {
      if (sky.contains(kSeasonKeys[s])) d.sky[s] = ColorOf(sky.at(kSeasonKeys[s]));
    }
    d.skyOrder = IntOf(sky, "order", d.skyOrder);
  }
  if (j.contains("layers")) {
    // Unlike the sky, layers are replaced as a whole: once the key is present, even with an empty
    // list, the plain ground is gone.
    d.layers.clear();
    for (const json& l : j.at("layers")) {
      SceneryLayerData layer;
      layer.name = l.value("name", "");
      layer.speed = l.value("speed", layer.speed);
      layer.y = l.value("y", layer.y);
      if (l.contains("sprites")) layer.sprites = SeasonSprites(l.at("sprites"));
      layer.fallback = l.value("fallback", "");
      if (l.contains("fallbackColor")) layer.fallbackColor = ColorOf(l.at("fallbackColor"));
      layer.fallbackHeight = l.value("fallbackHeight", layer.fallbackHeight);
      layer.tileTop = l.value("tileTop", layer.tileTop);
      layer.draw = DrawOf(l, layer.draw);
      d.layers.push_back(std::move(layer));
    }
  }
  for (const json& layout : j.value("layouts", json::array())) {
    std::vector<SceneryItemData> items;
    // One entry with "xs" may add several items, so a layout can hold more items than the JSON has
    // entries.
    for (const json& item : layout) ItemsOf(item, items);
    d.layouts.push_back(std::move(items));
  }
  // Cleared only when the key exists; otherwise the two plain clouds stay.
  if (j.contains("clouds")) d.clouds.clear();
  for (const json& c : j.value("clouds", json::array())) {
    SceneryCloudData cloud;
    cloud.name = c.value("name", "");
    cloud.tipo = EnumFromName<NubeTipo>(c.value("tipo", "Type1")).value_or(NubeTipo::Type1);
    cloud.relativeSpeed = c.value("relativeSpeed", cloud.relativeSpeed);
    cloud.bob = c.value("bob", cloud.bob);
    // The order here is summer, fall, winter, not the season index used elsewhere, and spring has
    // no look of its own.
    cloud.looks = {c.value("summer", ""), c.value("fall", ""), c.value("winter", "")};
    cloud.fallback = c.value("fallback", "");
    if (c.contains("fallbackSize")) cloud.fallbackSize = RangeOf(c.at("fallbackSize"));
    d.clouds.push_back(std::move(cloud));
  }
  if (j.contains("cloudDraw")) d.cloudDraw = DrawOf(j.at("cloudDraw"), d.cloudDraw);
  if (j.contains("rain")) d.rain = WeatherOf(j.at("rain"));
  if (j.contains("snow")) d.snow = WeatherOf(j.at("snow"));
  return d;
}

std::optional<SceneryData> SceneryData::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    spdlog::warn("[Scenery] No scene data at {}; the stage stays plain", file.string());
    return std::nullopt;
  }
  try {
    // Syntax errors from parse and the wrong types and huge numbers refused by FromJson arrive as
    // json::exception, so one catch covers them and no half-read data gets out.
    return FromJson(json::parse(in));
  } catch (const json::exception& e) {
    spdlog::error("[Scenery] The scene data {} cannot be read ({}); the stage stays plain", file.string(),
                  e.what());
    return std::nullopt;
  }
}

void SceneryData::Install(engine::EngineContext& engine, const std::filesystem::path& file) {
  // When Load gives nothing, the engine's services stay as they were.
  if (auto data = Load(file)) engine.SetService(std::make_unique<SceneryData>(std::move(*data)));
}

SceneryData SceneryData::Plain() {
  SceneryData d;
  d.sky = {engine::Color{0.75f, 0.8f, 0.88f, 1}, engine::Color{0.65f, 0.88f, 0.8f, 1},
           engine::Color{0.55f, 0.8f, 0.98f, 1}, engine::Color{0.85f, 0.75f, 0.6f, 1}};
  SceneryLayerData ground;
  ground.name = "suelo";
  ground.speed = 1;
  ground.y = 1.5f;
  // The same drawing in all four seasons, so the plain ground does not change over the year.
  for (auto& season : ground.sprites) season = {"suelo_verano"};
  ground.fallback = "suelo_verano";
  ground.fallbackColor = {0.45f, 0.7f, 0.3f, 1};
  ground.fallbackHeight = 1.5f;
  ground.tileTop = 0.3f;
  ground.draw = {"Default", -100};
  d.layers.push_back(std::move(ground));
  // Lifetime times fall speed gives 8 to 9.9 for rain and 7.36 to 10.8 for snow, neither above the
  // default top of 10.8. Change the values together.
  d.rain.size = {0.04f, 0.05f};
  d.rain.stretch = 4;
  d.rain.color = {0.72f, 0.82f, 1, 0.7f};
  d.rain.lifetime = {1, 1.1f};
  d.rain.fallSpeed = {8, 9};
  d.snow.size = {0.08f, 0.14f};
  d.snow.lifetime = {4.6f, 5.4f};
  d.snow.fallSpeed = {1.6f, 2};
  d.snow.rate = 20;
  SceneryCloudData cloud;
  cloud.name = "nube";
  cloud.fallback = "nube_1";
  cloud.fallbackSize = {2.4f, 0.9f};
  d.clouds.push_back(cloud);
  // The same object is reused after being copied in, so the second cloud keeps the first one's
  // fallback drawing, size and bob.
  cloud.name = "nube_alta";
  cloud.tipo = NubeTipo::Type3;
  cloud.relativeSpeed = 0.6f;
  d.clouds.push_back(cloud);
  return d;
}

void SceneryData::LogMissing(const std::string& what, const std::string& sprite) const {
  // insert reports true only for a new name. The key is the drawing alone, so a second item
  // lacking the same drawing is not logged.
  if (_logged.insert(sprite).second) spdlog::info("[Scenery] No drawing \"{}\" yet: {}", sprite, what);
}

}  // namespace sprigel::presentation
