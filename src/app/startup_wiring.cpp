/*
 * Prepares the process-wide state that start-up needs before any screen: one function builds the
 * port layer from folders and options, the other sets number format, save cipher, clock and text
 * root.
 */
#include "app/startup_wiring.hpp"

#include "app/global.hpp"
#include "app/invariant_culture.hpp"
#include "lib/textos.hpp"
#include "port/platform_ports.hpp"
#include "port/save_cipher_settings.hpp"
#include "port/save_paths.hpp"

#include <chrono>
#include <system_error>

namespace sprigel {

std::unique_ptr<Porting> EnsurePortLayer(const StartupOptions& options) {
  if (Porting::Instance() != nullptr) return nullptr;
  PortFolders folders;
  std::error_code ec;
  folders.gameDataFolder =
      options.gameDataFolder.empty() ? std::filesystem::current_path(ec).string() : options.gameDataFolder;
  folders.persistentDataFolder = UserDataFolderFromEnvironment();
  folders.userDataFolder = UserDataFolderFromEnvironment();
  folders.saveDirOverride = options.saveDirOverride;
  PlatformPort platform = CreatePlatformPort(options.saveDataBaseDir, folders);
  // Ownership passes to the caller, which has to keep the layer alive; MainStartup gives it to
  // PortLayerHolder.
  return Porting::Create(std::move(platform.port), platform.name);
}

void PrepareGlobals(const StartupOptions& options) {
  UseInvariantCulture();
  // The lambda is the clock for saves, in whole seconds since the Unix epoch.
  Global::ConfigureSaves(LoadSaveCipherSettings(options.assetsDir / "settings" / "save_cipher.json"), [] {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  });
  Textos::SetResourceRoot(options.assetsDir);
}

}  // namespace sprigel
