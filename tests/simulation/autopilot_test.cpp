// The autopilot's own choices, without a stage: what it plays for, how it keeps pace hand in hand,
// whom it picks, its waits, and how it minds the hazards it is shown.

#include "simulation/autopilot.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <utility>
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
  const std::vector<ObjectiveData> moleFood{{ObjectiveType::DieByTopota, 1},
                                            {ObjectiveType::YearsOfLife, 85}};
  EXPECT_EQ(Autopilot::AimsFor(&moleFood).moleFoodFrom, std::optional<float>(85.0f));
  EXPECT_FALSE(Autopilot::AimsFor(&cases[1].objectives).moleFoodFrom.has_value());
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
TEST(Autopilot, GivesWhatItFindsAsItsGoalsWant) {
  using R = RelationshipType;
  using C = Autopilot::ItemCandidate;
  const std::vector<C> onScreen = {{true, false, R::Strangers},
                                   {false, false, R::Parent},
                                   {false, false, R::Known},
                                   {false, false, R::Romantic},
                                   {false, true, R::Strangers}};
  const std::vector<C> family = {{true, false, R::Strangers}, {false, false, R::Son}};
  const std::vector<C> withEnemy = {
      {true, false, R::Strangers}, {false, false, R::Known}, {false, false, R::Enemies}};
  const std::vector<ObjectiveData> poisonTurnips = {{ObjectiveType::PoisonTurnips, 1}};
  const std::vector<ObjectiveData> poisonEnemies = {{ObjectiveType::PoisonEnemies, 5}};
  const std::vector<ObjectiveData> mushrooms = {{ObjectiveType::EatMushrooms, 3}};
  const std::vector<ObjectiveData> parents = {{ObjectiveType::DeliverSurprisesToParents, 3}};
  struct Case {
    CollectableItemType item;
    const std::vector<ObjectiveData>* goals;
    const std::vector<C>* candidates;
    std::optional<std::size_t> expected;
  };
  const Case cases[] = {
      {CollectableItemType::Apple, nullptr, &onScreen, 0},
      {CollectableItemType::Potion, nullptr, &onScreen, 0},
      {CollectableItemType::Surprise, nullptr, &onScreen, 3},   // the romance first
      {CollectableItemType::Surprise, &parents, &onScreen, 1},  // the parent its goal asks for
      {CollectableItemType::Surprise, nullptr, &withEnemy, 0},  // nobody dear: kept
      {CollectableItemType::Mushroom, nullptr, &onScreen, std::nullopt},
      {CollectableItemType::Mushroom, &mushrooms, &onScreen, 0},
      {CollectableItemType::Mushroom, nullptr, &withEnemy, 2},
      {CollectableItemType::Bottle, nullptr, &onScreen, std::nullopt},
      {CollectableItemType::Bottle, nullptr, &withEnemy, 2},
      {CollectableItemType::Bottle, &poisonTurnips, &onScreen, 2},  // the acquaintance, never family
      {CollectableItemType::Bottle, &poisonTurnips, &family, std::nullopt},
      {CollectableItemType::Bottle, &poisonEnemies, &onScreen, std::nullopt},
      {CollectableItemType::Bottle, &poisonEnemies, &withEnemy, 2},
  };
  for (const Case& k : cases) {
    Autopilot pilot(3);
    pilot.SetAims(Autopilot::AimsFor(k.goals));
    EXPECT_EQ(pilot.ChooseItemRecipient(k.item, *k.candidates), k.expected)
        << ToString(k.item) << " with " << (k.goals != nullptr ? ToString(k.goals->front().type) : "no goal");
  }
}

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

