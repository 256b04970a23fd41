// Drawing a busy life: 60 characters of 15 parts (11 sprites and 4 limbs of
// 11-point curves), 400 scenery sprites and 2 particle systems (rain and
// dust), through a backend that only counts triangles, so the figures are the
// engine's own work: culling, sorting, quads, line meshes and batching.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace sprigel::engine;

// Times the engine's drawing work on one made-up scene, using a backend that throws the picture
// away and only adds up triangles and draw calls. BusyScene builds camera, scenery, characters and
// weather in its constructor, outside the timed loops, and keeps pointers to the parts that are
// changed or stepped later. The benchmarks each time one stage on a fresh scene: a full render,
// particle steps, collecting the renderers to draw, or limb meshes. Limb points are written by
// Animate and not by the constructor, so a benchmark that needs bent limbs must call it first.
class CountingRenderer final : public Renderer {
 public:
  IntSize outputSize() const override { return {1920, 1080}; }
  IntRect viewport() const override { return {0, 0, 1920, 1080}; }
  void SetTarget(RenderTexture*) override {}
  // SetTarget ignores its texture, so the target keeps the screen's size whatever was asked for.
  IntSize targetSize() const override { return outputSize(); }
  void Clear(Color) override {}
  void DrawTriangles(const Image*, std::span<const Vertex> vertices, std::span<const int> indices) override {
    // With indices, three of them make a triangle: a quad of 4 vertices and 6 indices counts 2.
    // Without indices the vertices themselves are taken in threes, so 6 of them also count 2.
    stats_.triangles += (indices.empty() ? vertices.size() : indices.size()) / 3;
    stats_.batches += 1;
    benchmark::DoNotOptimize(vertices.data());
  }
  Image ReadPixels(const IntRect*) override { return Image(); }
  void Present() override {}
  bool CutsQuadsExactly() const override { return cuts; }
  bool cuts = false;  // as the GPU backend: partly hidden quads are cut down
};

std::shared_ptr<Sprite> PageSprite(const std::shared_ptr<const Image>& page, float x, float y) {
  auto s = std::make_shared<Sprite>();
  s->page = page;
  s->rect = {x, y, 64.0f, 64.0f};
  return s;
}

struct BusyScene {
  EngineContext engine;
  CountingRenderer renderer;
  std::vector<Transform*> characters;
  // Four entries in a row for each character, in the order of `characters`; Animate finds a limb's
  // owner from this.
  std::vector<LineRenderer*> limbs;
  std::vector<ParticleSystem*> particles;

  BusyScene() {
    engine.SetRenderer(&renderer);
    engine.CreateGameObject("Main Camera").AddComponent<Camera>();
    auto characterPage = std::make_shared<const Image>(1024, 1024);
    auto sceneryPage = std::make_shared<const Image>(1024, 1024);
    for (int i = 0; i < 400; ++i) {
      GameObject& o = engine.CreateGameObject("scenery");
      // Two screens wide, so about half is culled.
      o.transform().SetPosition(
          {-19.2f + 0.096f * static_cast<float>(i), -3.0f + static_cast<float>(i % 7), 0.0f});
      auto& r =
          o.AddComponent<SpriteRenderer>(PageSprite(sceneryPage, static_cast<float>(i % 16) * 64.0f, 0.0f));
      // Layer and order follow different cycles (3 and 50), so creation order is not sorted order
      // and the sort has work to do: sprite 49 has order 49, sprite 50 is back at 0.
      r.SetSortingLayerName(i % 3 == 0 ? "Background" : "Foreground");
      r.SetSortingOrder(i % 50);
    }
    for (int c = 0; c < 60; ++c) {
      GameObject& root = engine.CreateGameObject("character");
      root.transform().SetPosition({-9.0f + 0.3f * static_cast<float>(c), -3.0f, 0.0f});
      characters.push_back(&root.transform());
      for (int p = 0; p < 11; ++p) {
        GameObject& part = engine.CreateGameObject("part", &root.transform());
        part.transform().SetLocalPosition(
            {0.05f * static_cast<float>(p), 0.1f * static_cast<float>(p), 0.0f});
        auto& r =
            part.AddComponent<SpriteRenderer>(PageSprite(characterPage, static_cast<float>(p) * 64.0f, 0.0f));
        r.SetSortingLayerName("Character");
        // Characters lie 10 apart and parts add 0 to 2, so no two characters share an order:
        // character 0 uses 1000 to 1002, character 59 uses 410 to 412. The limbs take the lowest
        // of the three.
        r.SetSortingOrder(1000 - c * 10 + p % 3);
      }
      for (int l = 0; l < 4; ++l) {
        GameObject& limb = engine.CreateGameObject("limb", &root.transform());
        auto& line = limb.AddComponent<LineRenderer>();
        line.SetStartWidth(0.07f);
        line.SetEndWidth(0.07f);
        line.SetNumCornerVertices(5);
        line.SetNumCapVertices(5);
        line.SetColor(Color::FromRgb(0x3A2A20));
        line.SetSortingLayerName("Character");
        line.SetSortingOrder(1000 - c * 10);
        // Must match the 11 points Animate writes, indices 0 to 10.
        line.SetPositionCount(11);
        limbs.push_back(&line);
      }
    }
    for (int s = 0; s < 2; ++s) {
      auto& ps = engine.CreateGameObject("weather").AddComponent<ParticleSystem>();
      ps.main().simulationSpace = ParticleSystemSimulationSpace::World;
      ps.main().startLifetime = 2.0f;
      ps.main().startSpeed = FloatRange(4.0f, 6.0f);
      ps.main().startSize = 0.05f;
      ps.main().gravityModifier = 0.2f;
      ps.shape().shapeType = ParticleShapeType::Box;
      ps.shape().boxSize = {20.0f, 0.1f};
      ps.shape().direction = {0.0f, -1.0f};
      ps.emission().rateOverTime = s == 0 ? 300.0f : 60.0f;
      ps.rendererModule().renderMode = s == 0 ? ParticleRenderMode::Stretch : ParticleRenderMode::Billboard;
      // Fixed seeds, 1 and 2, make runs repeatable while the two systems still differ.
      ps.SetRandomSeed(static_cast<std::uint32_t>(s + 1));
      ps.transform().SetPosition({0.0f, 5.5f, 0.0f});
      // 120 steps of 1/60 s make 2 s, one particle lifetime, so births and deaths then roughly
      // balance: near 600 particles at 300 a second, near 120 at 60 a second.
      for (int i = 0; i < 120; ++i) ps.Advance(1.0f / 60.0f);  // a full sky
      particles.push_back(&ps);
    }
  }

