#include "engine/ui/rect_transform.hpp"

#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "engine/ui/vertical_layout_group.hpp"

namespace sprigel::engine::ui::testing {
namespace {

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
  // A 400 x 200 parent centred on the canvas; its corners are (760, 440) and (1160, 640) on screen.
  RectTransform& parent = Node("parent", {0, 0}, {400, 200});
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 size, worldBottomLeft;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {910, 515}},
      {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {100, 50}, {940, 495}},
      {"bottom-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 50}, {100, 50}, {770, 450}},
      {"top-right anchor, pivot at its top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {0, 0},
       {100, 50},
       {100, 50},
       {1060, 590}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {770, 460}},
      {"stretched across, fixed height at the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, -10},
       {0, 30},
       {400, 30},
       {760, 600}},
  };
  for (const Case& c : cases) {
    RectTransform& rt = Node(c.name, c.position, c.sizeDelta, &parent, c.anchorMin, c.anchorMax, c.pivot);
    ExpectNear(rt.size(), c.size, c.name);
    ExpectNear(rt.anchoredPosition(), c.position, c.name);
    ExpectNear(rt.GetWorldCorners()[0], c.worldBottomLeft, c.name);
    ExpectNear(rt.GetWorldCorners()[2], c.worldBottomLeft + c.size, c.name);
  }
}

TEST_F(RectTransformTest, ChildrenFollowAParentThatResizesAndKeepTheirOffsets) {
  RectTransform& parent = Node("parent", {0, 0}, {400, 200});
  RectTransform& topRight = Node("corner", {-10, -10}, {50, 50}, &parent, {1, 1}, {1, 1}, {1, 1});
  RectTransform& fill = Node("fill", {0, 0}, {0, 0}, &parent, {0, 0}, {1, 1});
  parent.SetSizeDelta({600, 300});
  ExpectNear(topRight.anchoredPosition(), {-10, -10}, "offset kept");
  ExpectNear(topRight.GetWorldCorners()[2], {960 + 300 - 10, 540 + 150 - 10}, "corner follows the edge");
  ExpectNear(fill.size(), {600, 300}, "stretched child grows");
  // Moving the Transform directly (as a local-position tween does) is a move of the anchored position.
  topRight.transform().SetLocalPosition({0, 0, 0});
  ExpectNear(topRight.anchoredPosition(), {-300, -150}, "read back from the Transform");
}

