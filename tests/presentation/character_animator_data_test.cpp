// The looks' clips last as long as the stage's rules wait for them: the birth, the offence, the deaths,
// every interaction and every reaction, so the rules and the looks never drift apart.

#include "presentation/character_animator_data.hpp"

#include "presentation/character_gesture.hpp"
#include "simulation/stage/character_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sprigel::presentation {
namespace {

// The length the rules give a state's clip; 0 for the looping ones nobody waits for.
float RuleLength(std::string_view state) {
  if (state == "BIRTH") return CharacterClipLengths::kBirth;
  if (state == "DEATH" || state == "DEATH_LIGHTNING") return CharacterClipLengths::kDeath;
  if (state == "OFFEND") return CharacterClipLengths::kOffend;
  if (state.starts_with("I_") || state.starts_with("ROCK_") || state.starts_with("HI_FRIEND"))
    return CharacterClipLengths::kInteraction;
  if (state.starts_with("R_") || state.starts_with("C_")) return GestureLengths::kReaction;
  return 0;
}

TEST(CharacterAnimatorData, EveryClipTheRulesWaitForLastsAsLongAsTheyWait) {
  for (const auto& controller : {TurnipAnimatorController(), PetAnimatorController()}) {
    ASSERT_NE(controller, nullptr);
    SCOPED_TRACE(controller->name);
    int tied = 0;
    for (const engine::AnimatorState& state : controller->states) {
      const float expected = RuleLength(state.name);
      if (expected == 0) continue;
      SCOPED_TRACE(state.name);
      ASSERT_NE(state.clip, nullptr);
      EXPECT_FLOAT_EQ(state.clip->length, expected);
      EXPECT_FLOAT_EQ(state.speed, 1);
      // An event that drives the rules fires at the clip's very end.
      for (const auto& event : state.clip->events) EXPECT_FLOAT_EQ(event.time, state.clip->length);
      ++tied;
    }
    EXPECT_GT(tied, 30);
  }
}

}  // namespace
}  // namespace sprigel::presentation
