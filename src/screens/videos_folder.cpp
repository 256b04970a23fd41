/*
 * Finds the folder for recap videos, names a video in it and writes a folder as a file address.
 * VideosFolder draws its variables from the lookup it is handed, passes the text of user-dirs.dirs
 * to ParseVideosDir and falls back to the home folder when that yields nothing. The functions
 * share no state; the disk is only read, so neither a folder nor a video is created here.
 */
#include "screens/videos_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace sprigel {

namespace {
constexpr std::string_view kKey = "XDG_VIDEOS_DIR=";

// A file that cannot be opened gives an empty text, which ParseVideosDir treats like one without
// the entry.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

std::optional<std::string> ProcessEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> ParseVideosDir(std::string_view userDirs, const std::string& home) {
  std::optional<std::filesystem::path> found;
  std::istringstream lines{std::string(userDirs)};
  // The loop runs to the end, so the last usable entry wins and a later malformed one leaves the
  // earlier result standing.
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(start + kKey.size());
    // getline splits at the line feed only, so a carriage return would otherwise hide the closing
    // quote.
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
      value.pop_back();
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    if (value.starts_with("$HOME")) {
      const std::string rest = value.substr(5);
      // "$HOME" must be a whole path component: "$HOME/Clips" passes with the rest "/Clips",
      // "$HOMES/Clips" is skipped.
      if (home.empty() || (!rest.empty() && rest.front() != '/')) continue;
      found = std::filesystem::path(home + rest);
    } else if (!value.empty() && value.front() == '/') {
      found = std::filesystem::path(value);
    }
  }
  if (found) *found = found->lexically_normal();
  return found;
}

std::filesystem::path VideosFolder(const EnvironmentLookup& environment) {
  const std::string home = environment("HOME").value_or("");
  std::filesystem::path config;
  // front() needs a non-empty string: ProcessEnvironment reports an empty variable as unset, and
  // any other lookup must too.
  if (const auto xdg = environment("XDG_CONFIG_HOME"); xdg && xdg->front() == '/') {
    config = *xdg;
  } else if (!home.empty()) {
    config = std::filesystem::path(home) / ".config";
  }
  if (!config.empty()) {
    if (auto folder = ParseVideosDir(ReadWhole(config / "user-dirs.dirs"), home)) return *folder;
  }
  if (home.empty()) return {};
  return std::filesystem::path(home) / "Videos";
}

std::string RecapVideoName(std::int32_t missionId, std::string_view date) {
  const std::string what = missionId > 0 ? "mission " + std::to_string(missionId) : std::string("free life");
  // The date names a file: it keeps to letters, digits and a few marks, never a separator.
  std::string day;
  for (const char c : date) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
    day += plain ? c : '-';
  }
  return "sprigel " + what + " " + day + ".mp4";
}

std::filesystem::path FreeVideoPath(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path first = folder / name;
  std::error_code error;
  if (!std::filesystem::exists(first, error)) return first;
  const std::filesystem::path stem = first.stem();
  const std::filesystem::path extension = first.extension();
  // Numbering starts at 2 because the plain name counts as the first: "a.mp4", then "a (2).mp4".
  for (int n = 2;; ++n) {
    std::filesystem::path candidate =
        folder / (stem.string() + " (" + std::to_string(n) + ")" + extension.string());
    if (!std::filesystem::exists(candidate, error)) return candidate;
  }
}

std::string FolderUrl(const std::filesystem::path& folder) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned, so that a byte above 127 shifts to an index within kHex: 0xC3 becomes "%C3".
  for (const unsigned char c : folder.string()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

}  // namespace sprigel
