/*
 * Checks which part of its rectangle an image covers for stretched, aspect-keeping and partly
 * filled drawing, and how its native size follows from the sprite. One image is put through a
 * table of settings and its drawn rectangle is compared each time, without rendering anything.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/ui_fixture.hpp"

namespace sprigel::engine::ui::testing {
namespace {

using ImageTest = UiFixture;

TEST_F(ImageTest, DrawnRectFollowsAspectFillAndNativeSize) {
  // A 40 x 20 pixel sprite at 200 pixels per unit: art drawn at twice the size, 20 x 10 canvas units.
  auto sprite = Sprite::FromImage("s", std::make_shared<engine::Image>(40, 20), 200.0f);
  Image& img = Panel("img", {0, 0}, {300, 300});
  img.SetSprite(sprite);
  EXPECT_EQ(img.NativeSize(), (Vec2{20, 10}));
  struct Case {
    const char* name;
    bool preserveAspect;
    ImageType type;
    FillOrigin origin;
    float fill;
    engine::Rect drawn;  // in the rect's own space, origin at its centre
  };
  // A 2:1 sprite kept in a 300 square becomes 300 x 150, centred from y = -75. A quarter fill is
  // 75 wide: from the left it starts at -150, from the right at 150 - 75 = 75. An empty fill keeps
  // its height and has no width.
  const Case cases[] = {
      {"stretched", false, ImageType::Simple, FillOrigin::Left, 1.0f, {-150, -150, 300, 300}},
      {"aspect kept, centred", true, ImageType::Simple, FillOrigin::Left, 1.0f, {-150, -75, 300, 150}},
      {"filled from the left", false, ImageType::Filled, FillOrigin::Left, 0.25f, {-150, -150, 75, 300}},
      {"filled from the right", false, ImageType::Filled, FillOrigin::Right, 0.25f, {75, -150, 75, 300}},
      {"empty", false, ImageType::Filled, FillOrigin::Left, 0.0f, {-150, -150, 0, 300}},
  };
  // The image is shared, so each row sets all four properties and inherits nothing from the row
  // before.
  for (const Case& c : cases) {
    img.SetPreserveAspect(c.preserveAspect);
    img.SetType(c.type);
    img.SetFillOrigin(c.origin);
    img.SetFillAmount(c.fill);
    const engine::Rect r = img.DrawnRect();
    EXPECT_NEAR(r.x, c.drawn.x, 1e-3f) << c.name;
    EXPECT_NEAR(r.y, c.drawn.y, 1e-3f) << c.name;
    EXPECT_NEAR(r.width, c.drawn.width, 1e-3f) << c.name;
    EXPECT_NEAR(r.height, c.drawn.height, 1e-3f) << c.name;
  }
  // Amounts above 1 are cut to 1.
  img.SetFillAmount(1.5f);
  EXPECT_EQ(img.fillAmount(), 1.0f);
  img.SetNativeSize();
  EXPECT_EQ(img.rectTransform().size(), (Vec2{20, 10}));
}

}  // namespace
}  // namespace sprigel::engine::ui::testing
