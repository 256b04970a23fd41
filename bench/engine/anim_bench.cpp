// One frame of the animation of a busy life: 60 characters of 15 animated
// parts each, plus the floor probes their presenters cast.

#include "engine/anim/animator.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/shape_colliders_2d.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
namespace {

constexpr int kCharacters = 60;
constexpr int kParts = 15;

// A walk and an idle clip moving and turning every part, with a step event.
std::shared_ptr<AnimatorController> MakeController() {
  // The names pushed here tie the file together: Crowd sets "walk" and listens for "OnStep", and
  // the transitions refer to the states by name. Renaming one side alone breaks the link.
  auto c = std::make_shared<AnimatorController>();
  c->parameters.push_back({"walk", AnimatorParameterType::Bool});
  c->parameters.push_back({"die", AnimatorParameterType::Trigger});
  for (const char* name : {"walk", "idle"}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // The first letter tells the clips apart, here and for the state name below, so a further clip
    // starting with "w" would be taken for a walk.
    clip->length = name[0] == 'w' ? 0.8f : 2.0f;
    clip->loop = true;
    for (int p = 0; p < kParts; ++p) {
      // The path follows the tree that Crowd builds under each animated root: a "body" child with
      // "part0" to "part14" below it.
      const std::string path = "body/part" + std::to_string(p);
      const float a = 0.01f * static_cast<float>(p);
      for (AnimProperty prop : {AnimProperty::PositionX, AnimProperty::PositionY, AnimProperty::RotationZ}) {
        AnimationCurve curve;
        curve.path = path;
        curve.property = prop;
        // Five keys, a quarter of the clip apart, swing the value 0.1 either side of a. For part 3
        // of the walk a is 0.03, so it reads 0.03 at 0 s, 0.13 at 0.2 s, 0.03 at 0.4 s, -0.07 at
        // 0.6 s and 0.03 at 0.8 s. The first and last keys are equal, so the loop closes without a
        // jump.
        curve.keys = {{0.0f, a, {}},
                      {clip->length * 0.25f, a + 0.1f, {}},
                      {clip->length * 0.5f, a, {}},
                      {clip->length * 0.75f, a - 0.1f, {}},
                      {clip->length, a, {}}};
        clip->curves.push_back(std::move(curve));
      }
    }
    // Half the length puts the step at 0.4 s in the walk and at 1.0 s in the idle clip.
    clip->events.push_back({clip->length * 0.5f, "OnStep", "", 0, 0.0f});
    clip->Normalize();
    AnimatorState state;
    state.name = name[0] == 'w' ? "WALK" : "IDLE";
    state.clip = clip;
    c->states.push_back(std::move(state));
  }
  AnimatorState die;
  die.name = "DIE";
  c->states.push_back(std::move(die));
  c->transitions.push_back({"IDLE", "WALK", {{"walk", ConditionMode::If}}, false, 1.0f, 0.1f});
  c->transitions.push_back({"WALK", "IDLE", {{"walk", ConditionMode::IfNot}}, false, 1.0f, 0.1f});
  c->transitions.push_back({"", "DIE", {{"die", ConditionMode::If}}});
  c->defaultState = "IDLE";
  // Anything but an empty result from Finalize counts as failure and ends the process, so no time
  // is reported for a controller that did not pass.
  if (!c->Finalize().empty()) std::abort();
  return c;
}

// The engine is declared before the loop because the loop is built on it, and members are
// destroyed in reverse order. The vectors hold plain pointers to objects created through the
// engine, so they must not be used after it. The step listener captures this, so a Crowd has to
// stay where it was constructed.
struct Crowd {
  EngineContext engine;
  EngineLoop loop{engine};
  std::vector<Animator*> animators;
  std::vector<Transform*> parts;
  int steps = 0;

