// Recording the life recap: twenty 1080 × 1080 polaroids (busy pictures, as screenshots of the
// stage are) into the MP4 on the recorder's own thread, as the save button does. Reported beside
// the wall time: the process's processor time over the run (every thread) and its peak memory.

#include "engine/render/image.hpp"
#include "screens/life_recap.hpp"
#include "screens/recap_video_job.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace sprigel;

// Adds user and system time, each turned from seconds and microseconds into one number: 2 s and
// 500000 µs give 2.5. Callers use the difference of two readings.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The resident peak in MiB since the last reset.
double PeakResidentMiB() {
  // The kernel gives the figure in kB. After the six characters of the label, stod skips the
  // blanks and stops at the unit, so "VmHWM: 204800 kB" gives 200. Without such a file or line the
  // result is 0.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void ResetPeakResident() {
  // On Linux, writing 5 here lowers the peak to the current resident size. If the file can't be
  // opened, nothing is reset and the peak covers the process's whole life.
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The index shifts the gradients and seeds the noise, so the twenty pictures differ yet are the
// same on each run. Sums wrap at 256: x = 200 with index 19 gives 903, stored as 135.
std::shared_ptr<const engine::Image> Polaroid(int index) {
  engine::Image image(1080, 1080);
  std::mt19937 noise(static_cast<unsigned>(index));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto r = static_cast<std::uint32_t>((x + index * 37) & 0xFF);
      const auto g = static_cast<std::uint32_t>((y * 2 + index * 11) & 0xFF);
      const auto b = static_cast<std::uint32_t>(((x ^ y) + noise() % 24) & 0xFF);
      image.Set(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
    }
  }
  return std::make_shared<const engine::Image>(std::move(image));
}

void BM_RecordRecapOfTwentyPolaroids(benchmark::State& state) {
  std::vector<std::shared_ptr<const engine::Image>> pictures;
  std::vector<float> seconds;
  for (int i = 0; i < 20; ++i) {
    pictures.push_back(Polaroid(i));
    seconds.push_back(i == 19 ? LifeRecap::kLastFrameSeconds : LifeRecap::kFrameSeconds);
  }
  const auto file = std::filesystem::temp_directory_path() / "sprigel-recap-bench.mp4";
  double cpu = 0;
  double peak = 0;
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    ResetPeakResident();
    const double cpuBefore = ProcessCpuSeconds();
    {
      RecapVideoJob job(PlanRecapVideo(pictures, seconds, LifeRecap::kLastHeldInVideo), file);
      // The main thread only polls, so it adds little processor time; the wall time may run about
      // 2 ms past the end of the encoding.
      while (job.state() == RecapVideoState::Encoding)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (job.state() != RecapVideoState::Saved) state.SkipWithError(job.error().c_str());
    }
    // Read after the job's scope has closed, so the work of its destructor is counted too.
    cpu += ProcessCpuSeconds() - cpuBefore;
    peak = std::max(peak, PeakResidentMiB());
    bytes = std::filesystem::file_size(file);
  }
  std::filesystem::remove(file);
  const double runs = static_cast<double>(state.iterations());
  state.counters["cpu_s"] = cpu / runs;
  state.counters["peak_rss_MiB"] = peak;
  // Nineteen pictures at the common length and the last at its own, less the same held time that
  // the plan was given.
  state.counters["video_s"] =
      19 * LifeRecap::kFrameSeconds + LifeRecap::kLastFrameSeconds - LifeRecap::kLastHeldInVideo;
  state.counters["file_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
// Real time is used because the encoding happens on another thread, which the main thread's
// processor time would miss.
BENCHMARK(BM_RecordRecapOfTwentyPolaroids)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
