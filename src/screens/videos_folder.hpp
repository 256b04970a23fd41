#pragma once

// Where a desktop keeps the player's videos, and the recap video's name in it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sprigel {

using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// XDG_VIDEOS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs), with "$HOME"
// expanded as that file writes it; ~/Videos when the file or the entry is missing or unusable. Empty
// when there is no home either.
std::filesystem::path VideosFolder(const EnvironmentLookup& environment);
// The process's own environment.
std::optional<std::string> ProcessEnvironment(std::string_view name);

// The value of XDG_VIDEOS_DIR in the text of a user-dirs.dirs file, expanded; nothing when absent or
// neither absolute nor under "$HOME".
std::optional<std::filesystem::path> ParseVideosDir(std::string_view userDirs, const std::string& home);

// "sprigel mission 3 2027-01-03.mp4", or "sprigel free life …" for a mission id of 0; `date` as given,
// with anything but letters, digits and "-" (a "/" above all) turned into "-".
std::string RecapVideoName(std::int32_t missionId, std::string_view date);
// `name` in `folder`, with " (2)", " (3)", … before the extension while the name is taken.
std::filesystem::path FreeVideoPath(const std::filesystem::path& folder, const std::string& name);

// A file:// address of a local folder, every byte outside the unreserved ones percent-encoded.
std::string FolderUrl(const std::filesystem::path& folder);

}  // namespace sprigel
