#include "presentation/scenery/scenery_builder.hpp"

#include "data/constants.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/quality_settings.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "lib/random_source.hpp"
#include "presentation/look_parts.hpp"
#include "presentation/scenery/arbusto_animation.hpp"
#include "presentation/scenery/clouds_controller.hpp"
#include "presentation/scenery/destello_agua_animation.hpp"
#include "presentation/scenery/hierba_rotation_animation.hpp"
#include "presentation/scenery/hojas_blend.hpp"
#include "presentation/scenery/nube_controller.hpp"
#include "presentation/scenery/scenario_controller.hpp"
#include "presentation/scenery/scenario_item_base.hpp"
#include "presentation/scenery/scenario_scroll.hpp"
#include "presentation/scenery/sprite_blend.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::presentation {

namespace {
// Tiles reach this far over their neighbour, so that no seam of sky shows between them.
constexpr float kTileOverlap = 0.02f;

// The index is the numeric value of Season, so the season arrays in the data must follow that
// enum's order.
SpriteBlendYearSprites::SpriteList& ListOf(SpriteBlendYearSprites& years, std::size_t season) {
  switch (static_cast<Season>(season)) {
    case Season::Winter:
      return years.spritesWinter;
    case Season::Spring:
      return years.spritesSpring;
    case Season::Summer:
      return years.spritesSummer;
    case Season::Fall:
      return years.spritesFall;
  }
  // Reached only by a value that matches none of the four seasons.
  return years.spritesSummer;
}
}  // namespace

SceneryBuilder::SceneryBuilder(engine::EngineContext& engine, const SceneryData& data, const SceneView& view,
                               RandomSource& random)
    : _engine(&engine),
      _library(engine.service<engine::SpriteLibrary>()),
      _data(&data),
      _view(&view),
      _random(&random) {
  for (const SceneryCloudData& cloud : data.clouds) {
    CloudLooks looks;
    looks.data = cloud;
    SpritePtr fallback = Find(cloud.fallback);
    // With no fallback drawing but a size given, a plain quad stands in. The size is in world
    // units and the rect in pixels, hence the factor: at 100 pixels per unit, a width of 3 becomes
    // 300.
    if (fallback == nullptr && cloud.fallbackSize.x > 0 && cloud.fallbackSize.y > 0) {
      auto quad = std::make_shared<engine::Sprite>();
      quad->name = "quad";
      quad->rect = {0, 0, cloud.fallbackSize.x * quad->pixelsPerUnit,
                    cloud.fallbackSize.y * quad->pixelsPerUnit};
      fallback = std::move(quad);
    }
    // The three looks are in the order summer, fall, winter, the order in which BuildClouds passes
    // them to NubeController::Init.
    bool complete = true;
    for (std::size_t i = 0; i < 3 && complete; ++i) {
      looks.back[i] = Find(cloud.looks[i] + "_fondo");
      looks.face[i] = Find(cloud.looks[i] + "_cara");
      if (looks.back[i] == nullptr || looks.face[i] == nullptr) {
        looks.back[i] = nullptr;
        looks.face[i] = fallback;
      }
      // One look with nothing to draw leaves out the whole cloud and ends the loop. Cloud indices
      // therefore count the kept clouds, not the entries in the data.
      if (looks.face[i] == nullptr) {
        data.LogMissing("the cloud " + cloud.name + " is left out", cloud.looks[i] + "_cara");
        complete = false;
      }
    }
    if (complete) _clouds.push_back(std::move(looks));
  }
}

// Answers null when there is no library, the name is empty or the library lacks it, so callers
// have to test the result.
SceneryBuilder::SpritePtr SceneryBuilder::Find(const std::string& name) const {
  if (_library == nullptr || name.empty() || !_library->Has(name)) return nullptr;
  return _library->GetSprite(name);
}

