// The game record's saved form both ways, and setting up the free life and the largest mission cast.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <string>

namespace sprigel {
namespace {

// A game record with progress: hats won, totals, missions completed.
GameData PlayedGame() {
  GameData game;
  game.lang = "es";
  game.totalYears = 640;
  for (int hat = 1; hat <= 30; ++hat) game.UnlockHat(static_cast<Hats>(hat));
  for (int id = 1; id <= 12; ++id) {
    // The const covers the handle only, not the mission behind it, so the flags below can still be
    // written.
    const auto mission = game.GetMissionData(id);
    mission->locked = false;
    mission->completed = true;
    for (ObjectiveData& objective : *mission->objectives) objective.isAchieved = true;
  }
  return game;
}

void BM_GameDataToJson(benchmark::State& state) {
  const GameData game = PlayedGame();
  for (auto _ : state) {
    std::string text = game.ToJsonString();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_GameDataToJson);

void BM_GameDataFromJson(benchmark::State& state) {
  // The text is made once before the loop, so only parsing it and destroying the record are timed.
  const std::string text = PlayedGame().ToJsonString();
  state.SetBytesProcessed(0);
  for (auto _ : state) {
    GameData game(text);
    benchmark::DoNotOptimize(game);
  }
  // Set after the loop, when iterations() holds the final number: 1,000 passes over a text of
  // 20,000 bytes report 20,000,000 bytes, from which the library works out a rate.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_GameDataFromJson);

void BM_CreateLife(benchmark::State& state, bool mission) {
  spdlog::set_level(spdlog::level::warn);
  const GameData game;
  const auto mission23 = game.GetMissionData(23);
  std::int64_t seed = 1;
  for (auto _ : state) {
    // Both generators get the same seed, which starts at 1 and rises by one per iteration. A call
    // of this function thus walks through the same series of seeds each time, and differing lives
    // average out. The seeding itself is inside the timed part.
    Random::setSeed(seed);
    RandomSource::Engine().Seed(static_cast<std::uint64_t>(seed));
    ++seed;
    LifeData life;
    if (mission) {
      life.CreateLife(GameMode::Mission, mission23, game);
    } else {
      life.CreateLife(GameMode::FreeLife, nullptr, game);
    }
    benchmark::DoNotOptimize(life);
  }
}
// The captured flag picks the branch: false sets up a free life without a mission, true sets up
// mission 23.
BENCHMARK_CAPTURE(BM_CreateLife, free_life, false);
BENCHMARK_CAPTURE(BM_CreateLife, mission_23, true);

}  // namespace
}  // namespace sprigel
