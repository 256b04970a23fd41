// sprigel-cli new-life: sets up a new life and prints its record as the save holds it (before encoding).

#include "sprigel_cli/commands.hpp"

#include "data/game_data.hpp"
#include "data/json_fields.hpp"
#include "data/life_data.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

namespace sprigel::cli {

namespace {

// CLI11 writes straight into these fields, so a field whose option is not given keeps the default
// here.
struct NewLifeOptions {
  std::string mode;
  int mission = 1;
  std::int64_t seed = 0;
  std::string lang;
  bool pretty = false;
};

// Returns 2 for options that do not go together, before any random source is touched. It needs
// `sub` as well as the options because a value equal to its default does not show whether the user
// gave it.
int RunNewLife(const NewLifeOptions& options, const CLI::App& sub) {
  // The record goes to standard output; the set-up's log lines must not mix with it.
  spdlog::set_default_logger(spdlog::stderr_logger_st("new-life"));
  // Replaces the level set in main, so warnings show here as well as errors.
  spdlog::set_level(spdlog::level::warn);

  const bool isMission = options.mode == "mission";
  // Counting the option also catches an explicit `--mission 1`, which the value alone could not
  // tell from the default.
  if (!isMission && sub.count("--mission") > 0) {
    std::cerr << "new-life: --mission needs --mode mission\n";
    return 2;
  }
  // Both sources must be seeded before the life is created, or the same seed would not give the
  // same life. Without --seed neither is touched, so the default 0 never serves as a seed.
  if (sub.count("--seed") > 0) {
    Random::setSeed(options.seed);
    RandomSource::Engine().Seed(static_cast<std::uint64_t>(options.seed));
  }

  GameData gameData;
  // Set before CreateLife, which receives this record.
  gameData.lang = options.lang;
  LifeData life;
  if (isMission) {
    life.CreateLife(GameMode::Mission, gameData.GetMissionData(options.mission), gameData);
  } else {
    life.CreateLife(GameMode::FreeLife, nullptr, gameData);
  }
  // The style is a static setting rather than an argument, so it has to be set before ToJsonString
  // runs.
  JsonStyle::pretty = options.pretty;
  std::cout << life.ToJsonString() << '\n';
  return 0;
}

}  // namespace

void RegisterNewLife(CLI::App& app, Registry& registry) {
  CLI::App* sub = app.add_subcommand(
      "new-life",
      "Set up a new life and print its record as JSON (the form the save holds, before encoding)");
  // The options outlive this function through the handler's copy of the pointer; CLI11 writes to
  // them later, during parsing.
  auto options = std::make_shared<NewLifeOptions>();
  sub->add_option("--mode", options->mode, "free: a free life; mission: the life of one mission")
      ->required()
      ->check(CLI::IsMember({"free", "mission"}));
  sub->add_option("--mission", options->mission, "Mission number, 1 to 25 (with --mode mission; default 1)")
      ->check(CLI::Range(1, kMissionCount));
  sub->add_option("--seed", options->seed,
                  "Seed of both random sources, a positive integer: the same seed sets up the same life "
                  "(default: a fresh seed)")
      ->check(CLI::Range(std::int64_t{1}, std::numeric_limits<std::int64_t>::max()));
  sub->add_option("--lang", options->lang, "Language code of the game record; \"jp\" names the cast in kana");
  sub->add_flag("--pretty", options->pretty, "Indent the JSON");
  registry.Add(sub, [options, sub] { return RunNewLife(*options, *sub); });
}

}  // namespace sprigel::cli