  Crowd() {
    const auto controller = MakeController();
    for (int i = 0; i < kCharacters; ++i) {
      GameObject& root = engine.CreateGameObject("character" + std::to_string(i));
      root.transform().SetPosition({static_cast<float>(i) * 0.5f, 0.0f});
      GameObject& body = engine.CreateGameObject("body", &root.transform());
      for (int p = 0; p < kParts; ++p) {
        parts.push_back(&engine.CreateGameObject("part" + std::to_string(p), &body.transform()).transform());
      }
      auto& animator = root.AddComponent<Animator>(controller);
      animator.AddEventListener("OnStep", [this](const AnimationEvent&) { ++steps; });
      // Even characters walk and odd ones idle, 30 of each.
      animator.SetBool("walk", i % 2 == 0);
      animators.push_back(&animator);
    }
  }
};

void BM_AnimatorsOneFrame(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    // Ticking the animators directly leaves the rest of the engine frame out of the measurement.
    // The crowd lives across iterations, so the clips play on: at 1/60 s a tick, a walk of 0.8 s
    // comes round every 48 iterations.
    for (Animator* a : crowd.animators) a->Tick(1.0f / 60.0f);
  }
  state.counters["animators"] = kCharacters;
  state.counters["parts"] = kCharacters * kParts;
}
BENCHMARK(BM_AnimatorsOneFrame)->Unit(benchmark::kMicrosecond);

// The same, then every part's world position read, as drawing would.
void BM_AnimatorsOneFrameWithWorldPositions(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    for (Animator* a : crowd.animators) a->Tick(1.0f / 60.0f);
    float sum = 0.0f;
    // Reads all 900 parts. The sum is handed to DoNotOptimize so that the compiler can't drop the
    // reads.
    for (Transform* t : crowd.parts) sum += t->position().x;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AnimatorsOneFrameWithWorldPositions)->Unit(benchmark::kMicrosecond);

// Whole engine frames (the animators run in their Update).
void BM_EngineFrameOfAnimators(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) crowd.loop.Step(1.0 / 60.0, false);
}
BENCHMARK(BM_EngineFrameOfAnimators)->Unit(benchmark::kMicrosecond);

// 60 floor probes against 100 colliders: a long floor edge and 99 character boxes.
void BM_FloorProbes(benchmark::State& state) {
  EngineContext engine;
  std::vector<Vec2> floor;
  // Makes 65 points from x = -32 to x = 32 whose heights repeat 0, 0.3, 0.6; i = 4, for example,
  // gives (-28, 0.3).
  for (int i = 0; i <= 64; ++i)
    floor.push_back({static_cast<float>(i) - 32.0f, 0.3f * static_cast<float>(i % 3)});
  GameObject& f = engine.CreateGameObject("floor");
  f.SetTag("FLOOR");
  f.AddComponent<EdgeCollider2D>(floor);
  for (int i = 0; i < 99; ++i) {
    GameObject& o = engine.CreateGameObject("character");
    // The 99 boxes share 50 places from x = -25 to x = 24, so each place but the last holds two.
    o.transform().SetPosition({static_cast<float>(i % 50) - 25.0f, 1.0f});
    o.AddComponent<BoxCollider2D>(Vec2{0.5f, 1.0f});
    o.SetLayer(9);
  }
  for (auto _ : state) {
    int hits = 0;
    // The probes start at x = -30 to x = 29, inside the floor's span, and point down from y = 3.
    // They pass through the boxes around y = 1 on their way, so the mask leaves out layer 9, where
    // the boxes are; otherwise a box could be hit before the floor.
    for (int i = 0; i < 60; ++i) {
      const RaycastHit2D hit =
          Physics2D::Raycast(engine, {static_cast<float>(i) - 30.0f, 3.0f}, {0, -1}, 10.0f, ~LayerBit(9));
      // The hit is tested first, as its collider is read only when there is one.
      hits += hit && hit.collider->gameObject().CompareTag("FLOOR") ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_FloorProbes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprigel::engine
