/*
 * Assembles the demo scene entirely in code and registers its builder under kDemoScene. The
 * builder sets up the camera, then the landscape, the turnips, the weather and the music, all as
 * game objects created through the engine. Heights along the ground derive from one constant, so
 * scenery and turnips move together. Sprites are made once and shared by the objects that show
 * them.
 */
#include "app/demo/demo_scene.hpp"

#include "app/demo/demo_art.hpp"
#include "app/demo/demo_sound.hpp"
#include "app/demo/demo_turnip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace sprigel::demo {

using engine::Color;
using engine::EngineContext;
using engine::GameObject;
using engine::Vec3;

namespace {

// Hills, floor tiles, turnips and sparkles are all placed relative to this height; the sun and the
// snow have heights of their own.
constexpr float kGround = -3.6f;

void BuildLandscape(EngineContext& engine) {
  auto hill = MakeDisc(256, Color::FromRgb(0x8FC98A));
  auto farHill = MakeDisc(256, Color::FromRgb(0xB5DDB0));
  auto ground = MakeBlock(200, 200, Color::FromRgb(0x9C6B43));
  auto grass = MakeBlock(200, 40, Color::FromRgb(0x6DB35A));
  auto sun = MakeDisc(128, Color::FromRgb(0xFFD897));
  // Objects take their sprite's name, so many share "disc" or "block" and cannot be told apart by
  // name. What overlaps is decided by layer and order, not by z, which is 0 throughout.
  auto place = [&engine](const std::shared_ptr<const engine::Sprite>& sprite, Vec3 p, Vec3 scale,
                         const char* layer, int order) {
    GameObject& o = engine.CreateGameObject(sprite->name);
    o.transform().SetPosition(p);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::SpriteRenderer>(sprite);
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
  };
  place(sun, {6.5f, 3.6f, 0}, {1.2f, 1.2f, 1}, "Background", 0);
  for (int i = 0; i < 6; ++i) {
    const float x = -10.0f + 4.2f * static_cast<float>(i);
    place(farHill, {x + 1.5f, kGround + 0.2f, 0}, {2.6f, 1.7f, 1}, "Background", 1);
    place(hill, {x, kGround - 0.3f, 0}, {2.0f, 1.1f, 1}, "Background", 2);
  }
  // A 200 pixel tile at the default 100 pixels per unit is 2 units wide, so steps of 2 lay the
  // tiles edge to edge, from x = -10 to 10. Changing the tile width means changing the step too.
  for (int i = 0; i < 11; ++i) {
    const float x = -10.0f + 2.0f * static_cast<float>(i);
    place(ground, {x, kGround - 1.0f, 0}, {1.0f, 1.0f, 1}, "Floor", 0);
    place(grass, {x, kGround - 0.1f, 0}, {1.0f, 1.0f, 1}, "Floor", 1);
  }
}

void BuildWeather(EngineContext& engine) {
  GameObject& snow = engine.CreateGameObject("snow");
  snow.transform().SetPosition({0.0f, 6.0f, 0.0f});
  auto& s = snow.AddComponent<engine::ParticleSystem>();
  s.main().startLifetime = {5.0f, 7.0f};
  s.main().startSpeed = {0.6f, 1.2f};
  s.main().startSize = {0.06f, 0.14f};
  s.main().startColorMin = Color{1, 1, 1, 0.7f};
  s.main().startColorMax = Color{1, 1, 1, 1};
  s.main().gravityModifier = 0.01f;
  s.main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
  // With lifetimes of 5 to 7 seconds, 40 flakes a second settle at roughly 200 to 280 alive at
  // once.
  s.emission().rateOverTime = 40.0f;
  s.shape().shapeType = engine::ParticleShapeType::Box;
  s.shape().boxSize = {21.0f, 0.2f};
  s.shape().direction = {0.1f, -1.0f};
  s.rendererModule().sprite = MakeDisc(16, Color::White());
  s.SetSortingLayerName("Foreground");
  // A fixed seed, here and for the sparkles, keeps the random choices the same from run to run.
  s.SetRandomSeed(7);

  GameObject& sparkles = engine.CreateGameObject("sparkles");
  sparkles.transform().SetPosition({-5.0f, kGround + 1.2f, 0.0f});
  auto& p = sparkles.AddComponent<engine::ParticleSystem>();
  p.main().startLifetime = {0.6f, 1.2f};
  p.main().startSpeed = {1.0f, 2.5f};
  p.main().startSize = {0.08f, 0.18f};
  p.main().startColorMin = Color::FromRgb(0xFFD897);
  p.main().startColorMax = Color::FromRgb(0xFFFFFF);
  p.main().gravityModifier = 0.2f;
  p.emission().rateOverTime = 30.0f;
  p.shape().shapeType = engine::ParticleShapeType::Circle;
  p.shape().radius = 0.3f;
  p.colorOverLifetime().enabled = true;
  // Only alpha changes between the two whites, so sparkles fade out over their life instead of
  // vanishing at full strength.
  p.colorOverLifetime().color = engine::ColorGradient::Fade(Color::White(), Color::White().WithAlpha(0.0f));
  p.SetSortingLayerName("Foreground");
  p.SetSortingOrder(1);
  p.SetRandomSeed(11);
}

void BuildScene(engine::Scene& /*scene*/, EngineContext& engine) {
  GameObject& cam = engine.CreateGameObject("Main Camera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5.4f);
  camera.SetBackgroundColor(Color::FromRgb(0x92C5FC));

  BuildLandscape(engine);
  // One look serves all five turnips, so the sprites, controller and sound are built once, before
  // the loop.
  TurnipLook look;
  look.bulb = MakeDisc(96, Color::FromRgb(0xF4EEDD));
  look.leaf = MakeDisc(64, Color::FromRgb(0x5FA84F));
  look.controller = MakeTurnipController();
  look.blip = MakeBlip();
  // The turnips stand at x = -8, -4.4, -0.8, 2.8 and 6.4. The last two arguments run from 1000
  // down to 960 and from 0.4 up to 1.0, so no two turnips receive the same values.
  for (int i = 0; i < 5; ++i) {
    SpawnTurnip(engine, look, {-8.0f + 3.6f * static_cast<float>(i), kGround, 0.0f}, 1000 - 10 * i,
                0.4f + 0.15f * static_cast<float>(i));
  }
  BuildWeather(engine);

  GameObject& music = engine.CreateGameObject("music");
  auto& tune = music.AddComponent<engine::AudioSource>();
  tune.SetClip(MakeTune());
  tune.SetLoop(true);
  tune.SetVolume(0.35f);
  tune.SetOutputAudioMixerGroup(engine::AudioGroup::Music);
  tune.SetReservedChannel(true);
  // Nothing here calls play; the looping tune relies on this flag to start.
  tune.SetPlayOnAwake(true);
}

}  // namespace

// Creates no objects itself: it only hands over the builder, so it has to run before the scene is
// asked for by name.
void RegisterDemoScene(EngineContext& engine) {
  engine.scenes().RegisterScene(std::string(kDemoScene), BuildScene);
}

}  // namespace sprigel::demo
