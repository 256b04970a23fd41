// sprigel-cli soak: many seeded lives in a row, each played through the HUD as simulate plays it, over
// the free life and every mission, each checked for numbers that went wrong and for a record that does
// not come back the same through its JSON. With --jobs the lives are shared out over that many copies
// of this program, run side by side.

#ifdef SPRIGEL_CLI_SIMULATE

#include "sprigel_cli/commands.hpp"
#include "sprigel_cli/soak_workers.hpp"

#include "app/root/played_life.hpp"
#include "data/game_data.hpp"
#include "data/json_fields.hpp"
#include "data/life_data.hpp"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

namespace sprigel::cli {

namespace {

struct SoakOptions {
  int lives = 1;
  std::int64_t seed = 1;
  int jobs = 1;
  int from = 0;  // the index of the first life (a worker's share)
};

// The path of the first number in `json` that is not finite, or empty when all are.
std::string FirstNonFinite(const Json& json, const std::string& path) {
  if (json.is_number_float()) {
    return std::isfinite(json.get<double>()) ? std::string() : (path.empty() ? std::string("/") : path);
  }
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      std::string found = FirstNonFinite(value, path + "/" + key);
      if (!found.empty()) return found;
    }
  } else if (json.is_array()) {
    for (std::size_t i = 0; i < json.size(); ++i) {
      std::string found = FirstNonFinite(json[i], path + "/" + std::to_string(i));
      if (!found.empty()) return found;
    }
  }
  return {};
}

// What is wrong with a finished life's record, or empty when nothing is.
std::string CheckRecord(const LifeData& life) {
  const Json json = life.ToJson();
  if (const std::string where = FirstNonFinite(json, ""); !where.empty())
    return "a number is not finite at " + where;
  LifeData reloaded;
  reloaded.LoadFromJSON(json);
  const std::string before = json.dump();
  const std::string after = reloaded.ToJson().dump();
  if (before != after) {
    std::size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
    const std::size_t from = at > 40 ? at - 40 : 0;
    return "the record changed through a save and load near: " + before.substr(from, 80) + " | " +
           after.substr(from, 80);
  }
  return {};
}

// Plays lives `from` to `from + count - 1`; one line per life on standard output, each failure on
// standard error. The number of failures.
int PlayLives(std::int64_t seed, int from, int count) {
  int failures = 0;
  for (int i = from; i < from + count; ++i) {
    PlayedLifeOptions life;
    // Life 0 is a free life, lives 1 to 25 the missions, and round again.
    const int slot = i % (kMissionCount + 1);
    life.mode = slot == 0 ? GameMode::FreeLife : GameMode::Mission;
    life.mission = slot == 0 ? 1 : slot;
    life.assetsDir = GameAssetsDir();
    life.seed = static_cast<std::uint64_t>(seed) + static_cast<std::uint64_t>(i);
    std::string problem;
    life.inspect = [&problem](const LifeData& record, const GameData&) { problem = CheckRecord(record); };
    const LifeSummary summary = PlayLifeHeadless(life);
    const std::string which = slot == 0 ? std::string("free life") : "mission " + std::to_string(slot);
    if (!std::isfinite(summary.yearsLived)) problem = "the years lived are not finite";
    if (problem.empty() && summary.death == "alive") problem = "the life never ended";
    if (!problem.empty()) {
      ++failures;
      std::cerr << "soak: life " << i + 1 << " (" << which << ", seed " << life.seed << "): " << problem
                << '\n';
      continue;
    }
    std::cout << "life " << i + 1 << " (" << which << ", seed " << life.seed << ") "
              << SummaryJson(summary, false) << std::endl;
  }
  return failures;
}

int RunSoak(const SoakOptions& options) {
  int failures = 0;
  if (options.jobs > 1 && options.lives > 1) {
    const SoakShares shares = RunSoakWorkers(options.seed, options.from, options.lives, options.jobs);
    failures = shares.failures;
  } else {
    failures = PlayLives(options.seed, options.from, options.lives);
  }
  if (failures > 0) {
    std::cerr << "soak: " << failures << " of " << options.lives << " lives failed\n";
    return 1;
  }
  std::cout << "soak: " << options.lives << " lives passed\n";
  return 0;
}

}  // namespace

void RegisterSoak(CLI::App& app, Registry& registry) {
  CLI::App* sub = app.add_subcommand(
      "soak", "Play many seeded lives headless over the free life and every mission and check each record");
  auto options = std::make_shared<SoakOptions>();
  sub->add_option("--lives", options->lives, "How many lives to play")
      ->required()
      ->check(CLI::Range(1, 1'000'000));
  sub->add_option("--seed", options->seed,
                  "Seed of the first life; each next life takes the next seed (default 1)")
      ->check(CLI::Range(std::int64_t{1}, std::numeric_limits<std::int64_t>::max() / 2));
  sub->add_option("--jobs", options->jobs,
                  "Play the lives in this many processes side by side, the summary merged (default 1)")
      ->check(CLI::Range(1, 256));
  sub->add_option("--from", options->from, "Index of the first life, as a worker's share begins (default 0)")
      ->check(CLI::Range(0, 1'000'000));
  registry.Add(sub, [options] { return RunSoak(*options); });
}

}  // namespace sprigel::cli

#endif
