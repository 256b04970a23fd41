/*
 * Builds a walking character out of engine objects and keeps it moving. SpawnTurnip makes a root
 * holding a body with leaves and four line limbs; DemoWalker finds those children by name in
 * Start, moves the root in Update and redraws the limbs in LateUpdate. A hop passes through
 * several hands: the walker's timer sets the animator's trigger, the hop clip moves the body and
 * raises an event, and that event plays the blip.
 */
#include "app/demo/demo_turnip.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_json.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <cmath>

namespace sprigel::demo {

using engine::Color;
using engine::Vec3;

namespace {

// The path "body" must match the child's name in SpawnTurnip. The hop's height starts and ends at
// 0.55, the resting height set there, so the body does not jump when the state changes.
constexpr const char* kController = R"({
  "name": "demo_turnip",
  "parameters": [{"name": "hop", "type": "trigger"}],
  "clips": {
    "idle": {"length": 1.2, "loop": true, "curves": [
      {"path": "body", "property": "scale.y", "keys": [[0, 1], [0.6, 1.06], [1.2, 1]]},
      {"path": "body", "property": "scale.x", "keys": [[0, 1], [0.6, 0.97], [1.2, 1]]}]},
    "hop": {"length": 0.5, "loop": false, "curves": [
      {"path": "body", "property": "position.y", "keys": [[0, 0.55], [0.25, 1.25], [0.5, 0.55]]},
      {"path": "body", "property": "rotation.z", "keys": [[0, 0], [0.25, -12], [0.5, 0]]}],
     "events": [{"time": 0.02, "function": "OnHop"}]}
  },
  "states": [{"name": "IDLE", "clip": "idle"}, {"name": "HOP", "clip": "hop"}],
  "defaultState": "IDLE",
  "transitions": [
    {"from": "IDLE", "to": "HOP", "duration": 0.05, "conditions": [{"parameter": "hop", "mode": "if"}]},
    {"from": "HOP", "to": "IDLE", "hasExitTime": true, "exitTime": 1, "duration": 0.1}]
})";

constexpr Color kLimb{0.24f, 0.18f, 0.16f, 1.0f};

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeTurnipController() {
  auto read = engine::ReadAnimatorController(kController);
  if (!read) spdlog::error("[Demo] Turnip controller: {}", read.error);
  return read.controller;
}

void DemoWalker::Start() {
  body_ = transform().Find("body");
  int i = 0;
  for (const char* name : {"legL", "legR", "armL", "armR"}) {
    if (engine::Transform* t = transform().Find(name))
      limbs_[i] = t->gameObject().GetComponent<engine::LineRenderer>();
    // Counts even when a child is missing, so each slot keeps its limb: legL 0, legR 1, armL 2,
    // armR 3, the order of the paths in LateUpdate.
    ++i;
  }
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (animator != nullptr) {
    engine().scheduler().InvokeRepeating(
        hopEvery_, hopEvery_, [animator] { animator->SetTrigger("hop"); }, engine::TimeMode::Scaled,
        engine::Handle<engine::Tracked>(this));
  }
}

void DemoWalker::Update() {
  Vec3 p = transform().position();
  p.x += speed_ * time().deltaTime();
  if (p.x > 10.5f) p.x = -10.5f;
  transform().SetPosition(p);
}

