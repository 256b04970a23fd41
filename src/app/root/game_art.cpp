/*
 * Installs the stage sprites and the control pictures as engine services and keeps their pixel
 * scale in step with the window. InstallGameArt creates the rescaler, then loads each art folder
 * and hands its library to that rescaler along with the options it was loaded with. The two
 * folders succeed or fail independently, and the result tells which are usable. FollowWindowScale
 * then finds the rescaler through the engine, so it has an effect only after InstallGameArt has
 * run.
 */
#include "app/root/game_art.hpp"

#include "engine/assets/art_rescaler.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/render/renderer.hpp"
#include "presentation/scenery/scenery_data.hpp"
#include "screens/control_pictures.hpp"

#include <spdlog/spdlog.h>

#include <exception>
#include <system_error>

namespace sprigel {

namespace {

namespace fs = std::filesystem;

// True when `folder` can be listed and holds at least one drawing.
bool HasDrawings(const fs::path& folder) {
  std::error_code ec;
  // The error_code overload reports a missing or unreadable folder through ec instead of throwing,
  // so the caller can go on without art.
  fs::directory_iterator it(folder, ec);
  if (ec) {
    spdlog::error("[GameArt] Cannot read the art folder {}: {}", folder.string(), ec.message());
    return false;
  }
  // Only direct children are looked at: drawings in art/controls do not count for art itself. The
  // first regular .svg file ends the search.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->path().extension() == ".svg" && it->is_regular_file(ec)) return true;
  }
  spdlog::error("[GameArt] No drawings in {}", folder.string());
  return false;
}

engine::SpriteLibrary::Options LibraryOptions(const fs::path& folder, const GameArtOptions& options) {
  engine::SpriteLibrary::Options library;
  library.artFolder = folder;
  library.cacheFolder = options.cacheDir;
  library.scale = options.scale;
  library.threads = options.threads;
  return library;
}

}  // namespace

fs::path ArtCacheFolder(const std::string& saveDirOverride, const EnvironmentLookup& getenv) {
  // The override wins over the environment and may be relative: "runs/a" gives "runs/a/cache".
  if (!saveDirOverride.empty()) return fs::path(saveDirOverride) / "cache";
  // Relative values are ignored, as the base directory rules ask.
  if (const char* xdg = getenv("XDG_CACHE_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "sprigel";
  }
  if (const char* home = getenv("HOME"); home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".cache" / "sprigel";
  }
  return {};
}

GameArtResult InstallGameArt(engine::EngineContext& engine, const GameArtOptions& options) {
  GameArtResult result;
  engine::ArtRescaler::Options follow;
  follow.settleSeconds = options.settleSeconds;
  follow.background = options.background;
  // Made first: the libraries it followed before are about to be replaced.
  auto& rescaler = engine.SetService(std::make_unique<engine::ArtRescaler>(follow));
  const fs::path art = ArtFolderIn(options.assetsDir);
  if (HasDrawings(art)) {
    try {
      auto& library = engine::SpriteLibrary::Install(engine, LibraryOptions(art, options));
      rescaler.Add(library, LibraryOptions(art, options));
      spdlog::info("[GameArt] {} sprites at scale {}{}", library.size(), library.scale(),
                   library.loadedFromCache() ? " from the cache" : "");
      // Set as the last step, so an exception from loading or from the rescaler leaves the flag
      // false.
      result.sprites = true;
    } catch (const std::exception& e) {
      spdlog::error("[GameArt] The art could not be loaded ({}); the stage draws plain shapes", e.what());
    }
  } else {
    spdlog::error("[GameArt] The stage draws plain shapes");
  }
  // The landscape's layout and weather, beside the art.
  presentation::SceneryData::Install(engine, options.assetsDir / "scenery" / "scenery.json");
  const fs::path controls = ControlPictures::FolderIn(options.assetsDir);
  if (HasDrawings(controls)) {
    try {
      auto& pictures = ControlPictures::Install(engine, LibraryOptions(controls, options));
      // The callback lets the pictures refresh after their library is rescaled. It holds a
      // reference, so the pictures must outlive its registration with the rescaler.
      rescaler.Add(pictures.library(), LibraryOptions(controls, options),
                   [&pictures] { pictures.Refresh(); });
      spdlog::info("[GameArt] {} control pictures", pictures.images().size());
      result.controls = true;
    } catch (const std::exception& e) {
      spdlog::error("[GameArt] The control pictures could not be loaded ({})", e.what());
    }
  }
  return result;
}

void FollowWindowScale(engine::EngineContext& engine) {
  auto* rescaler = engine.service<engine::ArtRescaler>();
  if (rescaler == nullptr || engine.renderer() == nullptr) return;
  // Real time is passed because settleSeconds is measured in real seconds.
  rescaler->Update(engine.renderer()->outputSize(), engine.time().realtimeSinceStartup());
}

}  // namespace sprigel
