/*
 * Exercises the standalone port's file operations, then the path rules, the choice of save folder
 * and the atomic write on their own. Port operations are queued rather than done at the call: a
 * helper queues one, pumps frames until the worker has finished, and returns what the callback was
 * given. Files are planted directly on disk beforehand and the disk is inspected afterwards, so a
 * reported status is checked against what really happened to the files.
 */
#include "port/standalone_port.hpp"

#include "port_test_support.hpp"

#include "port/atomic_file.hpp"
#include "port/platform_ports.hpp"
#include "port/save_paths.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

namespace sprigel {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunUntilIdle;
using testing::TempFolder;
using testing::WriteText;

class StandalonePortTest : public ::testing::Test {
 protected:
  // Runs one result operation to its end and gives its result.
  template <typename Queue>
  TaskResult Run(Queue queue) {
    std::optional<TaskResult> result;
    // The callback writes into a local variable, so the port has to be idle before this method
    // returns. If no callback came, the expectation fails and the caller gets a failed result
    // instead of reading an empty optional.
    queue([&](const TaskResult& r) { result = r; });
    RunUntilIdle(*port);
    EXPECT_TRUE(result.has_value());
    return result.value_or(TaskResult(false));
  }
  std::optional<std::vector<std::string>> List(const std::string& directory) {
    std::optional<std::vector<std::string>> names;
    // A separate flag is needed because an empty optional is a valid answer here, given for a
    // missing or refused folder, and cannot show whether the callback ran.
    bool called = false;
    port->GetFilesInDirectory(directory, nullptr, [&](const std::optional<std::vector<std::string>>& n) {
      names = n;
      called = true;
    });
    RunUntilIdle(*port);
    EXPECT_TRUE(called);
    return names;
  }