// All or nothing: a result means every season has at least one sprite, which lets callers take the
// first summer sprite without a test. BuildLayer, which accepts gaps, does its own lookup instead.
std::optional<SpriteBlendYearSprites> SceneryBuilder::Resolve(const SeasonSpriteNames& names,
                                                              const std::string& item) const {
  SpriteBlendYearSprites years;
  for (std::size_t s = 0; s < 4; ++s) {
    // A season with no names drops the item without a log entry; only a name that cannot be found
    // is logged.
    if (names[s].empty()) return std::nullopt;
    for (const std::string& name : names[s]) {
      SpritePtr sprite = Find(name);
      if (sprite == nullptr) {
        _data->LogMissing(item + " is left out", name);
        return std::nullopt;
      }
      ListOf(years, s).push_back(std::move(sprite));
    }
  }
  return years;
}

// The sprite may be null: the top look of a blend is made that way and starts out empty.
engine::SpriteRenderer& SceneryBuilder::AddRenderer(engine::Transform& parent, const std::string& name,
                                                    SpritePtr sprite, const SceneryDrawOrder& draw,
                                                    int orderOffset) {
  auto& object = _engine->CreateGameObject(name, &parent);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
  renderer.SetSortingLayerName(draw.sortingLayer);
  renderer.SetSortingOrder(draw.order + orderOffset);
  return renderer;
}

ScenarioController& SceneryBuilder::BuildBlock(engine::Transform& block, int layout) {
  auto& root = _engine->CreateGameObject("Scenery", &block);
  auto& controller = root.AddComponent<ScenarioController>();
  // The quality may leave out the farthest layers (they are listed far to near, the ground last).
  const int farKept = engine::QualitySettings::Of(*_engine).profile().farLayers;
  const int layerCount = static_cast<int>(_data->layers.size());
  // The ground is always kept, besides farKept far layers. With 6 layers and farKept 2, 6 - 1 - 2
  // = 3 are skipped and layers 3, 4 and 5 are built. A negative farKept keeps them all; 0 leaves
  // the ground alone.
  const int skipped = farKept < 0 ? 0 : std::max(0, layerCount - 1 - farKept);
  for (int i = skipped; i < layerCount; ++i)
    BuildLayer(controller, root.transform(), _data->layers[static_cast<std::size_t>(i)]);
  if (!_data->layouts.empty()) {
    const auto count = static_cast<int>(_data->layouts.size());
    // Wraps any layout number into range, negative ones too: with 3 layouts, -1 % 3 is -1, plus 3
    // is 2, so the last layout is used.
    const auto& items = _data->layouts[static_cast<std::size_t>(((layout % count) + count) % count)];
    for (const SceneryItemData& item : items) BuildItem(root.transform(), item);
  }
  BuildWeather(controller, root.transform(), _data->rain, false);
  BuildWeather(controller, root.transform(), _data->snow, true);
  // Init comes last because its reset stops the rain and snow systems just added.
  controller.Init(*_view);
  return controller;
}

