#pragma once

// A running engine with a software renderer of 192 x 108 pixels and a main
// camera of orthographic size 5.4 at the origin: 10 pixels per world unit,
// world (0, 0) at pixel (96, 54).

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/render/sprite.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace sprigel::engine::testing {

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() : renderer(IntSize{192, 108}) {
    engine.SetRenderer(&renderer);
    GameObject& camObject = engine.CreateGameObject("Main Camera");
    camObject.SetTag("MainCamera");
    camera = &camObject.AddComponent<Camera>();
    camera->SetOrthographicSize(5.4f);
  }

  void RenderFrame() {
    renderer.ClearCalls();
    engine.renderWorld().Render(renderer);
  }

  // A sprite of w x h pixels of one colour, 10 pixels per unit.
  static std::shared_ptr<Sprite> SolidSprite(int w, int h, Color c, Vec2 pivot = {0.5f, 0.5f}) {
    return Sprite::FromImage("solid", std::make_shared<Image>(w, h, Image::Pack(c)), 10.0f, pivot);
  }

  Color ScreenAt(int x, int y) const { return renderer.screen().GetPixel(x, y); }

  EngineContext engine;
  SoftwareRenderer renderer;
  Camera* camera = nullptr;
};

// Colours compared channel by channel within 8-bit rounding.
inline ::testing::AssertionResult NearColor(Color actual, Color expected, float tolerance = 1.5f / 255.0f) {
  const bool ok =
      std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") want ("
         << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

}  // namespace sprigel::engine::testing
