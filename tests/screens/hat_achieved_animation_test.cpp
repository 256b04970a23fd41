// The celebration of a hat won: the hat pops up in confetti, then goes, and the object removes
// itself two seconds after the end.

#include "screens/hat_achieved_animation.hpp"

#include "screens_fixture.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace sprigel {
namespace {

using HatAchievedRun = testing::ScreensRun;

TEST_F(HatAchievedRun, PopsUpInConfettiThenEndsAndRemovesItself) {
  engine::GameObject& turnip = engine.CreateGameObject("Zevova");
  HatAchievedAnimation& animation = HatAchievedAnimation::Create(turnip.transform(), Hats::HAT_03_BowlerHat);
  engine::Handle<HatAchievedAnimation> alive(&animation);
  Run(0.5f);
  ASSERT_NE(alive.get(), nullptr);
  EXPECT_GT(animation.particleSystem->particleCount(), 0);
  EXPECT_GT(animation.sprHat->transform().localScale().x, 1.0f);
  EXPECT_TRUE(animation.sprHat->gameObject().activeSelf());

  Run(HatAchievedAnimation::kShowSeconds);
  ASSERT_NE(alive.get(), nullptr);
  EXPECT_TRUE(animation.ended());
  EXPECT_FALSE(animation.sprHat->gameObject().activeSelf());
  Run(HatAchievedAnimation::kDestroyDelay + 0.1f);
  EXPECT_EQ(alive.get(), nullptr);
  EXPECT_EQ(turnip.transform().childCount(), 0);
}

}  // namespace
}  // namespace sprigel
