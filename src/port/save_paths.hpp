#pragma once

// Paths inside the save folder, and where the save folder lives for a user.

#include <filesystem>
#include <optional>
#include <string>

namespace sprigel {

// `relative` joined under `folder`, or nothing when it is absolute, climbs out through a ".."
// component or is empty (unless `allowEmpty`). Both '/' and '\' separate components.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder,
                                                   const std::string& relative, bool allowEmpty = false);

// The per-user data folder: $XDG_DATA_HOME when set to an absolute path, else $HOME/.local/share;
// empty when neither is known.
std::string UserDataFolder(const char* xdgDataHome, const char* home);
// The same, read from the environment.
std::string UserDataFolderFromEnvironment();

}  // namespace sprigel
