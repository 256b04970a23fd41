#pragma once

// What a settings panel lists and sets about the picture: the drawing quality by name, the
// full-screen sizes of the display and full screen itself, and the window's size, which is
// remembered once it has settled. An engine service; the backend that has a window gives it the
// window's operations, and the game stores every choice through onChanged.

#include "engine/core/math.hpp"
#include "engine/core/quality_settings.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine {

class EngineContext;

class DisplaySettings {
 public:
  // What the window can do; left empty without a window (headless), when only the quality works.
  struct Window {
    std::function<std::vector<IntSize>()> sizes;
    std::function<void(IntSize size, bool fullscreen)> apply;
    std::function<IntSize()> windowSize;
    std::function<bool()> fullscreen;
  };
  struct Choices {
    QualityLevel quality = QualitySettings::kDefault;
    bool fullscreen = false;
    IntSize size{};        // full screen at this size; 0: the largest the display has
    IntSize windowSize{};  // 0: as the window opened
  };
  // A window size has to stay this long before it is kept.
  static constexpr double kWindowSettleSeconds = 1.0;

  static DisplaySettings& Of(EngineContext& engine);
  explicit DisplaySettings(EngineContext& engine);

  void SetWindow(Window window) { window_ = std::move(window); }
  // Runs after each choice of the player and after the window settles at a new size.
  void SetOnChanged(std::function<void(const Choices&)> onChanged) { onChanged_ = std::move(onChanged); }
  // The stored choices, applied once at start: quality, then the screen if there is a window.
  void ApplyStored(const Choices& stored);

  // The quality levels: "low", "medium", "high", and their text keys ("txtQ_Low", ...).
  static std::vector<std::string> QualityNames();
  static std::vector<std::string> QualityTextKeys();
  int quality() const;
  void SetQuality(int index);

  // The display's full-screen sizes, "1920x1080", largest first; empty without a window.
  std::vector<std::string> ResolutionNames() const;
  // The index of the chosen size in that list (0 when it is not listed).
  int resolution() const;
  // Goes full screen at that size.
  void SetResolution(int index);
  bool fullscreen() const { return choices_.fullscreen; }
  // Full screen at the chosen size, or back to the kept window size.
  void SetFullscreen(bool on);

  // Notices a window resized by the player; called every frame.
  void Update(double now);

 private:
  std::vector<IntSize> Sizes() const;
  void ApplyScreen();
  void Changed();

  EngineContext* engine_;
  Window window_;
  Choices choices_;
  std::function<void(const Choices&)> onChanged_;
  bool storedApplied_ = false;
  IntSize seenWindow_{};
  double seenAt_ = 0.0;
};

}  // namespace sprigel::engine
