/*
 * Translates between the display choices in the game record and those of the engine's display
 * settings, and carries changes both ways. WireDisplaySettings supplies the window operations and
 * a frame hook; ApplyStoredDisplay then pushes the stored choices in and listens for later ones,
 * which it writes to the global record and saves.
 */
#include "app/root/display_wiring.hpp"

#include "app/global.hpp"
#include "data/game_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/quality_settings.hpp"
#include "engine/platform/display_settings.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"

#include <string>
#include <utility>

namespace sprigel {

namespace {

// A quality name that is not recognised falls back to the default level rather than failing.
engine::DisplaySettings::Choices ChoicesOf(const DisplayPrefs& prefs) {
  engine::DisplaySettings::Choices choices;
  choices.quality =
      engine::QualitySettings::FromName(prefs.quality).value_or(engine::QualitySettings::kDefault);
  choices.fullscreen = prefs.fullScreen;
  choices.size = {prefs.width, prefs.height};
  choices.windowSize = {prefs.windowWidth, prefs.windowHeight};
  return choices;
}

// The reverse of ChoicesOf. A new preference has to be added to both, or this fresh DisplayPrefs
// would overwrite its stored value with a default.
DisplayPrefs PrefsOf(const engine::DisplaySettings::Choices& choices) {
  DisplayPrefs prefs;
  prefs.quality = std::string(engine::QualitySettings::Name(choices.quality));
  prefs.fullScreen = choices.fullscreen;
  prefs.width = choices.size.width;
  prefs.height = choices.size.height;
  prefs.windowWidth = choices.windowSize.width;
  prefs.windowHeight = choices.windowSize.height;
  return prefs;
}

}  // namespace

void WireDisplaySettings(engine::EngineContext& engine, engine::EngineLoop& loop,
                         engine::SdlPlatform* platform) {
  engine::DisplaySettings& display = engine::DisplaySettings::Of(engine);
  if (platform != nullptr) {
    // These operations keep the bare platform pointer, so the platform must outlive their use.
    engine::DisplaySettings::Window window;
    window.sizes = [platform] { return platform->DisplaySizes(); };
    window.apply = [platform](engine::IntSize size, bool fullscreen) {
      platform->SetDisplayMode(size, fullscreen);
    };
    window.windowSize = [platform] { return platform->WindowSize(); };
    window.fullscreen = [platform] { return platform->fullscreen(); };
    display.SetWindow(std::move(window));
  }
  loop.AddFrameHook([](engine::EngineContext& e) {
    engine::DisplaySettings::Of(e).Update(e.time().realtimeSinceStartup());
  });
}

void ApplyStoredDisplay(engine::EngineContext& engine, GameData& record) {
  engine::DisplaySettings& display = engine::DisplaySettings::Of(engine);
  // Applied before the listener is set, so on the first call the stored values are not written
  // straight back.
  display.ApplyStored(ChoicesOf(record.display));
  display.SetOnChanged([](const engine::DisplaySettings::Choices& choices) {
    // Looks up the record at each change instead of capturing `record`, which may have been
    // replaced by then.
    GameData* current = Global::GameData.get();
    const DisplayPrefs prefs = PrefsOf(choices);
    // Choices equal to the stored ones cause no write to disk.
    if (current == nullptr || prefs == current->display) return;
    current->display = prefs;
    Global::SaveData();
  });
}

}  // namespace sprigel
