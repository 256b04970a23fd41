#pragma once

// The loading scene: a progress bar while the engine builds the next scene in the background,
// then a fade and the switch to it. The bar follows the load's progress, and a slow timer keeps it
// moving (a tenth of its length a second) while the load reports little.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <functional>
#include <memory>
#include <string>

namespace sprigel::engine {
class AsyncOperation;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class LoaderScene : public engine::Component {
 public:
  static constexpr float fakeTimeInc = 0.1f;
  static constexpr float kFadeInSeconds = 1.0f;
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr float kWaitSeconds = 0.5f;

  LoaderScene(std::string nextScene, std::function<void(bool)> showCursor)
      : _nextScene(std::move(nextScene)), _showCursor(std::move(showCursor)) {}

  engine::Handle<engine::GameObject> loader;
  engine::Handle<engine::ui::Image> barra;
  engine::Handle<engine::ui::Text> txtLoading;
  engine::Handle<engine::GameObject> goMainCamera;

  void Start() override;
  void Update() override;

  float fill() const;
  const std::string& nextScene() const { return _nextScene; }

 private:
  enum class Phase { FadingIn, Loading, Filled, Leaving };

  void FadeLoader(float to, float seconds, std::function<void()> then);
  void SetFill(float value);
  void ShowCursor(bool on) const;

  std::string _nextScene;
  std::function<void(bool)> _showCursor;
  Phase _phase = Phase::FadingIn;
  std::shared_ptr<engine::AsyncOperation> _load;
  float _timer = 0.0f;
};

}  // namespace sprigel
