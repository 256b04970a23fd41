#pragma once

// Captures what the game logs while it lives; the previous logger comes back afterwards. Create
// it while no worker task runs.

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace sprigel::testing {

class LogCapture {
 public:
  LogCapture()
      : previous_(spdlog::default_logger()),
        sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000)),
        leveled_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000)) {
    sink_->set_pattern("%v");
    leveled_->set_pattern("%l %v");
    auto logger = std::make_shared<spdlog::logger>("capture", spdlog::sinks_init_list{sink_, leveled_});
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const { return Trimmed(sink_->last_formatted()); }
  // Each line after its level's name and a space ("info [Global] - LoadData").
  std::vector<std::string> LeveledLines() const { return Trimmed(leveled_->last_formatted()); }
  // Whether some line starts with `prefix`.
  bool Has(const std::string& prefix) const {
    for (const std::string& line : Lines()) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

 private:
  static std::vector<std::string> Trimmed(std::vector<std::string> lines) {
    for (std::string& line : lines) {
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    }
    return lines;
  }

  std::shared_ptr<spdlog::logger> previous_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> leveled_;
};

}  // namespace sprigel::testing
