#pragma once

// The two scenes before the game: "Intro" (the logo clip) and "LoaderScene" (the progress bar
// while the next scene loads in the background). The loading scene also stands between the menu
// and a life, so a life that is being built shows the bar rather than an empty screen.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

inline constexpr std::string_view kIntroScene = "Intro";
inline constexpr std::string_view kLoaderScene = "LoaderScene";

struct BootOptions {
  std::filesystem::path assetsDir;
  std::filesystem::path artCacheDir;  // the art's atlases between runs (empty: none kept)
  std::function<void(bool)> showCursor;
};

void RegisterBootScenes(engine::EngineContext& engine, BootOptions options);

// Opens the loading scene, which then loads `scene` (the game scene after the intro).
void LoadThroughLoader(engine::EngineContext& engine, std::string_view scene);

}  // namespace sprigel
