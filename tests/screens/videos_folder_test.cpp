/*
 * Checks where recap videos go and what they are called: the entry parsed from the user-dirs text,
 * the folder chosen from the environment, a file name that is free, and the address that opens the
 * folder. The environment comes in through a lookup function and files live in temporary folders,
 * so the real home is not consulted.
 */
#include "screens/videos_folder.hpp"

#include "port/port_test_support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace sprigel {
namespace {

using testing::TempFolder;

TEST(VideosFolder, ReadsTheUserDirsEntryAsTheFileWritesIt) {
  struct Case {
    const char* file;
    const char* expected;  // empty: no entry
  };
  // The accepted entries are quoted and either absolute or starting with $HOME as a whole word.
  // Leading spaces and a carriage return are tolerated, and "a/../Clips" is reduced to "Clips".
  const Case cases[] = {
      {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_VIDEOS_DIR=\"$HOME/Vídeos\"\n", "/home/pip/Vídeos"},
      {"XDG_VIDEOS_DIR=\"/srv/films\"\r\n", "/srv/films"},
      {"  XDG_VIDEOS_DIR=\"$HOME/a/../Clips\"", "/home/pip/Clips"},
      {"XDG_VIDEOS_DIR=\"$HOME\"", "/home/pip"},
      {"XDG_VIDEOS_DIR=\"relative/dir\"", ""},
      {"XDG_VIDEOS_DIR=\"$HOMEWORK/x\"", ""},
      {"XDG_VIDEOS_DIR=$HOME/unquoted", ""},
      {"#XDG_VIDEOS_DIR=\"$HOME/Commented\"", ""},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseVideosDir(c.file, "/home/pip");
    // A missing entry becomes an empty path here, which is how the table's empty strings match it.
    EXPECT_EQ(parsed.value_or("").string(), c.expected) << c.file;
  }
}

TEST(VideosFolder, FollowsXdgConfigHomeThenTheHomeConfigThenVideos) {
  TempFolder home;
  TempFolder config;
  std::map<std::string, std::string> env{{"HOME", home.path().string()}};
  // The map is captured by reference, so each later change to env is seen by the next call without
  // building a new lookup.
  auto lookup = [&env](std::string_view name) -> std::optional<std::string> {
    const auto it = env.find(std::string(name));
    return it == env.end() ? std::nullopt : std::optional(it->second);
  };
  EXPECT_EQ(VideosFolder(lookup), home.path() / "Videos");

  std::filesystem::create_directories(home.path() / ".config");
  std::ofstream(home.path() / ".config/user-dirs.dirs") << "XDG_VIDEOS_DIR=\"$HOME/Films\"\n";
  EXPECT_EQ(VideosFolder(lookup), home.path() / "Films");

  env["XDG_CONFIG_HOME"] = config.path().string();
  // Once XDG_CONFIG_HOME is set, the file in the home's .config is no longer read, even though it
  // still names Films.
  EXPECT_EQ(VideosFolder(lookup), home.path() / "Videos");  // that folder has no file
  std::ofstream(config.path() / "user-dirs.dirs") << "XDG_VIDEOS_DIR=\"/tmp/recaps\"\n";
  EXPECT_EQ(VideosFolder(lookup), std::filesystem::path("/tmp/recaps"));

  env.clear();
  EXPECT_TRUE(VideosFolder(lookup).empty());
}

TEST(VideosFolder, NamesTheVideoByMissionAndDateWithoutReplacingAnother) {
  EXPECT_EQ(RecapVideoName(7, "2027-01-03"), "sprigel mission 7 2027-01-03.mp4");
  EXPECT_EQ(RecapVideoName(0, "2027-01-03"), "sprigel free life 2027-01-03.mp4");
  // Each dot and slash of the date becomes a dash, so "../" turns into "---" and the name cannot
  // climb out of its folder.
  EXPECT_EQ(RecapVideoName(1, "../03/01/2027"), "sprigel mission 1 ---03-01-2027.mp4");
  TempFolder folder;
  const std::string name = RecapVideoName(0, "2027-01-03");
  EXPECT_EQ(FreeVideoPath(folder.path(), name), folder.path() / name);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next call looks for it.
  std::ofstream(folder.path() / name) << "taken";
  EXPECT_EQ(FreeVideoPath(folder.path(), name), folder.path() / "sprigel free life 2027-01-03 (2).mp4");
}

TEST(VideosFolder, FolderAddressesEscapeEverythingButPlainCharacters) {
  // Escaping works on UTF-8 bytes: í is two bytes and becomes %C3%AD, while the slashes stay as
  // separators.
  EXPECT_EQ(FolderUrl("/home/pip/Vídeos/my films#1"), "file:///home/pip/V%C3%ADdeos/my%20films%231");
  EXPECT_EQ(FolderUrl("/tmp/a;b&c"), "file:///tmp/a%3Bb%26c");
}

}  // namespace
}  // namespace sprigel
