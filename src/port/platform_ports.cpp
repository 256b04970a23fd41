/*
 * Chooses the save folder for each platform and, at compile time, the port to build. Each Mount
 * sets its folder first and calls StandalonePort::Mount last, because the common mount works on
 * the folder already chosen.
 */
#include "port/platform_ports.hpp"

#include <filesystem>

namespace sprigel {

void StandaloneWinPort::Mount() {
  _saveDataDir = folders.gameDataFolder + "/../" + saveDataBaseDir;
  StandalonePort::Mount();
}

void StandaloneOSXPort::Mount() {
  // Goes up two levels where the Windows port goes up one: a data folder of /a/b/c and a base of S
  // give /a/S.
  _saveDataDir = folders.gameDataFolder + "/../../" + saveDataBaseDir;
  StandalonePort::Mount();
}

void StandaloneLinuxPort::Mount() {
  // Without a user folder _saveDataDir is left as it was and only the state records why; the
  // common mount still runs.
  if (!folders.userDataFolder.empty()) {
    _saveDataDir = (std::filesystem::path(folders.userDataFolder) / saveDataBaseDir).string();
  } else {
    // Never beside the working folder, which may well be the file system's root.
    _folderState = SaveFolderState::NoHomeFolder;
  }
  StandalonePort::Mount();
}

void StandaloneAndroidPort::Mount() {
  _saveDataDir = (std::filesystem::path(folders.persistentDataFolder) / saveDataBaseDir).string();
  StandalonePort::Mount();
}

void StandaloneiOSPort::Mount() {
  _saveDataDir = (std::filesystem::path(folders.persistentDataFolder) / saveDataBaseDir).string();
  StandalonePort::Mount();
}

// Android is tested before Linux because its compilers define __linux__ as well.
PlatformPort CreatePlatformPort(const std::string& saveDataBaseDir, const PortFolders& folders) {
#if defined(__ANDROID__)
  return {std::make_unique<StandaloneAndroidPort>(saveDataBaseDir, folders), "StandaloneAndroidPort"};
#elif defined(__APPLE__)
  return {std::make_unique<StandaloneOSXPort>(saveDataBaseDir, folders), "StandaloneOSXPort"};
#elif defined(_WIN32)
  return {std::make_unique<StandaloneWinPort>(saveDataBaseDir, folders), "StandaloneWinPort"};
#elif defined(__linux__)
  return {std::make_unique<StandaloneLinuxPort>(saveDataBaseDir, folders), "StandaloneLinuxPort"};
#else
  return {std::make_unique<StandalonePort>(saveDataBaseDir, folders), "StandalonePort"};
#endif
}

}  // namespace sprigel
