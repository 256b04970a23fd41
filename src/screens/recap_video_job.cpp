/*
 * Turns a list of timed pictures into an MP4 on a worker thread. PlanRecapVideo computes the start
 * times, the constructor launches Run, and Run feeds the shots to the recorder in order. The owner
 * polls atomics for state and progress.
 */
#include "screens/recap_video_job.hpp"

#include "engine/video/mp4_recorder.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

namespace sprigel {

namespace {
constexpr double kNanosPerSecond = 1e9;

std::int64_t Nanos(double seconds) {
  return static_cast<std::int64_t>(std::llround(seconds * kNanosPerSecond));
}
}  // namespace

std::vector<RecapVideoShot> PlanRecapVideo(const std::vector<std::shared_ptr<const engine::Image>>& pictures,
                                           const std::vector<float>& seconds, float lastHeldSeconds) {
  std::vector<RecapVideoShot> shots;
  double start = 0;
  // The shorter of the two lists sets the number of shots.
  for (std::size_t i = 0; i < pictures.size() && i < seconds.size(); ++i) {
    shots.push_back({pictures[i], Nanos(start)});
    start += seconds[i];
  }
  // With seconds 2 and 3 and `lastHeldSeconds` 0.5, the shots start at 0 and 2 s, and the last
  // picture repeats at 4.5 s.
  if (!shots.empty()) shots.push_back({shots.back().picture, Nanos(std::max(0.0, start - lastHeldSeconds))});
  return shots;
}

RecapVideoJob::RecapVideoJob(std::vector<RecapVideoShot> shots, std::filesystem::path file)
    : shots_(std::move(shots)), file_(std::move(file)) {
  // Started in the body, once the members that Run uses are constructed.
  thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

RecapVideoJob::~RecapVideoJob() {
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void RecapVideoJob::Run(const std::stop_token& stop) {
  std::error_code ignored;
  auto fail = [&](std::string why) {
    error_ = std::move(why);
    std::filesystem::remove(file_, ignored);
    // Stored last with release, so a reader that sees Failed through the acquire load also sees
    // the finished `error_`.
    state_.store(RecapVideoState::Failed, std::memory_order_release);
  };
  if (shots_.empty()) return fail("no pictures");
  const auto fps = engine::Mp4RecorderSettings{}.framesPerSecond;
  // Expected frame count: a last shot at 4.5 s gives 136 at 30 frames per second.
  const double total = static_cast<double>(shots_.back().timeNs) * fps / kNanosPerSecond + 1;
  engine::Mp4Recorder recorder({}, [&](std::int64_t frames) {
    progress_.store(std::min(1.0f, static_cast<float>(frames / total)), std::memory_order_relaxed);
    return !stop.stop_requested();
  });
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  if (error) return fail("folder: " + error.message());
  if (!recorder.Open(file_)) return fail(recorder.error());
  for (const RecapVideoShot& shot : shots_) {
    if (shot.picture == nullptr) return fail("a picture is missing");
    if (!recorder.Commit(*shot.picture, shot.timeNs)) return fail(recorder.error());
  }
  if (!recorder.Finish()) return fail(recorder.error());
  // The estimate may stop short of 1, so the end is set outright.
  progress_.store(1.0f, std::memory_order_relaxed);
  state_.store(RecapVideoState::Saved, std::memory_order_release);
}

}  // namespace sprigel
