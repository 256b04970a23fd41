/*
 * Checks which sprites the render world collects for a camera, in what order, and how it groups
 * them into draw calls. Most tests build a scene with Add and compare the names from DrawOrder,
 * which needs no drawing. The last two render a frame and look at the recorded calls or at a
 * screen pixel.
 */
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprigel::engine::testing {
namespace {

class SortingTest : public RenderFixture {
 protected:
  // Returns the renderer so that a test can change the sprite, order or state afterwards. Sprites
  // share a position by default, so nothing but layer, order and creation separates them.
  SpriteRenderer& Add(const std::string& name, std::string_view layer, int order, Vec3 pos = {}) {
    GameObject& o = engine.CreateGameObject(name);
    o.transform().SetPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>(sprite);
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
    return r;
  }

  // Asks for the camera's list afresh on every call, so changes made between two calls show up in
  // the second.
  std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    for (RendererComponent* r : engine.renderWorld().Collect(*camera))
      names.push_back(r->gameObject().name());
    return names;
  }

  // One sprite for everything Add creates, hence one texture page. The batching test relies on
  // this.
  std::shared_ptr<Sprite> sprite = SolidSprite(4, 4, Color::White());
};

// The extreme orders show that the order counts only within a layer: "ui" at -500 still comes
// last, and "background" at 32767 still comes before "floor-3000".
TEST_F(SortingTest, LayersComeFirstThenOrderThenCreation) {
  // Created in a scrambled sequence; ties keep creation order.
  Add("ui", "UI", -500);
  Add("char-1000", "Character", 1000);
  Add("floor-3000", "Floor", 3000);
  Add("char-999", "Character", 999);
  Add("fg", "Foreground", -32768);
  Add("char-1000-b", "Character", 1000);
  Add("background", "Background", 32767);
  // An unknown layer name is accepted, and the sprite is still drawn, at the very start of the
  // list.
  Add("unknown-layer", "NoSuchLayer", 5);
  Add("char-999-b", "Character", 999);
  const std::vector<std::string> expected{"unknown-layer", "background", "floor-3000",
                                          "char-999",      "char-999-b", "char-1000",
                                          "char-1000-b",   "fg",         "ui"};
  EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(SortingTest, ChangingLayerOrOrderReordersAndOrdersStayInSixteenBits) {
  auto& a = Add("a", "Character", 10);
  Add("b", "Character", 20);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a", "b"}));
  a.SetSortingOrder(21);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "a"}));
  // The order is still 21 against b's 20, so only the lower layer can bring a back to the front of
  // the list.
  a.SetSortingLayerName("Floor");
  EXPECT_EQ(a.sortingLayerName(), "Floor");
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a", "b"}));

  // Out-of-range orders saturate. Wrapping to sixteen bits would turn 40000 into -25536 and throw
  // the sprite to the other end of its layer.
  a.SetSortingOrder(40000);
  EXPECT_EQ(a.sortingOrder(), 32767);
  a.SetSortingOrder(-40000);
  EXPECT_EQ(a.sortingOrder(), -32768);
}

TEST_F(SortingTest, CullsWhatTheCameraCannotSee) {
  // The view is x -9.6..9.6, y -5.4..5.4; the sprite is 0.4 units wide.
  Add("centre", "Character", 0, {0, 0, 0});
  // Its left edge is at 9.7 - 0.2 = 9.5, inside the limit of 9.6. At 9.9 the edge is at 9.7 and
  // the sprite is out; at y -5.7 the top edge is at -5.5, below -5.4.
  Add("just-inside", "Character", 0, {9.7f, 0, 0});
  Add("right-out", "Character", 0, {9.9f, 0, 0});
  Add("below-out", "Character", 0, {0, -5.7f, 0});
  // The next three sit in full view at the origin, so each is left out for its own reason:
  // inactive object, disabled component, masked layer.
  auto& hidden = Add("inactive", "Character", 0);
  hidden.gameObject().SetActive(false);
  auto& disabled = Add("disabled", "Character", 0);
  disabled.SetEnabled(false);
  Add("other-layer", "Character", 0).gameObject().SetLayer(5);
  camera->SetCullingMask(~(1u << 5));
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"centre", "just-inside"}));

  // Moving the camera moves the view.
  camera->transform().SetPosition({5.0f, 0.0f, -10.0f});
  // The view now spans x -4.6..14.6, which takes in "right-out" and still holds the centre.
  // "below-out" stays out because y has not changed.
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"centre", "just-inside", "right-out"}));
}

TEST_F(SortingTest, NeighboursOnOnePageShareOneDrawCall) {
  auto other = SolidSprite(4, 4, Color::Red());
  Add("a", "Character", 1);
  Add("b", "Character", 2);
  // A different page in the middle of the order splits the run into a+b, c and d+e. Joining a, b,
  // d and e would break the drawing order.
  Add("c", "Character", 3).SetSprite(other);
  Add("d", "Character", 4);
  Add("e", "Character", 5);
  RenderFrame();
  // The camera's clear is a call of its own only when it fills part of the target.
  ASSERT_EQ(renderer.calls.size(), 3u);
  EXPECT_EQ(renderer.calls[0].texture, sprite->page.get());
  // Two quads of two triangles each: 2 * 6 = 12 indices. The five quads together give the 10
  // triangles below.
  EXPECT_EQ(renderer.calls[0].indices.size(), 12u);
  EXPECT_EQ(renderer.calls[1].texture, other->page.get());
  EXPECT_EQ(renderer.calls[2].indices.size(), 12u);
  EXPECT_EQ(renderer.stats().triangles, 10u);
}

TEST_F(SortingTest, LaterSpritesCoverEarlierOnes) {
  // Blue is created first but sorts above red.
  Add("blue", "Character", 5).SetSprite(SolidSprite(10, 10, Color::Blue()));
  Add("red", "Character", 4).SetSprite(SolidSprite(10, 10, Color::Red()));
  RenderFrame();
  EXPECT_TRUE(NearColor(ScreenAt(96, 54), Color::Blue()));
}

}  // namespace
}  // namespace sprigel::engine::testing
