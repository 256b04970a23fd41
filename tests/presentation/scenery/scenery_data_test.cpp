#include "presentation/scenery/scenery_data.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sprigel::presentation {
namespace {

// Numbers the fields cannot hold make the scene data unreadable, as a wrong type does: the stage
// stays plain rather than drawing with a value made up by the conversion.
TEST(SceneryDataTest, NumbersOutOfTheirFieldsRangeMakeTheDataUnreadable) {
  const char* cases[] = {
      R"({"layers": [{"name": "cerro", "order": 1e10}]})",
      R"({"layers": [{"name": "cerro", "order": -5e73}]})",
      R"({"sky": {"order": 3000000000}})",
      R"({"rain": {"maxParticles": 1e300}})",
      R"({"layers": [{"name": "cerro", "speed": 1e39}]})",
      R"({"layouts": [[{"name": "copa", "xs": [1, 2e300]}]]})",
  };
  for (const char* text : cases) {
    EXPECT_THROW(SceneryData::FromJson(nlohmann::json::parse(text)), nlohmann::json::exception) << text;
  }
  const SceneryData d = SceneryData::FromJson(nlohmann::json::parse(
      R"({"sky": {"order": -2147483648}, "layers": [{"name": "cerro", "order": 12.0, "speed": 3.4e38}]})"));
  EXPECT_EQ(d.skyOrder, -2147483648);
  ASSERT_EQ(d.layers.size(), 1u);
  EXPECT_EQ(d.layers[0].draw.order, 12);

  const auto file =
      std::filesystem::temp_directory_path() / ("scenery-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << cases[0];
  EXPECT_FALSE(SceneryData::Load(file));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace sprigel::presentation
