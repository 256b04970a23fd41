#pragma once

// The recap's video, encoded on a thread of its own while the game goes on: the pictures at their
// times into an MP4 file, the progress readable at any moment, a failure leaving no file behind.

#include "engine/render/image.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sprigel {

// One picture of the video and when it starts.
struct RecapVideoShot {
  std::shared_ptr<const engine::Image> picture;
  std::int64_t timeNs = 0;
};

// The pictures with their seconds on screen, each starting at the sum of the times before it, and the
// last once more `lastHeldSeconds` before the total so that the video ends after it.
std::vector<RecapVideoShot> PlanRecapVideo(const std::vector<std::shared_ptr<const engine::Image>>& pictures,
                                           const std::vector<float>& seconds, float lastHeldSeconds);

enum class RecapVideoState { Encoding, Saved, Failed };

class RecapVideoJob {
 public:
  // Starts at once; the folder of `file` is created if missing.
  RecapVideoJob(std::vector<RecapVideoShot> shots, std::filesystem::path file);
  // Stops an encoding still running and removes its partial file.
  ~RecapVideoJob();
  RecapVideoJob(const RecapVideoJob&) = delete;
  RecapVideoJob& operator=(const RecapVideoJob&) = delete;

  RecapVideoState state() const { return state_.load(std::memory_order_acquire); }
  // 0 to 1.
  float progress() const { return progress_.load(std::memory_order_relaxed); }
  const std::filesystem::path& file() const { return file_; }
  // Why it failed; read once state() is Failed.
  const std::string& error() const { return error_; }

 private:
  void Run(const std::stop_token& stop);

  std::vector<RecapVideoShot> shots_;
  std::filesystem::path file_;
  std::string error_;
  std::atomic<RecapVideoState> state_{RecapVideoState::Encoding};
  std::atomic<float> progress_{0.0f};
  std::jthread thread_;
};

}  // namespace sprigel
