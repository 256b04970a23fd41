#include "engine/ui/canvas_group.hpp"

#include "engine/render/render_world.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace sprigel::engine::ui::testing {
namespace {

using CanvasGroupTest = UiFixture;

TEST_F(CanvasGroupTest, AlphaMultipliesAndInteractableInheritsDownTheHierarchy) {
  RectTransform& outer = Node("outer", {0, 0}, {400, 400});
  RectTransform& inner = Node("inner", {0, 0}, {200, 200}, &outer);
  RectTransform& leaf = Node("leaf", {0, 0}, {100, 100}, &inner);
  CanvasGroup& og = outer.gameObject().AddComponent<CanvasGroup>();
  CanvasGroup& ig = inner.gameObject().AddComponent<CanvasGroup>();
  og.SetAlpha(0.5f);
  ig.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(outer.gameObject()), 0.5f);
  og.SetAlpha(3.0f);  // kept to 0..1
  EXPECT_FLOAT_EQ(og.alpha(), 1.0f);

  Button& b = leaf.gameObject().AddComponent<Button>();
  EXPECT_TRUE(b.IsInteractable());
  og.SetInteractable(false);
  EXPECT_FALSE(b.IsInteractable());
  EXPECT_TRUE(b.interactable());  // its own flag is untouched
  // A group that ignores its parents cuts the walk up: alpha and interactable start again there.
  ig.SetIgnoreParentGroups(true);
  og.SetAlpha(0.1f);
  EXPECT_TRUE(b.IsInteractable());
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.5f);
  // A disabled group counts for nothing.
  ig.SetIgnoreParentGroups(false);
  og.SetEnabled(false);
  EXPECT_TRUE(b.IsInteractable());
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.5f);
}

class CanvasDrawTest : public UiFixture {
 protected:
  CanvasDrawTest() : renderer(IntSize{192, 108}) { engine.SetRenderer(&renderer); }
  void Draw() {
    renderer.ClearCalls();
    engine.renderWorld().Render(renderer);
  }
  std::vector<Vertex> AllVertices() const {
    std::vector<Vertex> out;
    for (const auto& c : renderer.calls) out.insert(out.end(), c.vertices.begin(), c.vertices.end());
    return out;
  }
  engine::testing::SoftwareRenderer renderer;
};

TEST_F(CanvasDrawTest, GroupsFadeTheirGraphicsAndMasksClipThem) {
  // The screen is a tenth of the reference: 10 reference units per pixel.
  Image& img = Panel("img", {0, 0}, {400, 200});
  img.SetColor(Color{1, 0, 0, 0.8f});
  img.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Draw();
  auto v = AllVertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[0].color.a, 0.4f, 1e-5f);
  EXPECT_NEAR(v[0].position.x, 96 - 20, 1e-3f);  // bottom-left corner, y down in pixels
  EXPECT_NEAR(v[0].position.y, 54 + 10, 1e-3f);
  EXPECT_NEAR(renderer.screen().GetPixel(96, 54).r, 0.4f, 0.02f);

  // A mask of 200 x 200 around the left half: the image is cut at its edge, texture coordinates in step.
  RectTransform& mask = Node("mask", {-100, 0}, {200, 400});
  mask.gameObject().AddComponent<RectMask>();
  img.transform().SetParent(&mask.transform(), true);
  Draw();
  v = AllVertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[0].position.x, 96 - 20, 1e-3f);
  EXPECT_NEAR(v[2].position.x, 96, 1e-3f);
  EXPECT_NEAR(v[2].uv.x, 0.5f, 1e-4f);
  // A canvas inside another is part of it: drawn once, with the outer one.
  RectTransform& nested = Node("nested", {0, 0}, {100, 100});
  nested.gameObject().AddComponent<Canvas>();
  Panel("inNested", {0, 0}, {50, 50}, &nested);
  Draw();
  EXPECT_EQ(AllVertices().size(), 8u);
  EXPECT_EQ(nested.size(), (Vec2{100, 100}));  // keeps its own rectangle
  nested.gameObject().SetActive(false);
  // Hidden objects and zero alpha draw nothing.
  img.gameObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
  Draw();
  EXPECT_TRUE(AllVertices().empty());
}

}  // namespace
}  // namespace sprigel::engine::ui::testing
