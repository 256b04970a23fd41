#pragma once

// The frame of the tests that run the game scene: the process-wide state reset around each test, an
// engine with its loop and tweens made afresh for each run of the game, and the save folder.

#include "app/global.hpp"
#include "app/root/main_startup.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "port/porting.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace sprigel::testing {

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Global::ResetState();
    Textos::Reset();
  }
  void TearDown() override {
    Shutdown();
    Global::ResetState();
    Textos::Reset();
  }
  // A new engine for one run of the game (the scenes are registered next).
  void MakeEngine() {
    engine = std::make_unique<engine::EngineContext>();
    loop = std::make_unique<engine::EngineLoop>(*engine);
    engine::InstallTweens(*engine, *loop);
  }
  // The program quits.
  void Shutdown() {
    loop.reset();
    engine.reset();
  }
  // One frame, then (as a frame's duration would) time for the port's worker to finish its task.
  void Frame() {
    engine->input().BeginFrame();
    loop->Step(0.02, false);
    if (Porting* porting = Porting::Instance()) testing::Frame(porting->currentPorting());
  }
  // Frames until `done` holds; false when it never does.
  template <typename Done>
  bool RunUntil(Done done, int maxFrames = 1500) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  std::filesystem::path saves() const { return folder.path() / "saves"; }
  Main* main() const {
    MainStartup* root = MainStartup::Instance();
    return root == nullptr ? nullptr : root->main();
  }

  TempFolder folder;
  std::unique_ptr<engine::EngineContext> engine;
  std::unique_ptr<engine::EngineLoop> loop;
};

}  // namespace sprigel::testing
