#pragma once

// A component that writes every lifecycle call into a shared log as
// "<label>.<call>", for checking the order the engine promises.

#include "engine/core/component.hpp"

#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine::testing {

using Log = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Log& log, std::string label) : log_(&log), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }

 private:
  void Note(const char* call) { log_->push_back(label_ + "." + call); }
  Log* log_;
  std::string label_;
};

// Only the calls of the log that start with `prefix`.
inline Log Only(const Log& log, const std::string& prefix) {
  Log out;
  for (const auto& line : log) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

}  // namespace sprigel::engine::testing