void DemoWalker::LateUpdate() {
  if (body_ == nullptr) return;
  // Stick limbs from the bulb to feet and hands that swing with the walk.
  const Vec3 body = body_->position();
  const Vec3 root = transform().position();
  // root.x shifts the phase, so turnips at different places step out of time. The swing stays
  // within 0.18 over a period of about a second; the feet take double, up to 0.36.
  const float swing = std::sin(static_cast<float>(time().time()) * 6.0f + root.x) * 0.18f;
  // Each path runs from the body to the tip. Hips and arms follow the body, while knees and feet
  // hang on the root, so the feet stay on the ground when the body hops.
  const std::array<std::array<Vec3, 3>, 4> paths{{
      {{{body.x - 0.15f, body.y - 0.35f, 0},
        {root.x - 0.2f + swing, root.y + 0.25f, 0},
        {root.x - 0.25f + swing * 2, root.y, 0}}},
      {{{body.x + 0.15f, body.y - 0.35f, 0},
        {root.x + 0.2f - swing, root.y + 0.25f, 0},
        {root.x + 0.25f - swing * 2, root.y, 0}}},
      {{{body.x - 0.4f, body.y, 0},
        {body.x - 0.65f, body.y - 0.15f + swing, 0},
        {body.x - 0.75f, body.y - 0.35f + swing, 0}}},
      {{{body.x + 0.4f, body.y, 0},
        {body.x + 0.65f, body.y - 0.15f - swing, 0},
        {body.x + 0.75f, body.y - 0.35f - swing, 0}}},
  }};
  for (std::size_t i = 0; i < 4; ++i) {
    if (limbs_[i] != nullptr) limbs_[i]->SetPositions(std::span<const Vec3>(paths[i]));
  }
}

engine::GameObject& SpawnTurnip(engine::EngineContext& engine, const TurnipLook& look, Vec3 position,
                                int order, float speed) {
  engine::GameObject& root = engine.CreateGameObject("turnip");
  root.transform().SetPosition(position);
  engine::GameObject& body = engine.CreateGameObject("body", &root.transform());
  body.transform().SetLocalPosition({0.0f, 0.55f, 0.0f});
  auto& bulb = body.AddComponent<engine::SpriteRenderer>(look.bulb);
  bulb.SetSortingLayerName("Character");
  // Leaves sort at order, the bulb at order + 1 and the limbs at order + 2, so turnips whose
  // orders are three apart do not interleave.
  bulb.SetSortingOrder(order + 1);
  engine::GameObject& leaves = engine.CreateGameObject("pelo_cabeza", &body.transform());
  leaves.transform().SetLocalPosition({0.0f, 0.45f, 0.0f});
  leaves.transform().SetLocalScale({0.9f, 0.6f, 1.0f});
  auto& leaf = leaves.AddComponent<engine::SpriteRenderer>(look.leaf);
  leaf.SetSortingLayerName("Character");
  leaf.SetSortingOrder(order);
  for (const char* name : {"legL", "legR", "armL", "armR"}) {
    engine::GameObject& limb = engine.CreateGameObject(name, &root.transform());
    auto& line = limb.AddComponent<engine::LineRenderer>();
    line.SetStartWidth(0.09f);
    line.SetEndWidth(0.06f);
    line.SetColor(kLimb);
    line.SetNumCapVertices(3);
    line.SetSortingLayerName("Character");
    line.SetSortingOrder(order + 2);
  }
  // Without a controller the turnip still walks, but it has no Animator and so neither hops nor
  // blips.
  if (look.controller) root.AddComponent<engine::Animator>(look.controller);
  // The interval depends on order, so that a row does not hop in unison: order 7 gives 2 + 0.37 *
  // 2 = 2.74 s.
  root.AddComponent<DemoWalker>(speed, 2.0f + 0.37f * static_cast<float>(order % 5));
  if (look.blip) {
    auto& voice = root.AddComponent<engine::AudioSource>();
    voice.SetOutputAudioMixerGroup(engine::AudioGroup::FX);
    auto clip = look.blip;
    if (auto* animator = root.GetComponent<engine::Animator>()) {
      // The listener holds the AudioSource by reference, so that component must live as long as
      // the animator can raise events; both sit on root. The clip is kept alive by its shared
      // pointer.
      animator->AddEventListener(
          "OnHop", [&voice, clip](const engine::AnimationEvent&) { voice.PlayOneShot(clip, 0.5f); });
    }
  }
  return root;
}

}  // namespace sprigel::demo