  // The folder must be declared before the port: the port's initializer reads its path, and in
  // reverse order of destruction the port ends before the folder is deleted.
  TempFolder folder;
  std::unique_ptr<StandalonePort> port = testing::MakePort(folder.path());
};

TEST_F(StandalonePortTest, SavesLoadsAndReplacesFilesAtomically) {
  const Bytes first{'o', 'l', 'd', ' ', 'd', 'a', 't', 'a'};
  // The polaroids folder does not exist yet, so saving has to create it.
  EXPECT_TRUE(Run([&](auto done) { port->SaveFile("polaroids/p1.png", first, nullptr, done); }).Status);
  EXPECT_TRUE(Run([&](auto done) {
                // The new content is shorter, 3 bytes over 8, so a write in place without
                // truncation would show up as "new data" minus nothing but its first three
                // letters.
                port->SaveFile("polaroids/p1.png", Bytes{'n', 'e', 'w'}, nullptr, done);
              }).Status);
  const TaskResult loaded = Run([&](auto done) { port->LoadFile("polaroids/p1.png", nullptr, done); });
  EXPECT_TRUE(loaded.Status);
  EXPECT_EQ(loaded.StringResult(), "new");
  EXPECT_FALSE(fs::exists(folder.path() / ("polaroids/p1.png" + std::string(kTemporarySuffix))));
  EXPECT_TRUE(Run([&](auto done) { port->FileExists("polaroids/p1.png", nullptr, done); }).Status);
}

TEST_F(StandalonePortTest, MissingFilesAndFolders) {
  const TaskResult load = Run([&](auto done) { port->LoadFile("data.dta", nullptr, done); });
  // A missing file gives a false status without any error code or text, which lets a caller tell
  // "not there" from a read that failed.
  EXPECT_FALSE(load.Status);
  EXPECT_FALSE(load.Raw.has_value());
  EXPECT_EQ(load.ErrorCode, ErrorCode::NONE);
  EXPECT_TRUE(load.ErrorString.empty());
  EXPECT_FALSE(Run([&](auto done) { port->FileExists("data.dta", nullptr, done); }).Status);
  // Deleting what is not there counts as success, since the wanted state already holds.
  EXPECT_TRUE(Run([&](auto done) { port->DeleteFile("data.dta", nullptr, done); }).Status);
  EXPECT_TRUE(Run([&](auto done) { port->DeleteDirectory("polaroids", nullptr, done); }).Status);
  EXPECT_EQ(List("polaroids"), std::nullopt);
}

TEST_F(StandalonePortTest, ListsOnlyTheFilesDirectlyInsideAFolder) {
  EXPECT_TRUE(Run([&](auto done) { port->CreateDirectory("polaroids", nullptr, done); }).Status);
  // An existing but empty folder gives an empty list, unlike the missing folder in the test above,
  // which gives no list.
  EXPECT_EQ(List("polaroids"), std::vector<std::string>{});
  WriteText(folder.path() / "polaroids" / "b.png", "b");
  WriteText(folder.path() / "polaroids" / "a.png", "a");
  WriteText(folder.path() / "polaroids" / "inner" / "c.png", "c");
  WriteText(folder.path() / "polaroids" / ("d.png" + std::string(kTemporarySuffix)), "half");
  // The subfolder, the file inside it and the half-written temporary are left out. The names come
  // back sorted, although b.png was written first.
  EXPECT_EQ(List("polaroids"), (std::vector<std::string>{"a.png", "b.png"}));

  EXPECT_TRUE(Run([&](auto done) { port->DeleteDirectory("polaroids", nullptr, done); }).Status);
  EXPECT_FALSE(fs::exists(folder.path() / "polaroids"));
}

TEST_F(StandalonePortTest, DeleteFilesStopsAtTheFirstFailure) {
  WriteText(folder.path() / "polaroids" / "a.png", "a");
  WriteText(folder.path() / "polaroids" / "blocker" / "inside", "x");  // a full folder cannot be removed
  WriteText(folder.path() / "polaroids" / "c.png", "c");
  const TaskResult result = Run([&](auto done) {
    // The names are taken in order: a.png is deleted, missing.png is passed over, blocker fails,
    // and c.png is never reached. The second call below confirms that an absent name alone does
    // not fail the batch.
    port->DeleteFiles("polaroids", {"a.png", "missing.png", "blocker", "c.png"}, nullptr, done);
  });
  EXPECT_FALSE(result.Status);
  EXPECT_FALSE(fs::exists(folder.path() / "polaroids" / "a.png"));
  EXPECT_TRUE(fs::exists(folder.path() / "polaroids" / "c.png"));

  EXPECT_TRUE(Run([&](auto done) {
                port->DeleteFiles("polaroids", {"c.png", "gone.png"}, nullptr, done);
              }).Status);
  EXPECT_FALSE(fs::exists(folder.path() / "polaroids" / "c.png"));
}

TEST_F(StandalonePortTest, PathsThatLeaveTheSaveFolderAreRefused) {
  // The victim sits in a sibling of the save folder, so the "../" path built from it would reach a
  // real file if it were followed.
  const fs::path outside = folder.path().parent_path() / (folder.path().filename().string() + "-outside");
  WriteText(outside / "victim.txt", "keep");
  const std::string rel = "../" + outside.filename().string() + "/victim.txt";
  for (const std::string& bad : {rel, std::string("polaroids/../../x"), std::string("..\\x"),
                                 (outside / "victim.txt").string(), std::string("")}) {
    EXPECT_FALSE(Run([&](auto done) { port->SaveFile(bad, Bytes{'!'}, nullptr, done); }).Status) << bad;
    EXPECT_FALSE(Run([&](auto done) { port->LoadFile(bad, nullptr, done); }).Status) << bad;
    EXPECT_FALSE(Run([&](auto done) { port->DeleteFile(bad, nullptr, done); }).Status) << bad;
    // The batch form must apply the same check to the names in its list, not only to the folder.
    EXPECT_FALSE(Run([&](auto done) { port->DeleteFiles("polaroids", {bad}, nullptr, done); }).Status) << bad;
  }
  EXPECT_FALSE(Run([&](auto done) { port->DeleteDirectory("..", nullptr, done); }).Status);
  EXPECT_EQ(List("../"), std::nullopt);
  EXPECT_EQ(ReadText(outside / "victim.txt"), "keep");
  // This folder lies outside the temporary one, whose destructor would not remove it.
  fs::remove_all(outside);
}

TEST(SavePaths, ResolveInsideTable) {
  const fs::path root = "/saves";
  struct Case {
    const char* relative;
    std::optional<fs::path> expected;
  };
  // Backslashes count as separators, and repeated slashes and "." vanish. A ".." component is
  // refused even where the result would stay inside, as "a/../b" would give /saves/b, but "a..b"
  // is an ordinary name. Rooted paths and drive prefixes are refused too.
  const Case cases[] = {
      {"data.dta", fs::path("/saves/data.dta")},
      {"polaroids/p.png", fs::path("/saves/polaroids/p.png")},
      {"polaroids\\p.png", fs::path("/saves/polaroids/p.png")},
      {"./a//b", fs::path("/saves/a/b")},
      {"a..b", fs::path("/saves/a..b")},
      {"..", std::nullopt},
      {"a/../b", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"\\x", std::nullopt},
      {"C:x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveInside(root, c.relative), c.expected) << c.relative;
  // With the third argument true, an empty path means the root itself; without it, the table above
  // expects a refusal.
  EXPECT_EQ(ResolveInside(root, "", true), root);
}

TEST(SavePaths, TheUserDataFolderFollowsXdg) {
  EXPECT_EQ(UserDataFolder("/x/data", "/home/t"), "/x/data");
  EXPECT_EQ(UserDataFolder(nullptr, "/home/t"), "/home/t/.local/share");
  EXPECT_EQ(UserDataFolder("", "/home/t"), "/home/t/.local/share");
  // A relative value is ignored just like an unset or empty one, so saves do not depend on the
  // working directory. With no home either, the result is empty.
  EXPECT_EQ(UserDataFolder("relative", "/home/t"), "/home/t/.local/share");
  EXPECT_EQ(UserDataFolder(nullptr, nullptr), "");
}

TEST(PlatformPorts, LinuxSavesGoToTheUserDataFolderUnlessASaveFolderIsGiven) {
  TempFolder folder;
  PortFolders folders;
  folders.userDataFolder = (folder.path() / "share").string();
  folders.gameDataFolder = (folder.path() / "game").string();
  StandaloneLinuxPort linuxPort("sprigel", folders);
  ASSERT_TRUE(linuxPort.Awake());
  // The application name is appended to the user data folder, whereas a chosen save folder, tested
  // next, is used exactly as given.
  EXPECT_EQ(fs::path(linuxPort.saveDataDir()), folder.path() / "share" / "sprigel");
  EXPECT_TRUE(fs::is_directory(folder.path() / "share" / "sprigel"));

  folders.saveDirOverride = (folder.path() / "chosen").string();
  StandaloneLinuxPort chosen("sprigel", folders);
  ASSERT_TRUE(chosen.Awake());
  EXPECT_EQ(fs::path(chosen.saveDataDir()), folder.path() / "chosen");
  EXPECT_TRUE(fs::is_directory(folder.path() / "chosen"));

  // The same settings object is reused, and the override would otherwise win again. Without it,
  // this port saves beside the game data folder and ignores the user data folder.
  folders.saveDirOverride.clear();
  StandaloneWinPort win("sprigel", folders);
  ASSERT_TRUE(win.Awake());
  EXPECT_EQ(fs::path(win.saveDataDir()), folder.path() / "sprigel");
}

TEST(AtomicFile, CommonSystemErrorsHaveTheirCodes) {
  const std::pair<int, ErrorCode> cases[] = {
      {0, ErrorCode::NONE},
      {ENOSPC, ErrorCode::FS_NO_SPACE},
      {EDQUOT, ErrorCode::FS_NO_SPACE},
      {ENOENT, ErrorCode::FS_FILE_NOT_FOUND},
      {ENOTDIR, ErrorCode::FS_FILE_NOT_FOUND},
      {ELOOP, ErrorCode::FS_FILE_NOT_FOUND},
      {EEXIST, ErrorCode::FS_FILE_NOT_FOUND},
      {EBUSY, ErrorCode::FS_BUSY},
      {EAGAIN, ErrorCode::FS_BUSY},
      {EACCES, ErrorCode::FS_EXCEPTION},
      {EPERM, ErrorCode::FS_EXCEPTION},
      {EROFS, ErrorCode::FS_EXCEPTION},
      {EIO, ErrorCode::FS_EXCEPTION},
      {EXDEV, ErrorCode::FS_UNHANDLED_ERROR},
  };
  for (const auto& [error, code] : cases) EXPECT_EQ(ErrorCodeFromErrno(error), code) << std::strerror(error);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  TempFolder folder;
  const fs::path target = folder.path() / "data.dta";
  WriteText(target, "old");
  testing::FailingFileCalls calls;
  // Opening still succeeds, so the failure strikes after the write has begun, when a temporary
  // file may already exist.
  calls.writeError = EIO;
  const FileWriteError error = WriteFileAtomically(target, Bytes{'n', 'e', 'w'}, calls);
  EXPECT_FALSE(error.ok());
  // The error carries both the general code and the raw errno, here FS_EXCEPTION and EIO.
  EXPECT_EQ(error.code, ErrorCode::FS_EXCEPTION);
  EXPECT_EQ(error.error, EIO);
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace sprigel
