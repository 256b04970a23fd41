/*
 * Plays JSON animation clips on renderer components and checks what each tick leaves on them.
 * AddRendererBinders fills a table through which an Animator reaches sprite, colour, enabled and
 * line properties; Rebind matches the clip's curves to the components present, and Tick writes the
 * sampled values. The first test brings its own table and a counting sprite lookup, the second
 * relies on the table held by the engine's services.
 */
#include "engine/anim/renderer_bindings.hpp"

#include "engine/anim/anim_test_support.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace sprigel::engine {
namespace {

TEST(RendererBindings, ClipsSwapSpritesFadeColoursAndToggleRenderers) {
  anim_test::Rig rig(R"({"clips": {"blink": {"length": 1, "loop": true, "curves": [
      {"path": "body", "property": "sprite", "keys": [[0, "eyes_open"], [0.5, "eyes_shut"]]},
      {"path": "body", "property": "color.a", "keys": [[0, 1], [1, 0]]},
      {"path": "body/armL", "property": "enabled", "keys": [[0, 1], [0.75, 0]]},
      {"path": "body/armL", "property": "line.width", "keys": [[0, 1], [1, 3]]},
      {"path": "body/armR", "property": "sprite", "keys": [[0, "x"]]}]}},
    "states": [{"name": "BLINK", "clip": "blink"}]})");
  auto& face = rig.body.AddComponent<SpriteRenderer>();
  auto& arm = rig.armL.AddComponent<LineRenderer>();
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  for (const char* name : {"eyes_open", "eyes_shut"}) {
    sprites[name] = std::make_shared<Sprite>();
    sprites[name]->name = name;
  }
  int lookups = 0;
  AnimationBindings bindings;
  AddRendererBinders(bindings, [&](std::string_view name) -> std::shared_ptr<const Sprite> {
    ++lookups;
    const auto it = sprites.find(std::string(name));
    return it == sprites.end() ? nullptr : it->second;
  });
  // The renderers joined the rig after its animator was built, so the curves are matched again
  // once the table is in place.
  rig.animator->SetBindings(&bindings);
  rig.animator->Rebind();
  EXPECT_EQ(rig.animator->boundPropertyCount(), 4u);  // armR has no renderer

  // At time 0.25 alpha has gone a quarter of the way from 1 to 0, giving 0.75, and the width is 1
  // + 0.25 * 2 = 1.5. Sprite and enabled keys hold their value until the next key.
  rig.animator->Tick(0.25f);
  ASSERT_TRUE(face.sprite());
  EXPECT_EQ(face.sprite()->name, "eyes_open");
  EXPECT_NEAR(face.color().a, 0.75f, 1e-5f);
  EXPECT_TRUE(arm.enabled());
  EXPECT_NEAR(arm.widthMultiplier(), 1.5f, 1e-5f);
  rig.animator->Tick(0.1f);
  EXPECT_EQ(lookups, 1);  // an unchanged sprite is not looked up again
  // Time reaches 0.55, past the sprite key at 0.5. The tick after it reaches 0.8, past the enabled
  // key at 0.75 but still inside the first loop.
  rig.animator->Tick(0.2f);
  EXPECT_EQ(face.sprite()->name, "eyes_shut");
  rig.animator->Tick(0.25f);
  EXPECT_FALSE(arm.enabled());
  EXPECT_EQ(lookups, 2);
}

TEST(RendererBindings, AnimatorsUseTheEnginesBindingsByDefault) {
  EngineContext engine;
  GameObject& root = engine.CreateGameObject("ghost");
  auto& body = root.AddComponent<SpriteRenderer>();
  const auto controller = anim_test::Controller(R"({"clips": {"fade": {"length": 1,
      "curves": [{"property": "color.a", "keys": [[0, 1], [1, 0.2]]}]}},
    "states": [{"name": "FADE", "clip": "fade"}]})");
  auto& animator = root.AddComponent<Animator>(controller);
  // The clip lasts 1 second and does not ask to loop, so at 2 seconds the last key's 0.2 holds.
  animator.Tick(2.0f);
  EXPECT_FLOAT_EQ(body.color().a, 0.2f);
  EXPECT_NE(engine.service<AnimationBindings>(), nullptr);
}

}  // namespace
}  // namespace sprigel::engine
