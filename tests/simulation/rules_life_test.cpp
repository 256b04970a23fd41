// A whole seeded life of rules, without the scene: a runner that keeps tapping forward, meets whoever
// arrives, plays the kind with the best chance (rock-paper-scissors with hat wearers), answers every
// counter-reaction and lets the ladder move. It must replay exactly from its seeds and keep every record
// within its bounds.

#include "recording_game_menu.hpp"

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"
#include "simulation/children.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/interaction_flow.hpp"
#include "simulation/life_clock.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/population.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace sprigel {
namespace {

// One of the cast. The join step sets either turnip or pet and leaves the other null, which is how
// the loop tells them apart. The record belongs to the life's list, so the life must outlive the
// cast.
struct Member {
  CharacterData* data = nullptr;
  std::unique_ptr<TurnipLife> turnip;
  std::unique_ptr<PetLife> pet;
};

// Plays one life to the player's death or the frame limit, checks the records and returns the
// totals as text, so that two runs can be compared as strings.
std::string LiveOneLife(std::uint64_t seed) {
  // The shared generators and the local one are all seeded. One left out would carry its state
  // from the first run into the second and break the replay.
  Random::setSeed(static_cast<std::int64_t>(seed));
  RandomSource::Engine().Seed(seed);
  RandomSource random(seed);
  GameData game;
  LifeData life;
  life.CreateLife(GameMode::FreeLife, nullptr, game);
  ZevovaData& player = *life.zevovaData;
  player.born = true;
  player.canMove = true;
  testing::RecordingGameMenu hud;
  LifeContext ctx{player, life, hud};
  ctx.random = &random;
  ctx.life = &life;
  TurnipLife playerLife(player, true);
  InteractionFlow flow;
  flow.SetPlayer(&playerLife);
  LifeClock clock;
  std::vector<Member> cast;
  // Wraps a record in the life that fits its real type. Whatever is not a pet is cast to
  // ZevovaData unchecked, so a third kind of record would need its own branch.
  auto join = [&](CharacterData& record) {
    Member member{&record, nullptr, nullptr};
    record.born = true;
    if (auto* pet = dynamic_cast<PetData*>(&record)) {
      member.pet = std::make_unique<PetLife>(*pet);
    } else {
      member.turnip = std::make_unique<TurnipLife>(static_cast<ZevovaData&>(record), false);
    }
    cast.push_back(std::move(member));
  };
  // Those already active join here; the others join through ActivateDue when their time comes.
  for (auto& record : life.zevovaList) {
    if (record->active) join(*record);
  }

  const float dt = 1.0f / 30;
  float speed = 0;
  int frame = 0;
  std::size_t next = 0;
  bool firstInteractionOk = true;
  int rpsGames = 0;
  // The limit ends the test even if the player never dies: 400000 frames at 30 a second are about
  // 3.7 hours of play.
  while (!player.died && frame < 400000) {
    ++frame;
    speed = PlayerSpeed(speed, {frame % 10 == 0, false, 0.1f}, SpeedCapsForAge(player.ageYears), 2, 0.5f, dt);
    // The way covered in this frame becomes the years that everyone ages by. The clock goes first
    // so that the context below holds the time, season and weather of this same frame.
    const float years =
        clock.MoveScrolls(speed * dt, player.ageYears, player.hat, life.timeYears, life.distance);
    ctx.timeYears = life.timeYears;
    ctx.season = clock.CurrentSeason();
    ctx.raining = clock.IsRaining();
    ctx.snowing = clock.IsSnowing();
    // UpdateTime only reports the death; marking the record is left to this loop, here and for the
    // cast.
    if (playerLife.UpdateTime(years, ctx).dies) player.died = true;
    for (auto& m : cast) {
      // The dead stay in the cast, so their records are still checked at the end.
      if (m.data->died) continue;
      const bool dies = m.turnip ? m.turnip->UpdateTime(years, ctx).dies : m.pet->UpdateTime(years, ctx);
      if (dies) m.data->died = true;
      // Time wears down the relationships of moving turnips outside the family. When points were
      // lost, the ladder is checked at once.
      if (m.turnip && m.data->canMove && !Constants::IsFamily(m.turnip->Data().relationshipType)) {
        if (const auto lost = m.turnip->CheckRemoveRelationshipProgressPointsByTime(ctx)) {
          m.turnip->CheckRelationshipProgressPoints(ctx);
        }
      }
    }
    // Kept out of the loop above, because join appends to the cast and that could invalidate the
    // loop's iterators.
    ActivateDue(life.zevovaList, life.timeYears, join);

    // A meeting every 45 frames is one each 1.5 seconds. The empty check also guards the remainder
    // below against a division by zero.
    if (frame % 45 != 0 || cast.empty()) continue;
    // Takes turns: with three in the cast the meetings go 0, 1, 2, 0. A dead member still uses up
    // its turn.
    Member& m = cast[next++ % cast.size()];
    if (m.data->died) continue;
    if (m.turnip && m.turnip->Data().isRockPaperScissors) {
      flow.PrepareInteractionRockPaperScissors(m.turnip.get(), Interactions::RPS_Paper, 0, 2, ctx);
      if (flow.OnRockPaperScissorsEnds(ctx)) ++rpsGames;
      continue;
    }
    InteractionType best = InteractionType::PhysicalContact;
    // Starts below zero so that even a chance of 0 is picked. On a tie the earlier kind stays, as
    // only a greater chance replaces it.
    int bestChance = -1;
    for (auto kind :
         {InteractionType::PhysicalContact, InteractionType::Intimacy, InteractionType::Belonging}) {
      const int chance = GetPercentPossibilityOfGoodInteraction(player, *m.data, kind, ctx.season);
      if (chance > bestChance) {
        bestChance = chance;
        best = kind;
      }
    }
    flow.PrepareInteraction({m.turnip.get(), m.pet.get()}, best, 0, 2, ctx);
    const auto applied = flow.OnPlayerInteractionEnds(ctx, firstInteractionOk);
    if (!applied) continue;
    if (flow.OnOtherReactionEnds(*m.data, hud)) {
      static constexpr CounterReaction kAnswers[] = {CounterReaction::Sorry, CounterReaction::Offend,
                                                     CounterReaction::Indiference};
      // The three answers have indexes 0 to 2, so this relies on Range leaving out its upper end.
      flow.OnCounterReactionAnimationEnds(kAnswers[random.Range(0, 3)], ctx);
    }
    // The ladder is looked at only when the points ask for it. A child is merely counted here, as
    // there is no stage for its birth.
    if (applied->points.followUp != PointsFollowUp::None) {
      if (m.turnip) {
        if (m.turnip->CheckRelationshipProgressPoints(ctx).createSon) CountChild(game, life);
      } else {
        m.pet->CheckRelationshipProgressPoints(ctx);
      }
    }
    // With no scene to walk through, the walk ends in the frame it began, on both sides, so the
    // next meeting does not start hand in hand.
    if (playerLife.WalkingHandInHand()) {
      playerLife.WalkOutHand(ctx);
      if (m.turnip) m.turnip->WalkOutHand(ctx);
      if (m.pet) m.pet->SetOnLeash(false);
    }
    // A meeting must be over within its frame, or the next one would start on top of it.
    EXPECT_FALSE(flow.IsActiveInteractionOrCounterReaction()) << "frame " << frame;
  }

  std::ostringstream summary;
  summary << "years " << player.ageYears << " frames " << frame << " ok " << life.interactionsTotalOk
          << " ko " << life.interactionsTotalKo << " neutral " << life.interactionsTotalNeutral << " rps "
          << rpsGames << " friends " << life.totalFriends << " enemies " << life.totalEnemies << " partners "
          << life.totalPartners << " sons " << life.totalSons << " pets " << life.totalPets;
  for (const auto* record : {static_cast<CharacterData*>(&player)}) {
    EXPECT_FALSE(std::isnan(record->lifeExpectancy));
  }
  for (const auto& m : cast) {
    const auto& d = *m.data;
    EXPECT_FALSE(std::isnan(d.ageYears) || std::isnan(d.lifeExpectancy)) << d.name;
    // Covers the dead as well, and those who joined late.
    for (float bar : {d.belonging, d.intimacy, d.physicalContact}) {
      EXPECT_GE(bar, 0) << d.name;
      EXPECT_LE(bar, 100) << d.name;
    }
    EXPECT_GE(d.relationProgressBar, 0) << d.name;
    EXPECT_LE(d.relationProgressBar, 5) << d.name;
  }
  return summary.str();
}

TEST(RulesLifeTest, ASeededLifeReplaysExactlyAndKeepsEveryRecordInBounds) {
  // Both runs share one process, so state left behind by the first would show as a difference in
  // the second.
  for (std::uint64_t seed : {3u, 17u}) {
    const std::string first = LiveOneLife(seed);
    EXPECT_EQ(LiveOneLife(seed), first) << "seed " << seed;
    EXPECT_NE(first.find("ok "), std::string::npos);
    ::testing::Test::RecordProperty("life_" + std::to_string(seed), first);
  }
}

}  // namespace
}  // namespace sprigel