void SceneryBuilder::BuildLayer(ScenarioController& block, engine::Transform& parent,
                                const SceneryLayerData& layer) {
  // The "Layer_" prefix matters: ScenarioController looks up "Layer_suelo" by name to put the
  // birth sparkles under the ground.
  auto& object = _engine->CreateGameObject("Layer_" + layer.name, &parent);
  object.transform().SetLocalPosition({0, layer.y, 0});
  auto& scroll = object.AddComponent<ScenarioScroll>(layer.speed);
  // Registered before any sprite is looked up, so the layer slides with the others whatever it
  // ends up drawing.
  block.AddLayer(scroll);
  // Each season's tile, or the stand-in where a season is not drawn yet.
  const SpritePtr fallback = Find(layer.fallback);
  SpriteBlendYearSprites years;
  bool any = false;
  for (std::size_t s = 0; s < 4; ++s) {
    for (const std::string& name : layer.sprites[s]) {
      SpritePtr sprite = Find(name);
      if (sprite == nullptr) {
        _data->LogMissing("the layer " + layer.name + " draws its stand-in", name);
        sprite = fallback;
      }
      if (sprite != nullptr) ListOf(years, s).push_back(std::move(sprite));
    }
    any = any || !ListOf(years, s).empty();
  }
  if (!any) {
    // Without a single tile the layer becomes a plain coloured band, provided the data gives it a
    // visible colour and a height. It is as wide as the layer and is shifted down by half its
    // height, so it hangs from the layer's y.
    if (layer.fallbackColor.a <= 0 || layer.fallbackHeight <= 0) return;
    auto& band =
        AddPart(*_engine, object.transform(), "band", "", {scroll.Width(), layer.fallbackHeight},
                layer.fallbackColor, {scroll.Width() / 2, -layer.fallbackHeight / 2, 0}, layer.draw.order);
    band.SetSortingLayerName(layer.draw.sortingLayer);
    return;
  }
  // A season without a tile of its own borrows the next drawn one.
  for (std::size_t s = 0; s < 4; ++s) {
    // Looks ahead through the seasons, wrapping round, until the list has something. If only
    // season 2 is drawn, 0 finds it two steps on, 1 one step on, and 3 wraps to 0, which is filled
    // by then. At least one list has a tile here, so none is empty afterwards.
    for (std::size_t k = 1; k < 4 && ListOf(years, s).empty(); ++k)
      ListOf(years, s) = ListOf(years, (s + k) % 4);
  }
  // The first summer sprite sets the tile count, scale and offset for every season, so the other
  // seasons' tiles should share its bounds.
  const SpritePtr& first = years.spritesSummer.front();
  const engine::Rect bounds = first->bounds();
  const float width = scroll.Width();
  // A whole number of tiles, at least one, is stretched to fill the layer exactly. A layer 24 wide
  // with a sprite 10 wide rounds 2.4 to 2 tiles of 12, each scaled by 12.02 / 10 = 1.202 with the
  // overlap.
  const int tiles = std::max(1, static_cast<int>(std::lround(width / bounds.width)));
  const float tileWidth = width / static_cast<float>(tiles);
  const float scaleX = (tileWidth + kTileOverlap) / bounds.width;
  // A positive tileTop sets the height of the sprite's upper edge; otherwise its lower edge sits
  // on the layer's origin. With bounds from -2 to 2, a tileTop of 3 gives y = 1, and none gives y
  // = 2.
  const float y = layer.tileTop > 0 ? layer.tileTop - (bounds.y + bounds.height) : -bounds.y;
  for (int i = 0; i < tiles; ++i) {
    auto& tile = _engine->CreateGameObject("tile" + std::to_string(i), &object.transform());
    // Taking off the scaled left bound puts the tile's left edge at i × tileWidth wherever the
    // sprite's pivot lies. With a left bound of -5 and a scale of 1.202, tile 1 of width 12 sits
    // at 18.01 and starts at 12.
    tile.transform().SetLocalPosition({static_cast<float>(i) * tileWidth - bounds.x * scaleX, y, 0});
    tile.transform().SetLocalScale({scaleX, 1, 1});
    auto& item = tile.AddComponent<ScenarioItemBase>(ScenarioItemType::SpriteBlend, *_view);
    // Both looks of a tile at one order, the next look made (and so drawn) right after the first: where
    // two tiles overlap, the later one draws its whole cross-fade over the earlier one, so no strip of
    // the overlap shows the next look twice.
    auto& bottom = AddRenderer(tile.transform(), "bottom", first, layer.draw);
    auto& top = AddRenderer(tile.transform(), "top", nullptr, layer.draw);
    auto blend = std::make_unique<SpriteBlend>(bottom, top);
    blend->SetOrder(layer.draw.order);
    // Has to follow SetOrder, so that the order given here is the one that stands.
    top.SetSortingOrder(layer.draw.order);
    // The sprites are copied, not moved, because the next tile needs them as well.
    item.SetSpriteBlend(std::move(blend), years);
    item.SetWidth(tileWidth);
  }
}

void SceneryBuilder::BuildItem(engine::Transform& parent, const SceneryItemData& item) {
  switch (item.type) {
    case ScenarioItemType::Hojas:
      BuildTree(parent, item);
      break;
    case ScenarioItemType::SpriteBlend:
      BuildBlendItem(parent, item);
      break;
    case ScenarioItemType::Static:
    case ScenarioItemType::Dynamic:
    case ScenarioItemType::Animator:
      BuildPlainItem(parent, item);
      break;
  }
}

