// sprigel-cli simulate: a whole life played headless through the game's HUD by the player at the keys,
// summed up in one line of JSON.

#include "sprigel_cli/commands.hpp"

#include "app/root/played_life.hpp"
#include "data/life_data.hpp"

#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

namespace sprigel::cli {

namespace {

struct SimulateOptions {
  std::string mode;
  int mission = 1;
  std::int64_t seed = 1;
  float maxYears = 0;
};

// Checks the one rule that spans two options, then plays the life and prints its summary; a
// refused combination exits with 2 before anything is played.
int RunSimulate(const SimulateOptions& options, const CLI::App& sub) {
  const bool isMission = options.mode == "mission";
  // The count tells a typed --mission from the default of 1, which the value alone cannot: "--mode
  // free --mission 1" is refused, "--mode free" is not.
  if (!isMission && sub.count("--mission") > 0) {
    std::cerr << "simulate: --mission needs --mode mission\n";
    return 2;
  }
  PlayedLifeOptions life;
  life.mode = isMission ? GameMode::Mission : GameMode::FreeLife;
  life.mission = options.mission;
  // The option's range check admits 1 and up only, so the cast to unsigned keeps the value.
  life.seed = static_cast<std::uint64_t>(options.seed);
  life.maxYears = options.maxYears;
  life.assetsDir = GameAssetsDir();
  std::cout << SummaryJson(PlayLifeHeadless(life)) << '\n';
  return 0;
}

}  // namespace

void RegisterSimulate(CLI::App& app, Registry& registry) {
  CLI::App* sub = app.add_subcommand(
      "simulate", "Play a whole life headless through the HUD, by the keys, and print a JSON summary of it");
  // Parsing writes into these options after this function has returned, so they live on the heap,
  // and the handler's copy of the pointer keeps them alive until it runs.
  auto options = std::make_shared<SimulateOptions>();
  sub->add_option("--mode", options->mode, "free: a free life; mission: the life of one mission")
      ->required()
      ->check(CLI::IsMember({"free", "mission"}));
  sub->add_option("--mission", options->mission, "Mission number, 1 to 25 (with --mode mission; default 1)")
      ->check(CLI::Range(1, kMissionCount));
  sub->add_option("--seed", options->seed,
                  "Seed of the life and the autopilot: the same seed lives the same life")
      ->required()
      ->check(CLI::Range(std::int64_t{1}, std::numeric_limits<std::int64_t>::max()));
  sub->add_option("--max-years", options->maxYears,
                  "Stop after this many years of life (default: the whole life)")
      ->check(CLI::Range(0.0f, 1000.0f));
  // `sub` is a plain pointer owned by the app, so the app must outlive this handler.
  registry.Add(sub, [options, sub] { return RunSimulate(*options, *sub); });
}

}  // namespace sprigel::cli