// Frames place only what the tree's changes moved: every kind of change must still reach the
// rectangles, the lists and the pointer.
TEST_F(RectTransformTest, ChangesOfTheObjectTreeReachPlacementListsAndPointer) {
  RectTransform& left = Node("left", {-500, 0}, {400, 200});
  RectTransform& right = Node("right", {500, 0}, {600, 300});
  RectTransform& fill = Node("fill", {0, 0}, {0, 0}, &left, {0, 0}, {1, 1});
  fill.gameObject().AddComponent<Image>();
  Frame();
  EXPECT_EQ(eventSystem->Raycast({960 - 500, 540}), &fill.gameObject());

  // Re-parented: sized by the new parent at once, hit at its new place after a frame.
  fill.transform().SetParent(&right.transform(), false);
  ExpectNear(fill.size(), {600, 300}, "stretched over its new parent");
  Frame();
  ExpectNear(fill.GetWorldCorners()[0], {960 + 500 - 300, 540 - 150}, "placed in its new parent");
  EXPECT_EQ(eventSystem->Raycast({960 - 500, 540}), nullptr);
  EXPECT_EQ(eventSystem->Raycast({960 + 500, 540}), &fill.gameObject());

  // The later sibling is in front, for the pointer too.
  Image& back = Panel("back", {0, -400}, {100, 100});
  Image& front = Panel("front", {0, -400}, {100, 100});
  Frame();
  EXPECT_EQ(eventSystem->Raycast({960, 140}), &front.gameObject());
  front.transform().SetAsFirstSibling();
  Frame();
  EXPECT_EQ(eventSystem->Raycast({960, 140}), &back.gameObject()) << "re-ordered";

  // A list re-stacks when its rows are re-ordered, hidden or destroyed.
  RectTransform& column = Node("column", {0, 0}, {100, 300});
  column.gameObject().AddComponent<VerticalLayoutGroup>();
  std::vector<RectTransform*> rows;
  for (const char* name : {"a", "b", "c"}) rows.push_back(&Node(name, {0, 0}, {100, 100}, &column));
  auto tops = [&] {
    std::vector<float> out;
    for (RectTransform* r : rows) out.push_back(r->GetWorldCorners()[1].y);
    return out;
  };
  Frame();
  EXPECT_EQ(tops(), (std::vector<float>{690, 590, 490}));
  rows[2]->transform().SetAsFirstSibling();
  Frame();
  EXPECT_EQ(tops(), (std::vector<float>{590, 490, 690})) << "re-ordered";
  rows[2]->gameObject().SetActive(false);
  Frame();
  // The column fits its two rows: 200 high about the same centre.
  EXPECT_EQ(tops()[0], 640.0f) << "the first row hidden, the next moves up";
  EXPECT_EQ(tops()[1], 540.0f);
  rows[2]->gameObject().SetActive(true);
  engine.Destroy(rows[0]->gameObject());
  rows.erase(rows.begin());
  Frame();
  Frame();
  EXPECT_EQ(tops(), (std::vector<float>{540, 640})) << "a row destroyed";

  // A rectangle given to an object that had none hangs its children from it.
  GameObject& bare = engine.CreateGameObject("bare", &right.transform());
  GameObject& inner = engine.CreateGameObject("inner", &bare.transform());
  inner.AddComponent<RectTransform>().Stretch();
  bare.AddComponent<RectTransform>().SetSizeDelta({50, 40});
  Frame();
  ExpectNear(inner.GetComponent<RectTransform>()->size(), {50, 40}, "stretched over the late rectangle");
}

TEST_F(RectTransformTest, CanvasScaleFollowsTheScreenAgainstTheReference) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},       {{3840, 2160}, 0.5f, 2.0f}, {{1280, 720}, 0.5f, 2.0f / 3.0f},
      {{2560, 1080}, 0.0f, 4.0f / 3},   {{2560, 1080}, 1.0f, 1.0f}, {{2560, 1080}, 0.5f, 1.1547005f},
      {{960, 1080}, 0.5f, 0.70710677f}, {{0, 0}, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Canvas::ComputeScale(c.screen, {1920, 1080}, c.match), c.scale, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

// Half the reference size: everything is drawn at half size, and reference
// coordinates map onto the smaller screen.
class HalfScreenTest : public UiFixture {
 protected:
  HalfScreenTest() : UiFixture({960.0f, 540.0f}) {}
};

TEST_F(HalfScreenTest, WorldCornersAndScreenPointsUnderAScaledCanvas) {
  Refresh();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  ExpectNear(canvas->gameObject().GetComponent<RectTransform>()->size(), {1920, 1080},
             "canvas covers the reference");
  // 200 x 100 reference units, bottom-left anchored at (100, 50) from the canvas' corner.
  RectTransform& rt = Node("box", {100, 50}, {200, 100}, canvas->gameObject().GetComponent<RectTransform>(),
                           {0, 0}, {0, 0}, {0, 0});
  const auto c = rt.GetWorldCorners();
  ExpectNear(c[0], {50, 25}, "bottom-left");
  ExpectNear(c[1], {50, 75}, "top-left");
  ExpectNear(c[2], {150, 75}, "top-right");
  ExpectNear(c[3], {150, 25}, "bottom-right");
  // An overlay's world points are screen points; the local point of one comes back in reference units.
  ExpectNear(RectTransformUtility::WorldToScreenPoint(nullptr, rt.transform().position()), {50, 25},
             "screen point");
  ExpectNear(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {100, 50}), {100, 50},
             "local point");
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {149, 74}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {151, 50}));
  // Rotation and scale of the Transform are respected by the corners.
  rt.transform().SetLocalScale({2, 1, 1});
  ExpectNear(rt.GetWorldCorners()[2], {250, 75}, "scaled");
}

}  // namespace
}  // namespace sprigel::engine::ui::testing