void SceneryBuilder::BuildBlendItem(engine::Transform& parent, const SceneryItemData& data) {
  // Resolved before anything is created, so an item that is left out leaves no empty object
  // behind.
  auto years = Resolve(data.sprites, data.name);
  if (!years) return;
  auto& object = _engine->CreateGameObject(data.name, &parent);
  object.transform().SetLocalPosition({data.position.x, data.position.y, 0});
  auto& item = object.AddComponent<ScenarioItemBase>(ScenarioItemType::SpriteBlend, *_view);
  // Holds its own reference to the sprite, because years is moved into the item below while the
  // width is still read from this one afterwards.
  const SpritePtr first = years->spritesSummer.front();
  auto& bottom = AddRenderer(object.transform(), "bottom", first, data.draw);
  auto& top = AddRenderer(object.transform(), "top", nullptr, data.draw, 1);
  auto blend = std::make_unique<SpriteBlend>(bottom, top);
  blend->SetOrder(data.draw.order);
  item.SetSpriteBlend(std::move(blend), std::move(*years));
  item.SetWidth(first->size().x);
  // Only grass and bush movements apply to a blended item; another kind adds nothing here.
  const SceneryDecorationData& d = data.decoration;
  if (d.kind == SceneryDecorationData::Kind::Grass) {
    item.AddDecoration(std::make_unique<HierbaRotationAnimation>(object.transform(), d.duration, d.target));
  } else if (d.kind == SceneryDecorationData::Kind::Bush) {
    item.AddDecoration(std::make_unique<ArbustoAnimation>(object.transform(), d.duration, d.target));
  }
}

void SceneryBuilder::BuildTree(engine::Transform& parent, const SceneryItemData& data) {
  // Trunk and leaves are both checked before the first object is made, so a tree is built whole or
  // not at all.
  const SpritePtr trunk = Find(data.trunk);
  if (trunk == nullptr) {
    _data->LogMissing(data.name + " is left out", data.trunk);
    return;
  }
  auto years = Resolve(data.sprites, data.name);
  if (!years) return;
  auto& object = _engine->CreateGameObject(data.name, &parent);
  object.transform().SetLocalPosition({data.position.x, data.position.y, 0});
  AddRenderer(object.transform(), "trunk", trunk, data.draw);
  // The crown has an object of its own at the top of the trunk, so turning it leaves the trunk
  // still.
  auto& leaves = _engine->CreateGameObject("leaves", &object.transform());
  leaves.transform().SetLocalPosition({0, data.trunkTop, 0});
  // At rest the crown leans half its sway one way, so that it sways about upright.
  leaves.transform().SetLocalRotationZ(360 - data.rotateRelZ / 2);
  const SpritePtr first = years->spritesSummer.front();
  // Draw orders climb from the trunk: crown looks at +1 and +2, falling leaves at +3, so each part
  // covers the one before.
  auto& bottom = AddRenderer(leaves.transform(), "bottom", first, data.draw, 1);
  auto& top = AddRenderer(leaves.transform(), "top", nullptr, data.draw, 2);
  auto& item = object.AddComponent<ScenarioItemBase>(ScenarioItemType::Hojas, *_view);
  auto blend = std::make_unique<SpriteBlend>(bottom, top);
  blend->SetOrder(data.draw.order + 1);
  item.SetSpriteBlend(std::move(blend), std::move(*years));
  // Must come after SetSpriteBlend: the leaves' blend works on the item's own blend and sprite
  // lists, and Blend() is null until one has been set.
  item.SetHojas(std::make_unique<HojasBlend>(leaves.transform(), *item.Blend(), item.YearSprites(), *_view,
                                             *_random, data.rotateDuration, data.rotateRelZ));
  item.Hojas()->SetEndY(data.fallTo);
  item.SetWidth(1.5f * first->size().x);
  AddFallingLeaves(object.transform(), *item.Hojas(), *first, data);
}

