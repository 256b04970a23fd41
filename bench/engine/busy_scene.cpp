/*
 * Fills an engine with a fixed, repeatable scene for timing frames. BuildBusyScene installs the
 * animation bindings, then adds a camera, an optional sky, scenery, characters and two particle
 * systems, and returns the counts it worked from. Scenery and characters take their sprites from
 * one shared atlas page, drawn pixel by pixel the first time a scene is built and kept for later
 * ones. The characters also share one animator controller per scene, which is written as JSON text
 * and parsed by the engine's own reader. Curve paths in that text must match the object names
 * AddCharacter gives its parts.
 */
#include "busy_scene.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_json.hpp"
#include "engine/anim/renderer_bindings.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <cstdlib>
#include <memory>
#include <string>

namespace sprigel::enginebench {

using engine::Color;
using engine::EngineContext;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr int kSpriteParts = 11;  // + 4 limb lines = 15 parts

// Idle and walk clips that move and turn every sprite part, as the presenters' data would.
std::shared_ptr<const engine::AnimatorController> MakeController() {
  std::string clips;
  for (const char* clip : {"idle", "walk"}) {
    // The first letter picks the length: 0.8 s for the walk, 2.0 s for the idle clip.
    const float length = clip[0] == 'w' ? 0.8f : 2.0f;
    std::string curves;
    for (int p = 0; p < kSpriteParts; ++p) {
      for (const char* prop : {"position.y", "rotation.z"}) {
        const float a = 0.01f * static_cast<float>(p);
        if (!curves.empty()) curves += ",";
        // Each curve has three keys, rising by 0.1 at mid-clip and returning to its start so the
        // loop closes smoothly. Part 3 of the walk gets 0.03 at 0 s, 0.13 at 0.4 s and 0.03 at 0.8
        // s.
        curves += "{\"path\":\"body/part" + std::to_string(p) + "\",\"property\":\"" + prop +
                  "\",\"keys\":[[0," + std::to_string(a) + "],[" + std::to_string(length * 0.5f) + "," +
                  std::to_string(a + 0.1f) + "],[" + std::to_string(length) + "," + std::to_string(a) + "]]}";
      }
    }
    if (!clips.empty()) clips += ",";
    // The event time is the same in both clips, so it has to stay below the shorter length of 0.8
    // s.
    clips += "\"" + std::string(clip) + "\":{\"length\":" + std::to_string(length) +
             ",\"loop\":true,\"curves\":[" + curves +
             "],\"events\":[{\"time\":0.4,\"function\":\"OnStep\"}]}";
  }
  const std::string json =
      "{\"name\":\"busy\",\"parameters\":[{\"name\":\"walk\",\"type\":\"bool\"}],\"clips\":{" + clips +
      "},\"states\":[{\"name\":\"IDLE\",\"clip\":\"idle\"},{\"name\":\"WALK\",\"clip\":\"walk\"}],"
      "\"defaultState\":\"IDLE\",\"transitions\":["
      "{\"from\":\"IDLE\",\"to\":\"WALK\",\"duration\":0.1,\"conditions\":[{\"parameter\":\"walk\",\"mode\":"
      "\"if\"}]},"
      "{\"from\":\"WALK\",\"to\":\"IDLE\",\"duration\":0.1,\"conditions\":[{\"parameter\":\"walk\",\"mode\":"
      "\"ifNot\"}]}]}";
  auto read = engine::ReadAnimatorController(json);
  // A controller the reader rejects ends the process here, before a scene without working
  // animation could be timed.
  if (!read) std::abort();
  return read.controller;
}

// One atlas page with a few sprites on it, so draws batch as a real atlas would.
struct Atlas {
  std::shared_ptr<engine::Image> page = std::make_shared<engine::Image>(512, 512);
  std::shared_ptr<engine::Sprite> sprites[4];
  Atlas() {
    const Color colors[4] = {Color::FromRgb(0xF4EEDD), Color::FromRgb(0x5FA84F), Color::FromRgb(0x9C6B43),
                             Color::FromRgb(0x8FC98A)};
    for (int i = 0; i < 4; ++i) {
      // The page is split into four tiles of 256 pixels, two by two: sprite 1 starts at (256, 0),
      // sprite 2 at (0, 256).
      const int ox = (i % 2) * 256;
      const int oy = (i / 2) * 256;
      for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
          const float dx = static_cast<float>(x) - 128.0f;
          const float dy = static_cast<float>(y) - 128.0f;
          // Sprites 0 and 1 are discs of radius 127 with clear corners, sprites 2 and 3 are filled
          // to the edge. On a disc, the pixel at (0, 128) has dx = -128, and 16384 is not below
          // 16129, so it is written as 0.
          const bool inside = i >= 2 || dx * dx + dy * dy < 127.0f * 127.0f;
          page->Set(ox + x, oy + y, inside ? engine::Image::Pack(colors[i]) : 0u);
        }
      }
      auto s = std::make_shared<engine::Sprite>();
      s->name = "s" + std::to_string(i);
      s->page = page;
      s->rect = {static_cast<float>(ox), static_cast<float>(oy), 256.0f, 256.0f};
      // The tile is 256 pixels wide, so at this density an unscaled sprite measures one unit.
      s->pixelsPerUnit = 256.0f;
      sprites[i] = s;
    }
    page->MarkChanged();
  }
};

