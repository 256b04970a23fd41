#include "engine/ui/scroll_rect.hpp"

#include "engine/ui/rect_mask.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "engine/ui/vertical_layout_group.hpp"

namespace sprigel::engine::ui::testing {
namespace {

// A 300 x 400 viewport at the canvas centre with a content list hung from its top.
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() {
    RectTransform& view = Node("viewport", {0, 0}, {300, 400});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask>();
    content = &Node("content", {0, 0}, {0, 0}, &view, {0, 1}, {1, 1}, {0.5f, 1});
    list = &content->gameObject().AddComponent<VerticalLayoutGroup>();
    list->SetPadding({10, 20, 5, 15});
    list->SetSpacing(8);
    for (int i = 0; i < 5; ++i) {
      RectTransform& item = Node("item" + std::to_string(i), {0, 0}, {50, 100}, content);
      item.gameObject().AddComponent<Image>();
      items.push_back(&item);
    }
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(content);
    Refresh();
  }
  RectTransform* content = nullptr;
  VerticalLayoutGroup* list = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<RectTransform*> items;
};

TEST_F(ScrollRectTest, ItemsStackWithPaddingAndSpacingAndTheContentFitsThem) {
  // 5 + 5 x 100 + 4 x 8 + 15
  EXPECT_FLOAT_EQ(content->size().y, 552.0f);
  EXPECT_FLOAT_EQ(list->preferredHeight(), 552.0f);
  // The viewport's top edge is at y 740 on screen, its left edge at x 810.
  for (int i = 0; i < 5; ++i) {
    const auto c = items[static_cast<std::size_t>(i)]->GetWorldCorners();
    const float top = 740.0f - 5.0f - static_cast<float>(i) * 108.0f;
    ExpectNear(c[1], {820, top}, "top-left of item " + std::to_string(i));
    ExpectNear(c[3], {810 + 300 - 20, top - 100}, "bottom-right of item " + std::to_string(i));
  }
  // An inactive item leaves no gap; a bigger one pushes the rest down.
  items[1]->gameObject().SetActive(false);
  items[0]->gameObject().AddComponent<LayoutElement>().SetPreferredHeight(150);
  Refresh();
  EXPECT_FLOAT_EQ(content->size().y, 5 + 150 + 3 * 100 + 3 * 8 + 15);
  EXPECT_NEAR(items[2]->GetWorldCorners()[1].y, 740 - 5 - 158, 1e-3f);
}

TEST_F(ScrollRectTest, ScrollingMovesTheContentWithinItsRange) {
  EXPECT_FLOAT_EQ(scroll->scrollableHeight(), 152.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->GetWorldCorners()[0].y, 340.0f, 1e-3f);  // the content's bottom on the viewport's
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->GetWorldCorners()[1].y, 740.0f + 76.0f, 1e-3f);
  // The wheel over the list scrolls it, never past its ends.
  const Vec2 over{960, 540};
  Frame({MouseMoveEvent{over}, MouseWheelEvent{{0, -10}}});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  Frame({MouseWheelEvent{{0, 1}}});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 40.0f / 152.0f, 1e-4f);
  // Dragging up by 30 pixels moves the content up by 30.
  scroll->SetVerticalNormalizedPosition(1.0f);
  Frame({MouseButtonEvent{1, true, over}});
  Frame({MouseMoveEvent{over + Vec2{0, 20}}});
  Frame({MouseMoveEvent{over + Vec2{0, 30}}});
  Frame({MouseButtonEvent{1, false, over + Vec2{0, 30}}});
  EXPECT_NEAR(content->GetWorldCorners()[1].y, 770.0f, 1e-3f);
  // Content shorter than the viewport cannot scroll.
  for (int i = 1; i < 5; ++i) items[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(scroll->scrollableHeight(), 0.0f);
  EXPECT_NEAR(content->GetWorldCorners()[1].y, 740.0f, 1e-3f);
}

}  // namespace
}  // namespace sprigel::engine::ui::testing