void SceneryBuilder::AddFallingLeaves(engine::Transform& tree, HojasBlend& hojas, const engine::Sprite& crown,
                                      const SceneryItemData& data) {
  // The crown stays on its branches; loose leaves from all over it fall in its stead.
  constexpr int kLeaves = 7;
  const char* drawings[] = {"hoja_otono_1", "hoja_otono_2"};
  const engine::Vec2 size = crown.size();
  for (int i = 0; i < kLeaves; ++i) {
    // The two drawings alternate, so seven leaves use the first four times and the second three
    // times.
    const SpritePtr sprite = Find(drawings[i % 2]);
    // A missing drawing ends the loop without a log entry; the tree stays, with the leaves made so
    // far.
    if (sprite == nullptr) return;
    auto& leaf = AddRenderer(tree, "fallingLeaf" + std::to_string(i), sprite, data.draw, 3);
    // Leaves start spread over the crown: up to 38% of its width to either side, and 20% to 85% of
    // its height above the trunk's top. For a crown 4 wide and 3 high that is x within ±1.52 and y
    // from 0.6 to 2.55 above the trunk. They hang from the tree, not from the crown, so the
    // crown's turning does not carry them.
    leaf.transform().SetLocalPosition(
        {_random->Range(-0.38f, 0.38f) * size.x, data.trunkTop + _random->Range(0.2f, 0.85f) * size.y, 0});
    leaf.transform().SetLocalRotationZ(_random->Range(0.0f, 360.0f));
    hojas.AddFallingLeaf(leaf.transform());
  }
}

void SceneryBuilder::BuildPlainItem(engine::Transform& parent, const SceneryItemData& data) {
  // These items show one sprite all year: the first summer name, or the item's own name when the
  // data lists none.
  const std::string& name = data.sprites[static_cast<std::size_t>(Season::Summer)].empty()
                                ? data.name
                                : data.sprites[static_cast<std::size_t>(Season::Summer)].front();
  const SpritePtr sprite = Find(name);
  if (sprite == nullptr) {
    _data->LogMissing(data.name + " is left out", name);
    return;
  }
  auto& object = _engine->CreateGameObject(data.name, &parent);
  object.transform().SetLocalPosition({data.position.x, data.position.y, 0});
  auto& item = object.AddComponent<ScenarioItemBase>(data.type, *_view);
  auto& renderer = AddRenderer(object.transform(), "sprite", sprite, data.draw);
  // The other types built here keep a width of 0.
  if (data.type == ScenarioItemType::Animator) item.SetWidth(sprite->size().x);
  const SceneryDecorationData& d = data.decoration;
  switch (d.kind) {
    case SceneryDecorationData::Kind::Sparkle:
      // The sparkle works on the sprite's renderer and its transform, while grass and bush act on
      // the item's whole object.
      item.AddDecoration(std::make_unique<DestelloAguaAnimation>(renderer.transform(), renderer, d));
      break;
    case SceneryDecorationData::Kind::Grass:
      item.AddDecoration(std::make_unique<HierbaRotationAnimation>(object.transform(), d.duration, d.target));
      break;
    case SceneryDecorationData::Kind::Bush:
      item.AddDecoration(std::make_unique<ArbustoAnimation>(object.transform(), d.duration, d.target));
      break;
    case SceneryDecorationData::Kind::None:
      break;
  }
}

void SceneryBuilder::BuildWeather(ScenarioController& block, engine::Transform& parent,
                                  const SceneryWeatherData& weather, bool snow) {
  // A rate of zero or less means the block has no such weather. The controller's list then stays
  // empty, and starting or stopping it changes only the flag.
  if (weather.rate <= 0) return;
  auto& object = _engine->CreateGameObject(snow ? "Snow" : "Rain", &parent);
  // Centred on the block, because the emitting box below is as wide as the block and reaches half
  // its width to either side.
  object.transform().SetLocalPosition({Constants::scenarioWidth / 2, weather.top, 0});
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.SetSortingLayerName(weather.draw.sortingLayer);
  system.SetSortingOrder(weather.draw.order);
  // The seed is drawn from the builder's random source, so a repeatable source gives repeatable
  // weather as long as things are built in the same order.
  system.SetRandomSeed(static_cast<std::uint32_t>(_random->Range(1, 1 << 30)));
  auto& main = system.main();
  main.playOnAwake = false;
  main.looping = true;
  main.startLifetime = {weather.lifetime.x, weather.lifetime.y};
  main.startSpeed = {weather.fallSpeed.x, weather.fallSpeed.y};
  main.startSize = {weather.size.x, weather.size.y};
  main.startColorMin = weather.color;
  main.startColorMax = weather.color;
  // Sideways speed is spread evenly about zero: a drift of 0.5 gives -0.5 to 0.5, so particles
  // wander both ways.
  main.startVelocityMin = {-weather.drift, 0};
  main.startVelocityMax = {weather.drift, 0};
  main.maxParticles = weather.maxParticles;
  // Only snow turns as it falls.
  if (snow) main.angularVelocity = {-90, 90};
  system.emission().rateOverTime = weather.rate;
  auto& shape = system.shape();
  shape.shapeType = engine::ParticleShapeType::Box;
  shape.boxSize = {Constants::scenarioWidth, 0.2f};
  shape.direction = {0, -1};
  auto& look = system.rendererModule();
  look.sprite = Find(weather.sprite);
  // Without a stretch value the system keeps its default render mode.
  if (weather.stretch > 0) {
    look.renderMode = engine::ParticleRenderMode::Stretch;
    look.lengthScale = weather.stretch;
  }
  // Built silent; the block's controller plays it when the view's weather calls for it.
  system.Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  (snow ? static_cast<void>(block.AddSnow(system)) : static_cast<void>(block.AddRain(system)));
}