  // What a frame changes: characters walk, limbs bend, weather falls.
  void Animate(int frame) {
    const float t = static_cast<float>(frame) * 0.016f;
    for (std::size_t c = 0; c < characters.size(); ++c) {
      Vec3 p = characters[c]->localPosition();
      p.x += 0.001f;
      characters[c]->SetLocalPosition(p);
    }
    for (std::size_t l = 0; l < limbs.size(); ++l) {
      // Limbs 0 to 3 belong to character 0, limb 239 to character 59. The characters have already
      // moved above, so the limbs start from this frame's position.
      const Vec2 base = characters[l / 4]->position().xy();
      for (int i = 0; i < 11; ++i) {
        // Goes from 0 to 1 over the 10 gaps between 11 points. In frame 0 the last point is 0.3 to
        // the right of the base and about 0.386 below it.
        const float s = static_cast<float>(i) / 10.0f;
        limbs[l]->SetPosition(i, Vec3(base + Vec2{0.3f * s, -0.4f * s + 0.1f * std::sin(t + s * 3.0f)}));
      }
    }
  }
};

void BM_RenderBusyFrame(benchmark::State& state) {
  BusyScene scene;
  scene.engine.renderWorld().SetOcclusionCulling(state.range(0) > 0);
  scene.renderer.cuts = state.range(0) > 1;
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();  // moving the scene is the game's work, not drawing
    scene.Animate(frame++);
    state.ResumeTiming();
    // Without this the totals would add up over the iterations; the counters below describe the
    // last frame alone.
    scene.renderer.ResetStats();
    scene.engine.renderWorld().Render(scene.renderer);
  }
  state.counters["triangles"] = static_cast<double>(scene.renderer.stats().triangles);
  state.counters["batches"] = static_cast<double>(scene.renderer.stats().batches);
}
// 0: every renderer drawn; 1: hidden ones left out; 2: partly hidden quads cut down too.
BENCHMARK(BM_RenderBusyFrame)->ArgName("culling")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ParticlesAdvanceTwoSystems(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) {
    for (ParticleSystem* ps : scene.particles) ps->Advance(1.0f / 60.0f);
  }
  state.counters["particles"] =
      static_cast<double>(scene.particles[0]->particleCount() + scene.particles[1]->particleCount());
}
BENCHMARK(BM_ParticlesAdvanceTwoSystems)->Unit(benchmark::kMicrosecond);

void BM_SortAndCullBusyScene(benchmark::State& state) {
  BusyScene scene;
  Camera* camera = scene.engine.renderWorld().mainCamera();
  // Kept outside the loop so that its storage can be reused from one iteration to the next.
  std::vector<RendererComponent*> out;
  for (auto _ : state) {
    scene.engine.renderWorld().CollectInto(*camera, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["drawn"] = static_cast<double>(out.size());
}
BENCHMARK(BM_SortAndCullBusyScene)->Unit(benchmark::kMicrosecond);

void BM_LimbMeshes(benchmark::State& state) {
  BusyScene scene;
  // Gives the limbs their curve once, untimed, so each iteration builds the same 240 meshes.
  scene.Animate(0);
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (auto _ : state) {
    for (LineRenderer* l : scene.limbs) l->BuildWorldMesh(vertices, indices);
    benchmark::DoNotOptimize(vertices.data());
  }
}
BENCHMARK(BM_LimbMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace
