/*
 * Checks how a recap's pictures are laid out in time and what a failed encoding leaves on disk.
 * The plan is a plain function compared shot by shot, while the job works on its own after
 * construction, so its test polls the state until it leaves Encoding.
 */
#include "screens/recap_video_job.hpp"

#include "port/port_test_support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace sprigel {
namespace {

using testing::TempFolder;

TEST(RecapVideoJob, PlansEachPictureAtTheSumOfTheTimesBeforeItAndTheLastAgainBeforeTheEnd) {
  const auto a = std::make_shared<const engine::Image>(8, 8);
  const auto b = std::make_shared<const engine::Image>(8, 8);
  const auto c = std::make_shared<const engine::Image>(8, 8);
  // The pictures start at 0, 1.5 and 1.5 + 1.5 = 3 seconds. The last one lasts from 3 to 8 and is
  // given again at 5.5, so three pictures make four shots.
  const auto shots = PlanRecapVideo({a, b, c}, {1.5f, 1.5f, 5.0f}, 2.5f);
  ASSERT_EQ(shots.size(), 4u);
  const std::int64_t times[] = {0, 1'500'000'000, 3'000'000'000, 5'500'000'000};
  const std::shared_ptr<const engine::Image> pictures[] = {a, b, c, c};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shots[i].timeNs, times[i]) << i;
    // Shared pointers compare by address, so three images of equal size still count as different
    // pictures.
    EXPECT_EQ(shots[i].picture, pictures[i]) << i;
  }
  EXPECT_TRUE(PlanRecapVideo({}, {}, 2.5f).empty());
}

TEST(RecapVideoJob, AFailureHalfwayRemovesThePartialFile) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "new" / "recap.mp4";
  RecapVideoJob job(
      {{std::make_shared<const engine::Image>(64, 64, 0xFF336699), 0}, {nullptr, 1'000'000'000}}, file);
  // The deadline turns a job that never ends into a failed expectation instead of a hung test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (job.state() == RecapVideoState::Encoding && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(job.state(), RecapVideoState::Failed);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "new"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace sprigel
