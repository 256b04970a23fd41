#pragma once

// Helpers of the port tests: a fresh save folder and a frame pump.

#include "port/file_calls.hpp"
#include "port/file_reading.hpp"
#include "port/port.hpp"
#include "port/standalone_port.hpp"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace sprigel::testing {

// A folder removed when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("sprigel-port-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The system's file calls, but for the chosen failures, as a disk or a permission would give them.
// Set the failures before queuing the tasks that meet them.
class FailingFileCalls : public FileCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) const override {
    if (openError != 0 && std::string_view(path).ends_with(openFailsFor)) {
      errno = openError;
      return -1;
    }
    return FileCalls::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) const override {
    if (readError != 0) {
      errno = readError;
      return -1;
    }
    return FileCalls::Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* buffer, std::size_t size) const override {
    if (writeError != 0) {
      errno = writeError;
      return -1;
    }
    return FileCalls::Write(fd, buffer, size);
  }

  int openError = 0;
  std::string openFailsFor;  // the end of the paths whose opening fails
  int readError = 0;
  int writeError = 0;
};

// Whether the tests run as root, whom file modes do not stop.
inline bool RunningAsRoot() {
  return ::geteuid() == 0;
}

inline std::unique_ptr<StandalonePort> MakePort(const std::filesystem::path& folder) {
  PortFolders folders;
  folders.saveDirOverride = folder.string();
  auto port = std::make_unique<StandalonePort>("sprigel", folders);
  port->Awake();
  return port;
}

// One frame: the per-frame step, then (like a frame's duration) time for the worker to finish.
inline void Frame(Port& port) {
  port.Update();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (port.threadState() == ThreadState::Working && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// Frames until every queued task has completed; returns the frames run.
inline int RunUntilIdle(Port& port, int maxFrames = 1000) {
  int frames = 0;
  while (frames < maxFrames && (port.QueuedTasks() > 0 || port.threadState() != ThreadState::Idle)) {
    Frame(port);
    ++frames;
  }
  return frames;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  return ReadWholeFile(path).value_or(std::string());
}

}  // namespace sprigel::testing