void AddCharacter(EngineContext& engine, const Atlas& atlas,
                  const std::shared_ptr<const engine::AnimatorController>& c, Vec3 position, int order) {
  GameObject& root = engine.CreateGameObject("character");
  root.transform().SetPosition(position);
  GameObject& body = engine.CreateGameObject("body", &root.transform());
  for (int p = 0; p < kSpriteParts; ++p) {
    GameObject& part = engine.CreateGameObject("part" + std::to_string(p), &body.transform());
    // Parts fill rows of four, 0.1 apart across and 0.12 apart upwards: part 5 lands at (-0.05,
    // 0.12). The clips have curves for position.y, so the height set here is only where a part
    // begins.
    part.transform().SetLocalPosition(
        {0.1f * static_cast<float>(p % 4) - 0.15f, 0.12f * static_cast<float>(p / 4), 0});
    part.transform().SetLocalScale({p == 0 ? 1.0f : 0.35f, p == 0 ? 1.0f : 0.35f, 1});
    // Part 0 is the large disc from sprite 0. The small ones alternate between sprites 1 and 0, so
    // a character uses the disc tiles only.
    auto& r = part.AddComponent<engine::SpriteRenderer>(atlas.sprites[p == 0 ? 0 : (p % 2)]);
    r.SetSortingLayerName("Character");
    // Parts take the orders from order to order + 10 and the limbs order + 20. Characters are
    // spaced 20 apart, so the parts of two neighbours never mix, while the limbs of one share an
    // order with part 0 of the character before it.
    r.SetSortingOrder(order + p);
  }
  for (int l = 0; l < 4; ++l) {
    GameObject& limb = engine.CreateGameObject("limb", &root.transform());
    auto& line = limb.AddComponent<engine::LineRenderer>();
    const float side = l % 2 == 0 ? -1.0f : 1.0f;
    // The points already have the character's position added. The side value mirrors them: limbs 0
    // and 2 run from 0.2 to 0.45 left of it, limbs 1 and 3 the same distances to the right.
    const Vec3 pts[4] = {{position.x + 0.2f * side, position.y + 0.4f, 0},
                         {position.x + 0.35f * side, position.y + 0.2f, 0},
                         {position.x + 0.4f * side, position.y + 0.05f, 0},
                         {position.x + 0.45f * side, position.y - 0.1f, 0}};
    line.SetPositions(std::span<const Vec3>(pts));
    line.SetStartWidth(0.08f);
    line.SetEndWidth(0.05f);
    line.SetColor(Color::FromRgb(0x3D2E29));
    line.SetSortingLayerName("Character");
    line.SetSortingOrder(order + 20);
  }
  auto& animator = root.AddComponent<engine::Animator>(c);
  if (order % 2 == 0) animator.SetBool("walk", true);
}