// What it does with a strike announced, by where the bolt will come down, how fast the turnip goes
// and what it meant to do; with the mole behind it never stops.
TEST(Autopilot, KeepsOutOfAnAnnouncedStrikesReach) {
  using P = Autopilot::Pace;
  const SpeedCaps adult{5, 1.5f};
  const SpeedCaps baby{0.5f, 0.5f};
  struct Case {
    const char* what;
    float gap, timeLeft, speed;
    SpeedCaps caps;
    P intended;
    bool keepMoving;
    P expected;
  };
  const std::array<Case, 7> cases{{
      {"far ahead, walking on would reach it: stops short", 6, 5.3f, 1.5f, adult, P::Walk, false, P::LetGo},
      {"far ahead and standing: keeps standing", 6, 5.3f, 0, adult, P::LetGo, false, P::LetGo},
      {"right above: walks from under it", 0.3f, 5.3f, 0, adult, P::LetGo, false, P::Walk},
      {"running into it: coasting would end under it, holding walks on past", 5, 5, 5, adult, P::LetGo, false,
       P::Walk},
      {"just ahead with little time: only a sprint gets past", 1.2f, 2, 0, adult, P::LetGo, false, P::Sprint},
      {"ahead with the mole behind: never stops, sprints past", 3, 5.3f, 0, adult, P::Sprint, true,
       P::Sprint},
      {"too slow to get past: still moves, the nearest to the edge", 1, 5.3f, 0.5f, baby, P::LetGo, false,
       P::Walk},
  }};
  for (const Case& c : cases) {
    const Autopilot::Motion motion{c.speed, c.caps};
    EXPECT_EQ(Autopilot::Dodge({c.gap, c.timeLeft}, motion, 1.0f, c.intended, c.keepMoving), c.expected)
        << c.what;
  }
  // Whatever it plays, a safe choice ends out of reach when the bolt comes down.
  for (const Case& c : cases) {
    const Autopilot::Motion motion{c.speed, c.caps};
    const P pace = Autopilot::Dodge({c.gap, c.timeLeft}, motion, 1.0f, c.intended, c.keepMoving);
    const float end = c.gap - Autopilot::Travel(pace, motion, 1.0f, c.timeLeft);
    if (c.caps.maxSpeed > 1) {
      EXPECT_GE(std::abs(end), Autopilot::kSafeReach - 0.2f) << c.what;
    }
  }
}

// From its keys: it stops short of a strike ahead, then goes on once the bolt is down; the mole behind
// makes it sprint (held, pressed again every few tenths); the moths' warning makes it step on; waiting
// for the mole it lets go.
TEST(Autopilot, PlaysTheKeysTheHazardsCallFor) {
  auto keys = [](Autopilot& pilot, int frames) {
    int held = 0;
    int presses = 0;
    for (int i = 0; i < frames; ++i) {
      const PlayerControls c = pilot.Read(kFrame);
      held += c.walkPressed ? 1 : 0;
      presses += c.walkOnce ? 1 : 0;
    }
    return std::pair{held, presses};
  };
  {
    Autopilot pilot(3);
    pilot.Escort(1.4f);  // would walk
    pilot.SeeStrike(Autopilot::Strike{6, 5.3f}, {1.5f, {5, 1.5f}});
    EXPECT_TRUE(pilot.StrikeAhead());
    EXPECT_EQ(keys(pilot, 60), (std::pair{0, 0}));
    EXPECT_GT(pilot.Dodges(), 0);
    pilot.SeeStrike(std::nullopt, {});
    EXPECT_GT(keys(pilot, 60).first, 0);
  }
  {
    Autopilot pilot(4);
    pilot.SetDanger(true);
    const auto [held, presses] = keys(pilot, 120);
    EXPECT_GE(held, 110);
    EXPECT_GE(presses, 6);
  }
  {
    Autopilot pilot(5);
    pilot.SetMothWarning(true);
    EXPECT_EQ(keys(pilot, 30).first, 30);
    pilot.SetMothWarning(false);
    pilot.SetAwaitMole(true);
    EXPECT_EQ(keys(pilot, 600), (std::pair{0, 0}));
  }
}

}  // namespace
}  // namespace sprigel