engine::SpriteRenderer& SceneryBuilder::BuildSky(engine::Transform& sky) {
  // The offset is half the size, so the sky's object marks the lower left corner. The width of
  // 19.2 equals the view's default span from -9.6 to 9.6.
  auto& renderer =
      AddPart(*_engine, sky, "sky", "", {19.2f, 10.8f}, _data->sky[2], {9.6f, 5.4f, 0}, _data->skyOrder);
  return renderer;
}

CloudsController& SceneryBuilder::BuildClouds(engine::GameObject& sky) {
  // The spawner makes clouds long after the builder is gone: the maker keeps its own copies.
  auto clouds = std::make_shared<const std::vector<CloudLooks>>(_clouds);
  // The engine and view are captured as bare pointers and must outlive the spawner, while the draw
  // order is copied and the cloud list is shared with the height test below. The index is not
  // checked here; it must lie below the count given to CloudsController.
  auto maker = [engine = _engine, view = _view, draw = _data->cloudDraw, clouds](
                   int index, engine::Transform& parent) -> NubeController* {
    const CloudLooks& looks = (*clouds)[static_cast<std::size_t>(index)];
    auto& object = engine->CreateGameObject(looks.data.name, &parent);
    auto& cloud = object.AddComponent<NubeController>(*view, looks.data.tipo, looks.data.relativeSpeed);
    cloud.orderOffset = draw.order;
    auto add = [&](engine::Transform& look, const char* name, const SpritePtr& sprite, int offset) {
      auto& renderer = engine->CreateGameObject(name, &look).AddComponent<engine::SpriteRenderer>(sprite);
      renderer.SetSortingLayerName(draw.sortingLayer);
      renderer.SetSortingOrder(draw.order + offset);
      return &renderer;
    };
    std::array<std::unique_ptr<CloudSeasonItem>, 3> items;
    for (std::size_t i = 0; i < 3; ++i) {
      auto& look = engine->CreateGameObject("look" + std::to_string(i), &object.transform());
      engine::SpriteRenderer* back =
          looks.back[i] != nullptr ? add(look.transform(), "back", looks.back[i], 0) : nullptr;
      engine::SpriteRenderer* face = add(look.transform(), "face", looks.face[i], 1);
      items[i] = std::make_unique<CloudSeasonItem>(look.transform(), back, *face, looks.data.bob);
    }
    // The order summer, fall, winter must match the one in which the constructor filled the looks.
    cloud.Init(std::move(items[0]), std::move(items[1]), std::move(items[2]));
    return &cloud;
  };
  auto high = [clouds](int index) {
    const NubeTipo tipo = (*clouds)[static_cast<std::size_t>(index)].data.tipo;
    return tipo == NubeTipo::Type3 || tipo == NubeTipo::Type4;
  };
  return sky.AddComponent<CloudsController>(*_view, *_random, static_cast<int>(_clouds.size()), maker, high);
}

}  // namespace sprigel::presentation
