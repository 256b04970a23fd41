#pragma once

// The progress of an asynchronous scene load. progress runs from 0 to 0.9
// while the scene is prepared and built; it waits at 0.9 while
// allowSceneActivation is false, and reaches 1 with isDone once the new scene
// has replaced the old one.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine {

class AsyncOperation {
 public:
  explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  const std::string& sceneName() const { return sceneName_; }
  // Called once when the load is done (at once if it is done already).
  void OnCompleted(std::function<void()> callback) {
    if (done_) {
      callback();
    } else {
      completed_.push_back(std::move(callback));
    }
  }

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowSceneActivation_ = true;
  std::vector<std::function<void()>> completed_;
};

}  // namespace sprigel::engine
