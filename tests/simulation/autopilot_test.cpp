// The autopilot's own choices, without a stage: what it plays for, how it keeps pace hand in hand,
// whom it picks, and its waits.

#include "simulation/autopilot.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace sprigel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Autopilot, PlaysForWhatTheMissionAsks) {
  struct Case {
    std::vector<ObjectiveData> objectives;
    bool romance, pets, enemies, alone;
  };
  const std::array<Case, 5> cases{{
      {{}, true, true, false, false},
      {{{ObjectiveType::MakeSons, 2}, {ObjectiveType::YearsOfLife, 40}}, true, true, false, false},
      {{{ObjectiveType::DieAlone, 0}}, false, false, false, true},
      {{{ObjectiveType::MakeExactPartners, 0}, {ObjectiveType::MakeEnemies, 3}}, false, true, true, false},
      // An exact count above zero is still played for.
      {{{ObjectiveType::MakeExactRomances, 2}}, true, true, false, false},
  }};
  for (const Case& c : cases) {
    const Autopilot::Aims aims = Autopilot::AimsFor(&c.objectives);
    EXPECT_EQ(aims.romance, c.romance);
    EXPECT_EQ(aims.pets, c.pets);
    EXPECT_EQ(aims.enemies, c.enemies);
    EXPECT_EQ(aims.alone, c.alone);
    EXPECT_TRUE(aims.hats);
  }
  EXPECT_TRUE(Autopilot::AimsFor(nullptr).romance);
}

// Hand in hand it runs when the partner pulls ahead, walks while it is at its side and lets go of
// the key when the partner lags, whatever mode it was in.
TEST(Autopilot, KeepsPaceWithTheOneItWalksWith) {
  struct Case {
    float gap;
    bool taps, holds;
  };
  const std::array<Case, 4> cases{
      {{2.4f, true, false}, {1.4f, false, true}, {0.5f, false, false}, {-0.8f, false, false}}};
  for (const Case& c : cases) {
    Autopilot pilot(3);
    pilot.Escort(c.gap);
    bool tapped = false;
    bool held = false;
    for (int frame = 0; frame < 120; ++frame) {
      const PlayerControls controls = pilot.Read(kFrame);
      tapped = tapped || controls.walkOnce;
      held = held || controls.walkPressed;
    }
    EXPECT_EQ(tapped, c.taps) << c.gap;
    EXPECT_EQ(held, c.holds) << c.gap;
  }
}

TEST(Autopilot, PicksWhatServesItsAimsMostOftenAndNoOneWhenNothingDoes) {
  using P = Autopilot::Prospect;
  Autopilot pilot(5);
  const std::array<P, 3> prospects{P::Other, P::RomanceWalk, P::Other};
  int romance = 0;
  for (int i = 0; i < 800; ++i) {
    const auto pick = pilot.PickPartner(prospects);
    ASSERT_TRUE(pick.has_value());
    romance += *pick == 1 ? 1 : 0;
  }
  // Weight 6 against 1 + 1: three picks in four.
  EXPECT_GT(romance, 520);
  EXPECT_LT(romance, 680);

  Autopilot::Aims alone;
  alone.alone = true;
  alone.romance = false;
  alone.pets = false;
  pilot.SetAims(alone);
  const std::array<P, 3> company{P::Other, P::Courting, P::PetWalk};
  EXPECT_FALSE(pilot.PickPartner(company).has_value());
  const std::array<P, 2> withHat{P::Other, P::HatGame};
  EXPECT_EQ(pilot.PickPartner(withHat), std::optional<std::size_t>(1));
}

// Left to itself for half an hour it stands still on purpose now and then, sometimes long enough for
// moths to come (nine seconds), and the same seed waits the same way.
TEST(Autopilot, WaitsOnPurposeNowAndThenTheSameWayForTheSameSeed) {
  auto run = [](std::uint64_t seed) {
    Autopilot pilot(seed);
    std::vector<int> stills;  // frames of each span without any input
    int still = 0;
    for (int frame = 0; frame < 30 * 60 * 60; ++frame) {
      const PlayerControls c = pilot.Read(kFrame);
      if (c.walkOnce || c.walkPressed) {
        if (still > 0) stills.push_back(still);
        still = 0;
      } else {
        ++still;
      }
    }
    return std::pair{pilot.Waits(), stills};
  };
  const auto [waits, stills] = run(8);
  EXPECT_GT(waits, 3);
  int longest = 0;
  for (int s : stills) longest = std::max(longest, s);
  EXPECT_GE(longest, 9 * 60);
  EXPECT_EQ(run(8).second, stills);
}

}  // namespace
}  // namespace sprigel
