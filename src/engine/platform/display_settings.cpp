/*
 * Holds the player's picture choices and carries them out: quality goes to QualitySettings, size
 * and full screen to the window functions supplied by the backend. The setters update choices_,
 * act on it and then call Changed, which hands the whole set to the game's callback. ApplyStored
 * works the other way, once at start, and reports nothing back. Until it has run, Update ignores
 * the window, so an opening size cannot replace a stored one.
 */
#include "engine/platform/display_settings.hpp"

#include "engine/core/engine_context.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace sprigel::engine {

namespace {
std::string SizeName(IntSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}
}  // namespace

DisplaySettings& DisplaySettings::Of(EngineContext& engine) {
  if (auto* settings = engine.service<DisplaySettings>()) return *settings;
  return engine.SetService(std::make_unique<DisplaySettings>(engine));
}

// Starts from the level in force, so a report sent before ApplyStored carries the real quality.
DisplaySettings::DisplaySettings(EngineContext& engine) : engine_(&engine) {
  choices_.quality = QualitySettings::Of(engine).level();
}

std::vector<std::string> DisplaySettings::QualityNames() {
  std::vector<std::string> names;
  for (QualityLevel level : QualitySettings::kLevels) names.emplace_back(QualitySettings::Name(level));
  return names;
}

std::vector<std::string> DisplaySettings::QualityTextKeys() {
  return {"txtQ_Low", "txtQ_Medium", "txtQ_High"};
}

// The enum value serves as the list index, so kLevels has to hold the levels in enum order,
// starting at 0.
int DisplaySettings::quality() const {
  return static_cast<int>(QualitySettings::Of(*engine_).level());
}

void DisplaySettings::SetQuality(int index) {
  const int last = static_cast<int>(QualitySettings::kLevels.size()) - 1;
  const QualityLevel level = QualitySettings::kLevels[static_cast<std::size_t>(std::clamp(index, 0, last))];
  QualitySettings::Of(*engine_).SetLevel(level);
  spdlog::info("[Display] Quality: {}", QualitySettings::Name(level));
  choices_.quality = level;
  Changed();
}

// Largest area first: 1920x1080 (2,073,600 pixels) comes before 1280x720 (921,600). The resolution
// indices refer to this order.
std::vector<IntSize> DisplaySettings::Sizes() const {
  std::vector<IntSize> sizes = window_.sizes ? window_.sizes() : std::vector<IntSize>{};
  std::stable_sort(sizes.begin(), sizes.end(), [](IntSize a, IntSize b) {
    return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
  });
  return sizes;
}

std::vector<std::string> DisplaySettings::ResolutionNames() const {
  std::vector<std::string> names;
  for (IntSize size : Sizes()) names.push_back(SizeName(size));
  return names;
}

// 0 also names the largest size, which is what ApplyScreen falls back to when no size was chosen.
int DisplaySettings::resolution() const {
  const std::vector<IntSize> sizes = Sizes();
  const auto it = std::find(sizes.begin(), sizes.end(), choices_.size);
  return it == sizes.end() ? 0 : static_cast<int>(it - sizes.begin());
}

void DisplaySettings::SetResolution(int index) {
  const std::vector<IntSize> sizes = Sizes();
  if (sizes.empty()) return;
  choices_.size = sizes[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sizes.size()) - 1))];
  choices_.fullscreen = true;
  ApplyScreen();
  Changed();
}

void DisplaySettings::SetFullscreen(bool on) {
  choices_.fullscreen = on;
  ApplyScreen();
  Changed();
}

void DisplaySettings::ApplyScreen() {
  if (!window_.apply) return;
  if (choices_.fullscreen) {
    IntSize size = choices_.size;
    if (size.width <= 0 || size.height <= 0) {
      const std::vector<IntSize> sizes = Sizes();
      if (!sizes.empty()) size = sizes.front();
    }
    spdlog::info("[Display] Full screen at {}", SizeName(size));
    window_.apply(size, true);
  } else if (choices_.windowSize.width > 0 && choices_.windowSize.height > 0) {
    spdlog::info("[Display] Window of {}", SizeName(choices_.windowSize));
    window_.apply(choices_.windowSize, false);
  } else if (window_.fullscreen && window_.fullscreen() && window_.windowSize) {
    // Leaving full screen with no kept size: the size the window reports is used. A window that is
    // not full screen is left alone.
    window_.apply(window_.windowSize(), false);
  }
  // Update compares with this size next, so the change made here does not itself restart the
  // settling time.
  if (window_.windowSize) seenWindow_ = window_.windowSize();
}

void DisplaySettings::ApplyStored(const Choices& stored) {
  if (storedApplied_) return;
  storedApplied_ = true;
  choices_ = stored;
  QualitySettings::Of(*engine_).SetLevel(stored.quality);
  spdlog::info("[Display] Quality: {}", QualitySettings::Name(stored.quality));
  // Without a stored choice the window stays as the command line opened it.
  if (stored.fullscreen || (stored.windowSize.width > 0 && stored.windowSize.height > 0)) ApplyScreen();
}

void DisplaySettings::Update(double now) {
  // Nothing is kept before the stored choices are known.
  if (!storedApplied_ || !window_.windowSize || (window_.fullscreen && window_.fullscreen())) return;
  const IntSize size = window_.windowSize();
  if (size.width <= 0 || size.height <= 0) return;
  // Each new size restarts the wait. A window dragged to 1400x800 at 10.0 s is kept by the first
  // call from 11.0 s on, if it has not changed again.
  if (size != seenWindow_) {
    seenWindow_ = size;
    seenAt_ = now;
    return;
  }
  if (size == choices_.windowSize || now - seenAt_ < kWindowSettleSeconds) return;
  choices_.windowSize = size;
  Changed();
}

void DisplaySettings::Changed() {
  if (onChanged_) onChanged_(choices_);
}

}  // namespace sprigel::engine
