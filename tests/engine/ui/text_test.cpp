/*
 * Checks how a text field measures itself, wraps, and renders its glyphs into a picture that it
 * keeps. Each test builds one field through the fixture, changes a property, then asks for the
 * preferred size or the picture again and compares it with the earlier answer. Expected values are
 * ratios and bounds taken from the field itself, since exact glyph sizes depend on the font
 * installed.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/ui_fixture.hpp"

namespace sprigel::engine::ui::testing {
namespace {

class TextTest : public UiFixture {
 protected:
  void SetUp() override {
    // A skip raised in SetUp keeps the test body from running, so the bodies may use the font
    // without a null check.
    if (UiSystem::Of(engine).Fonts(20) == nullptr) GTEST_SKIP() << "no font found through fontconfig";
  }
  Text& Field(const std::string& s, Vec2 size = {300, 100}) {
    Text& t = Node("text", {0, 0}, size).gameObject().AddComponent<Text>(s);
    t.SetFontSize(20);
    return t;
  }
};

TEST_F(TextTest, PreferredSizeFollowsTheContentAndWrapping) {
  Text& t = Field("turnip");
  const float w1 = t.preferredWidth();
  const float h1 = t.preferredHeight();
  EXPECT_GT(w1, 0.0f);
  EXPECT_GT(h1, 0.0f);
  t.SetText("turnip turnip turnip");
  EXPECT_GT(t.preferredWidth(), 2.5f * w1);
  EXPECT_FLOAT_EQ(t.preferredHeight(), h1);  // still one line in 300 units
  t.SetText("turnip turnip turnip turnip turnip turnip turnip turnip");
  EXPECT_GE(t.preferredHeight(), 2.0f * h1);  // wrapped
  t.SetWrap(false);
  EXPECT_FLOAT_EQ(t.preferredHeight(), h1);
  t.SetText("");
  EXPECT_EQ(t.preferredWidth(), 0.0f);
  EXPECT_EQ(t.preferredHeight(), 0.0f);
}

TEST_F(TextTest, CjkTextWrapsBetweenCharactersWithoutSpaces) {
  Text& t = Field("漢");
  if (UiSystem::Of(engine).Fonts(20)->FontFor(U'漢') < 0) GTEST_SKIP() << "no Han font on this machine";
  const float one = t.preferredHeight();
  // Thirty full-width characters at size 20 need roughly 600 units, about twice the field's 300,
  // and there is no space to break at.
  t.SetText("萝卜爱说话萝卜爱说话萝卜爱说话萝卜爱说话萝卜爱说话萝卜爱说话");
  EXPECT_GE(t.preferredHeight(), 2.0f * one);
}

TEST_F(TextTest, PictureIsDrawnAgainOnlyWhenTextOrSizeChange) {
  Text& t = Field("Hello");
  ASSERT_NE(t.picture(), nullptr);
  EXPECT_EQ(t.renderCount(), 1);
  const std::uint64_t id = t.picture()->id();
  t.SetColor(Color::Red());  // a tint, no new picture
  // The picture is requested before each count is read, so a redraw put off until the request
  // would still be counted.
  t.picture();
  EXPECT_EQ(t.renderCount(), 1);
  t.SetText("Hello!");
  t.picture();
  EXPECT_EQ(t.renderCount(), 2);
  t.SetFontSize(30);
  t.picture();
  EXPECT_EQ(t.renderCount(), 3);
  EXPECT_EQ(t.picture()->id(), id);  // one texture for the field, refreshed in place
  // Best fit picks the largest size that still fits the rectangle.
  t.SetText("A long caption that has to shrink to fit");
  t.SetWrap(false);
  t.SetBestFit(true, 8, 60);
  const int fitted = t.drawnFontSize();
  EXPECT_LT(fitted, 60);
  EXPECT_GE(fitted, 8);
  t.SetFontSize(fitted);
  EXPECT_LE(t.preferredWidth(), 301.0f);
  t.SetFontSize(fitted + 1);
  // One unit of slack either way allows for rounding: the fitted size stays within 301, and one
  // size larger must pass 299.
  EXPECT_GT(t.preferredWidth(), 299.0f);
}

}  // namespace
}  // namespace sprigel::engine::ui::testing
