/*
 * Checks how seasonal sprites are chosen and cross-faded, first apart and then together.
 * SpriteBlendYearSprites turns a moment of the year into a bottom sprite, a top sprite and a
 * transition value; SpriteBlend turns such a value into the alphas of two stacked renderers;
 * ScenarioItemBase joins the two when its year percentage is set. Sprites are compared by pointer,
 * so the tests use bare named ones instead of loading drawings.
 */
#include "presentation/scenery/sprite_blend.hpp"

#include "scenery_fixture.hpp"

#include "presentation/scenery/scenario_item_base.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace sprigel::presentation {
namespace {

using testing::SceneryFixture;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Makes a sprite with just a name and a size. Each call gives a distinct object, so two sprites
// are equal only if they come from the same call.
SpritePtr Named(const char* name) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  s->rect = {0, 0, 100, 100};
  return s;
}

TEST(SpriteBlendYearSprites, EachSeasonShowsItsSpritesInTurnThenFadesToTheNextSeason) {
  const SpritePtr a = Named("a"), b = Named("b"), f = Named("f"), w = Named("w"), s = Named("s");
  // The lists are given in the order Winter, Spring, Summer, Fall, while the year itself starts
  // with Summer at 0.
  const SpriteBlendYearSprites years({w}, {s}, {a, b}, {f});
  struct Case {
    float p;
    Season season;
    SpritePtr bottom, top;
    float transition;
  };
  // A season is a quarter of the year, so t = (p − season start) · 4. With two sprites the first
  // fades to the second over t = 0 to 0.8: p = 0.1 gives t = 0.4 and 0.4 / 0.8 = 0.5. After that
  // the value is (t − 0.8) / 0.2: p = 0.49 in Fall gives t = 0.96 and 0.8, and p = 0.96 in Spring
  // gives t = 0.84 and 0.2.
  const Case cases[] = {
      {0.0f, Season::Summer, a, b, 0},       // two sprites: the first fading to the second
      {0.1f, Season::Summer, a, b, 0.5f},    //
      {0.225f, Season::Summer, b, f, 0.5f},  // the last fifth: the last sprite to the next season's first
      {0.3f, Season::Fall, f, nullptr, 0},   // one sprite: alone until the last fifth
      {0.49f, Season::Fall, f, w, 0.8f},     //
      {0.7f, Season::Winter, w, nullptr, 0},
      {0.96f, Season::Spring, s, a, 0.2f},  // Spring's last fifth turns to Summer
  };
  for (const Case& c : cases) {
    const auto q = years.GetSpritesForRelativeTimeInYear(c.p, c.season);
    EXPECT_EQ(q.SpriteBottom, c.bottom) << c.p;
    EXPECT_EQ(q.SpriteTop, c.top) << c.p;
    EXPECT_NEAR(q.TransitionTime, c.transition, 1e-4f) << c.p;
  }
  EXPECT_EQ(SpriteBlendYearSprites::GetNextSeason(Season::Fall), Season::Winter);
}

TEST(SpriteBlend, TheDestinationFadesInOverTheFirstHalfAndTheOriginOutOverTheSecond) {
  SceneryFixture f;
  auto& object = f.engine.CreateGameObject("blend");
  auto& bottom = f.engine.CreateGameObject("b", &object.transform()).AddComponent<engine::SpriteRenderer>();
  auto& top = f.engine.CreateGameObject("t", &object.transform()).AddComponent<engine::SpriteRenderer>();
  SpriteBlend blend(bottom, top);
  const SpritePtr a = Named("a"), b = Named("b");
  // Top alpha is 2 · value and bottom alpha 2 · (1 − value), both capped at 1. At least one of the
  // two is therefore fully opaque at any moment, and the background does not show through halfway.
  const struct {
    float value, bottomAlpha, topAlpha;
  } cases[] = {{0, 1, 0}, {0.25f, 1, 0.5f}, {0.5f, 1, 1}, {0.75f, 0.5f, 1}, {1, 0, 1}};
  for (const auto& c : cases) {
    blend.SetDynamicSprites(a, b, 0, 1, c.value);
    EXPECT_EQ(blend.Modo(), SpriteBlendMode::DYNAMIC);
    EXPECT_EQ(blend.SpriteBottom(), a);
    EXPECT_EQ(blend.SpriteTop(), b);
    EXPECT_FLOAT_EQ(bottom.color().a, c.bottomAlpha) << c.value;
    EXPECT_FLOAT_EQ(top.color().a, c.topAlpha) << c.value;
  }
  // The top renderer is sorted one above the bottom, so a blend takes up two neighbouring orders.
  blend.SetOrder(-50);
  EXPECT_EQ(bottom.sortingOrder(), -50);
  EXPECT_EQ(top.sortingOrder(), -49);
  blend.SetFixedSprite(b);
  EXPECT_EQ(blend.Modo(), SpriteBlendMode::FIX);
  EXPECT_FALSE(blend.TopShown());
  EXPECT_FLOAT_EQ(bottom.color().a, 1);
  blend.UpdateSprites(0.9f);  // nothing in FIX mode
  EXPECT_FLOAT_EQ(bottom.color().a, 1);
  blend.FadeToBlack();
  // Half a second is enough for the whole fade to black.
  blend.Tick(0.5f);
  EXPECT_EQ(bottom.color(), engine::Color::Black());
}

// An item whose season has one sprite shows it alone through the season, and only in the last fifth
// cross-fades to the next season's first.
TEST(ScenarioItemBase, OneSpriteShowsAloneUntilTheSeasonsLastFifth) {
  SceneryFixture f;
  auto& object = f.engine.CreateGameObject("bush");
  auto& bottom = f.engine.CreateGameObject("b", &object.transform()).AddComponent<engine::SpriteRenderer>();
  auto& top = f.engine.CreateGameObject("t", &object.transform()).AddComponent<engine::SpriteRenderer>();
  auto& item = object.AddComponent<ScenarioItemBase>(ScenarioItemType::SpriteBlend, f.view);
  const SpritePtr fall = Named("fall"), winter = Named("winter");
  // The item takes ownership of the blend, but the two renderers belong to their own objects, so
  // the test can go on reading them directly.
  item.SetSpriteBlend(std::make_unique<SpriteBlend>(bottom, top),
                      SpriteBlendYearSprites({winter}, {Named("spring")}, {Named("summer")}, {fall}));
  // Here t is the fraction of Fall that has passed; 0.79 is just short of the 0.8 at which the
  // cross-fade begins.
  for (float t : {0.0f, 0.3f, 0.79f}) {
    item.SetYearPercentage(0.25f + t / 4, Season::Fall);
    EXPECT_EQ(bottom.sprite(), fall) << t;
    EXPECT_FLOAT_EQ(bottom.color().a, 1) << t;
    EXPECT_FALSE(item.Blend()->TopShown()) << t;
  }
  item.SetYearPercentage(0.25f + 0.9f / 4, Season::Fall);
  EXPECT_TRUE(item.Blend()->TopShown());
  EXPECT_EQ(top.sprite(), winter);
  EXPECT_NEAR(top.color().a, 1, 1e-3f);  // half way through the fade: the winter look fully in
  EXPECT_NEAR(bottom.color().a, 1, 1e-3f);
  // t = 0.99 gives a fade value of 0.95, so the fall sprite is down to an alpha of 2 · 0.05 = 0.1.
  item.SetYearPercentage(0.25f + 0.99f / 4, Season::Fall);
  EXPECT_LT(bottom.color().a, 0.2f);
}

}  // namespace
}  // namespace sprigel::presentation