void AddParticles(EngineContext& engine, Vec3 at, float rate, std::uint32_t seed) {
  GameObject& o = engine.CreateGameObject("particles");
  o.transform().SetPosition(at);
  auto& p = o.AddComponent<engine::ParticleSystem>();
  // With lifetimes of 3 to 5 s, a rate of 60 a second settles at between 180 and 300 living
  // particles, so a scene has to run for a few seconds before its load is steady.
  p.main().startLifetime = {3.0f, 5.0f};
  p.main().startSpeed = {0.5f, 1.5f};
  p.main().startSize = {0.05f, 0.15f};
  p.main().gravityModifier = 0.02f;
  p.main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
  p.emission().rateOverTime = rate;
  p.shape().shapeType = engine::ParticleShapeType::Box;
  p.shape().boxSize = {20.0f, 0.5f};
  p.shape().direction = {0.0f, -1.0f};
  p.SetSortingLayerName("Foreground");
  // A fixed seed for each system keeps the particles alike from run to run, so timings can be
  // compared.
  p.SetRandomSeed(seed);
}

}  // namespace

BusySceneCounts BuildBusyScene(EngineContext& engine, bool skySprite) {
  engine::InstallAnimationBindings(engine);
  GameObject& cam = engine.CreateGameObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>().SetBackgroundColor(Color::FromRgb(0x92C5FC));
  static const Atlas atlas;  // pages outlive every scene that draws them
  const auto controller = MakeController();
  // The defaults in the struct set how many scenery sprites and characters are made. The numbers
  // of parts and particle systems are only reported, so they must be kept in step by hand with
  // kSpriteParts plus the four limbs, and with the AddParticles calls below.
  BusySceneCounts counts;
  counts.skySprite = skySprite;
  if (skySprite) {
    auto sky = std::make_shared<engine::Sprite>();  // no page: a flat quad of the sky colour
    sky->rect = {0.0f, 0.0f, 1920.0f, 1080.0f};
    auto& r = engine.CreateGameObject("sky").AddComponent<engine::SpriteRenderer>(sky);
    r.SetColor(Color::FromRgb(0x8CCBF9));
    r.SetSortingOrder(-1000);
  }
  for (int i = 0; i < counts.scenery; ++i) {
    GameObject& o = engine.CreateGameObject("scenery");
    // Scenery moves right by 0.05 a piece while its height climbs and starts over every 150
    // pieces: number 399 lands at x = 9.95, y = -2.02. Neighbours overlap heavily, as each piece
    // is 0.8 wide.
    o.transform().SetPosition(
        {-10.0f + 0.05f * static_cast<float>(i), -4.0f + 0.02f * static_cast<float>(i % 150), 0});
    o.transform().SetLocalScale({0.8f, 0.8f, 1});
    // Only the filled tiles 2 and 3 are used, so scenery has no clear corners. One piece in three
    // goes to the "Floor" layer, the others to "Background".
    auto& r = o.AddComponent<engine::SpriteRenderer>(atlas.sprites[2 + i % 2]);
    r.SetSortingLayerName(i % 3 == 0 ? "Floor" : "Background");
    r.SetSortingOrder(i % 50);
  }
  for (int i = 0; i < counts.characters; ++i) {
    // Orders fall by 20 a character, from 1000 for the first to -180 for the last. The last one
    // stands at x = 8.7, y = -2.55.
    AddCharacter(engine, atlas, controller,
                 {-9.0f + 0.3f * static_cast<float>(i), -3.0f + 0.05f * static_cast<float>(i % 10), 0},
                 1000 - 20 * i);
  }
  AddParticles(engine, {0, 6, 0}, 60.0f, 3);
  AddParticles(engine, {0, 3, 0}, 40.0f, 5);
  return counts;
}

}  // namespace sprigel::enginebench
