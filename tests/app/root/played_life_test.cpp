// Seeded lives played through the game's HUD by the player at the keys, replayed against their stored
// summaries (tests/fixtures/lives/), so that a change which alters how a seeded life plays out cannot
// pass unnoticed. Each file holds the life's options ("life") and its summary as `sprigel-cli simulate`
// printed it, without the wall time and rate.

#include "app/root/played_life.hpp"

#include "data/json_fields.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sprigel {
namespace {

namespace fs = std::filesystem;

const fs::path kLivesFolder = fs::path(SPRIGEL_TEST_FIXTURES) / "lives";

// The only float of a summary is the player's age, summed frame by frame in single precision; a
// compiler that fuses a multiply and an add (another architecture, other optimisation flags) may move
// its last bits. A change of rules moves it by far more, and moves the frame count with it.
constexpr double kFloatRelativeTolerance = 1e-5;

std::string Show(const Json& value) {
  return value.is_null() ? std::string("(missing)") : value.dump();
}

bool SameValue(const Json& stored, const Json& replayed) {
  if (stored.is_number_float() || replayed.is_number_float()) {
    if (!stored.is_number() || !replayed.is_number()) return false;
    const double a = stored.get<double>();
    const double b = replayed.get<double>();
    return std::fabs(a - b) <= kFloatRelativeTolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
  }
  return stored == replayed;
}

// The first field, in the stored order, where the two differ ("a.b[2]: stored X, replayed Y"), or
// nothing when they agree. Integers and texts must match exactly; keys the replay adds count too.
std::optional<std::string> FirstDifference(const Json& stored, const Json& replayed,
                                           const std::string& path) {
  const std::string here = path.empty() ? std::string("(summary)") : path;
  if (stored.is_object() && replayed.is_object()) {
    for (const auto& [key, value] : stored.items()) {
      const std::string sub = path.empty() ? key : path + "." + key;
      const auto it = replayed.find(key);
      if (it == replayed.end()) return sub + ": stored " + Show(value) + ", replayed (missing)";
      if (auto difference = FirstDifference(value, *it, sub)) return difference;
    }
    for (const auto& [key, value] : replayed.items()) {
      if (!stored.contains(key)) {
        return (path.empty() ? key : path + "." + key) + ": stored (missing), replayed " + Show(value);
      }
    }
    return std::nullopt;
  }
  if (stored.is_array() && replayed.is_array()) {
    const std::size_t common = std::min(stored.size(), replayed.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (auto difference = FirstDifference(stored[i], replayed[i], here + "[" + std::to_string(i) + "]")) {
        return difference;
      }
    }
    if (stored.size() != replayed.size()) {
      return here + ": stored " + std::to_string(stored.size()) + " entries " + stored.dump() +
             ", replayed " + std::to_string(replayed.size()) + " entries " + replayed.dump();
    }
    return std::nullopt;
  }
  if (SameValue(stored, replayed)) return std::nullopt;
  return here + ": stored " + Show(stored) + ", replayed " + Show(replayed);
}

// The options `sprigel-cli simulate` builds from --mode, --mission and --seed; the art's cache is the
// test's own.
PlayedLifeOptions OptionsOf(const Json& life, const fs::path& artCache) {
  PlayedLifeOptions options;
  options.mode = life.at("mode").get<std::string>() == "mission" ? GameMode::Mission : GameMode::FreeLife;
  if (options.mode == GameMode::Mission) options.mission = life.at("mission").get<int>();
  options.seed = life.at("seed").get<std::uint64_t>();
  options.assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
  options.artCacheDir = artCache.string();
  return options;
}

std::vector<fs::path> StoredLives() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kLivesFolder, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(StoredLives, TheDifferenceFinderNamesTheFirstDifferingField) {
  const Json stored = Json::parse(R"({"a":1,"b":{"c":[1,2,3],"d":"x"},"y":82.5})");
  EXPECT_EQ(FirstDifference(stored, stored, ""), std::nullopt);
  struct Case {
    const char* replayed;
    const char* expected;
  };
  for (const Case& c : {
           Case{R"({"a":2,"b":{"c":[1,2,3],"d":"x"},"y":82.5})", "a: stored 1, replayed 2"},
           Case{R"({"a":1,"b":{"c":[1,5,3],"d":"y"},"y":82.5})", "b.c[1]: stored 2, replayed 5"},
           Case{R"({"a":1,"b":{"c":[1,2],"d":"x"},"y":82.5})",
                "b.c: stored 3 entries [1,2,3], replayed 2 entries [1,2]"},
           Case{R"({"a":1,"b":{"c":[1,2,3]},"y":82.5})", "b.d: stored \"x\", replayed (missing)"},
           Case{R"({"a":1,"b":{"c":[1,2,3],"d":"x"},"y":82.5,"z":0})", "z: stored (missing), replayed 0"},
           Case{R"({"a":1,"b":{"c":[1,2,3],"d":"x"},"y":82.6})", "y: stored 82.5, replayed 82.6"},
       }) {
    EXPECT_EQ(FirstDifference(stored, Json::parse(c.replayed), "").value_or("(none)"), c.expected)
        << c.replayed;
  }
  // Only a float's last bits are let pass.
  EXPECT_EQ(FirstDifference(stored, Json::parse(R"({"a":1,"b":{"c":[1,2,3],"d":"x"},"y":82.50001})"), ""),
            std::nullopt);
}

// One test per stored life, named after its file.
class StoredLife : public ::testing::TestWithParam<fs::path> {};

TEST_P(StoredLife, PlaysOutAsStored) {
  const fs::path& file = GetParam();
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::optional<Json> stored = ParseJson(text.str());
  ASSERT_TRUE(stored && stored->contains("life") && stored->contains("summary")) << "unreadable " << file;

  const fs::path artCache = fs::temp_directory_path() / ("sprigel-art-" + file.stem().string());
  const LifeSummary summary = PlayLifeHeadless(OptionsOf(stored->at("life"), artCache));
  fs::remove_all(artCache);
  const std::optional<Json> replayed = ParseJson(SummaryJson(summary, false));
  ASSERT_TRUE(replayed.has_value());
  const std::optional<std::string> difference = FirstDifference(stored->at("summary"), *replayed, "");
  EXPECT_FALSE(difference.has_value())
      << "the seeded life " << file.filename().string()
      << " no longer plays out as stored; first difference: " << difference.value_or("")
      << "\nIf the rules were meant to change, run scripts/record-fixtures and "
      << "commit the re-recorded tests/fixtures/lives/ with the change.";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StoredLife, ::testing::ValuesIn(StoredLives()),
                         [](const ::testing::TestParamInfo<fs::path>& param) {
                           std::string name = param.param.stem().string();
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

TEST(StoredLives, AFreeLifeAndMissionsWithHazardsAreStored) {
  EXPECT_GE(StoredLives().size(), 3u) << "no stored lives in " << kLivesFolder;
}

}  // namespace
}  // namespace sprigel
