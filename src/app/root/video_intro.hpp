#pragma once

// The intro scene's logo: the game's own logo clip plays behind a fade panel, then the panel
// covers the screen, the text table of the device's language is loaded and the loading scene
// takes over.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace sprigel::engine {
class VideoClip;
class VideoPlayer;
}  // namespace sprigel::engine

namespace sprigel {

class VideoIntro : public engine::Component {
 public:
  struct Options {
    std::filesystem::path assetsDir;  // where "Texts/texts-<code>" is read from
    std::string nextScene;
    std::function<void(bool)> showCursor;  // none: the cursor is left alone
  };

  explicit VideoIntro(Options options) : _options(std::move(options)) {}

  engine::Handle<engine::VideoPlayer> vp;
  engine::Handle<engine::GameObject> loader;
  engine::Handle<engine::GameObject> goBlackBack;
  std::shared_ptr<engine::VideoClip> videoHollowmere;
  bool hollowmerePlayed = false;

  void Start() override;
  void PlayHollowmere();
  void OnCompleteVideo();

 private:
  void FadeLoader(float to, float seconds, float delay, std::function<void()> then);
  void ShowCursor(bool on) const;

  Options _options;
};

}  // namespace sprigel
