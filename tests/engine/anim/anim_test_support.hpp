#pragma once

// A small character for animator tests: "char" with "body", "body/armL" and
// "body/armR", and a controller read from JSON text.

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_json.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace sprigel::engine::anim_test {

inline std::shared_ptr<AnimatorController> Controller(std::string_view json) {
  AnimatorControllerRead r = ReadAnimatorController(json);
  EXPECT_TRUE(r) << r.error;
  return r.controller;
}

struct Rig {
  EngineContext engine;
  EngineLoop loop{engine};
  GameObject& root = engine.CreateGameObject("char");
  GameObject& body = engine.CreateGameObject("body", &root.transform());
  GameObject& armL = engine.CreateGameObject("armL", &body.transform());
  GameObject& armR = engine.CreateGameObject("armR", &body.transform());
  Animator* animator = nullptr;

  explicit Rig(std::string_view json) { animator = &root.AddComponent<Animator>(Controller(json)); }

  std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo().name); }
  float ArmX() const { return armL.transform().localPosition().x; }
  // Ticks `count` steps of `dt`.
  void Run(int count, float dt) {
    for (int i = 0; i < count; ++i) animator->Tick(dt);
  }
};

}  // namespace sprigel::engine::anim_test
