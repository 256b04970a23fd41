#pragma once

// The steps of the application root's start-up that need no screen: the port layer, the number
// format, the save cipher's settings and where the text tables are read from.

#include "port/porting.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace sprigel {

struct StartupOptions {
  std::filesystem::path assetsDir;  // holds texts/ and settings/
  std::string saveDataBaseDir = "sprigel";
  std::string gameDataFolder;   // beside the program (the Windows and macOS mounts)
  std::string saveDirOverride;  // --save-dir
};

// Creates the platform's port layer when none exists (its worker starts at once); nothing when
// one exists already or the port cannot start.
std::unique_ptr<Porting> EnsurePortLayer(const StartupOptions& options);

// Numbers with "." on every thread, the cipher values of assets/settings/save_cipher.json for the
// save files, and the text tables under assets/texts.
void PrepareGlobals(const StartupOptions& options);

}  // namespace sprigel
