/*
 * Joins relative names under a folder by checking them component by component, and picks the
 * user's data folder from environment values.
 */
#include "port/save_paths.hpp"

#include <cstdlib>

namespace sprigel {

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder,
                                                   const std::string& relative, bool allowEmpty) {
  if (relative.empty()) {
    if (allowEmpty) return folder;
    return std::nullopt;
  }
  if (relative.front() == '/' || relative.front() == '\\') return std::nullopt;
  if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;  // a drive letter
  std::filesystem::path joined = folder;
  std::size_t start = 0;
  // With <=, a trailing separator yields one last empty part, which is skipped: "a//./b/" gives
  // folder/a/b.
  while (start <= relative.size()) {
    const std::size_t end = relative.find_first_of("/\\", start);
    const std::string part =
        relative.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return std::nullopt;
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked.
    if (part.find('\0') != std::string::npos) return std::nullopt;
    if (!part.empty() && part != ".") joined /= part;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return joined;
}

std::string UserDataFolder(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is ignored and HOME is tried instead.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return xdgDataHome;
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share";
  return {};
}

std::string UserDataFolderFromEnvironment() {
  return UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace sprigel
