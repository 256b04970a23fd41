// What a save folder can make the game do before a single field is read: huge or endless files,
// files that are not files, planted links, files the game may not read, a second copy of the game.

#include "log_capture.hpp"
#include "port_test_support.hpp"
#include "save_files_fixture.hpp"

#include "data/game_data.hpp"
#include "port/atomic_file.hpp"
#include "port/compress_string.hpp"
#include "port/platform_ports.hpp"
#include "port/porting.hpp"
#include "port/save_files.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace sprigel {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

constexpr std::int64_t kNow = 1700000000;

class HostileSaveFolder : public testing::SaveFilesFixture {
 protected:
  HostileSaveFolder() : SaveFilesFixture(SaveEnvelope{}, kNow) {}

  fs::path Data() const { return folder.path() / SaveFiles::kDataFile; }
  fs::path Kept() const { return folder.path() / ("data.dta.unreadable-" + std::to_string(kNow)); }
  std::string Decoded(const fs::path& file) { return saves.DecryptString(ReadText(file)); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A fresh port on the same folder, as at the next start.
  void Restart() {
    porting.reset();
    SetUp();
  }
};

TEST_F(HostileSaveFolder, ALongListOfEmptyMissionsIsReadInOnePass) {
  // 300,000 empty objects deflate to a file of under 2 KB. The parse that checks the nesting and
  // key limits once rescanned the list at each object's end (minutes of work); the record now
  // loads with work in proportion to its length.
  std::string json = R"({"lang":"en","missions":[)";
  for (int i = 0; i < 300000; ++i) json += "{},";
  json.back() = ']';
  json += '}';
  WriteText(Data(), saves.EncryptString(json));
  EXPECT_LT(fs::file_size(Data()), 2048u);

  EXPECT_TRUE(LoadData().Status);
  EXPECT_EQ(saves.LastLoad().record, StoredRecord::Read);
  GameData expected;
  expected.lang = "en";
  ASSERT_NE(gameData, nullptr);
  EXPECT_EQ(gameData->ToJsonString(), expected.ToJsonString()) << "no mission matched, none changed";
}

TEST_F(HostileSaveFolder, WhatIsNoRegularFileOrTooLargeIsKeptAsideUnread) {
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const Case cases[] = {
      // Opening a pipe for reading once waited for a writer forever.
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(Data().c_str(), 0600), 0); }},
      // Reading an endless device once ran until memory gave out.
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", Data()); }},
      {"a folder", [&] { fs::create_directories(Data() / "inside"); }},
      {"a file past the cap",
       [&] {
         WriteText(Data(), "");
         fs::resize_file(Data(), kMaxLoadedFileBytes + 1);  // sparse: no disk is used
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Data());
    fs::remove_all(Kept());
    c.plant();
    const fs::file_type planted = fs::symlink_status(Data()).type();
    EXPECT_TRUE(LoadData().Status);
    EXPECT_EQ(saves.LastLoad().record, StoredRecord::KeptAside);
    EXPECT_EQ(saves.LastLoad().keptAs, Kept().filename());
    EXPECT_EQ(fs::symlink_status(Kept()).type(), planted) << "kept aside as it was";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Data())));
    EXPECT_EQ(Decoded(Data()), GameData().ToJsonString()) << "a fresh record in its place";
  }
}

TEST_F(HostileSaveFolder, ARecordThatInflatesPastTheCapIsKeptAsideAndNeverLoggedWhole) {
  // A few kilobytes on disk that would inflate to 17 MB.
  const std::string json =
      R"({"lang":"en","name":")" + std::string(CompressString::kMaxInflatedBytes + (1u << 20), 'a') + "\"}";
  WriteText(Data(), saves.EncryptString(json));
  EXPECT_LT(fs::file_size(Data()), 64u << 10);
  testing::LogCapture log;
  EXPECT_TRUE(LoadData().Status);
  EXPECT_EQ(saves.LastLoad().record, StoredRecord::KeptAside);
  EXPECT_TRUE(fs::exists(Kept()));
  for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 400u) << line.substr(0, 80);
}

TEST_F(HostileSaveFolder, TheLogTellsTheSizeAndOutcomeAndTheContentsOnlyCutShortAtDebugLevel) {
  gameData = std::make_unique<GameData>();
  gameData->lang = "ja";
  ASSERT_TRUE(SaveData());
  const std::string record = gameData->ToJsonString();
  gameData.reset();
  testing::LogCapture log;
  EXPECT_TRUE(LoadData().Status);
  const std::string size = std::to_string(fs::file_size(Data()));
  EXPECT_TRUE(log.Has("[Global] - LoadData -> OK - " + size + " bytes, a record of " +
                      std::to_string(record.size()) + " bytes"));
  bool contentSeen = false;
  for (const std::string& line : log.LeveledLines()) {
    if (line.find("\"lang\"") == std::string::npos) continue;
    contentSeen = true;
    EXPECT_EQ(line.rfind("debug [Global] - LoadData -> data:", 0), 0u) << line;
    EXPECT_LT(line.size(), 300u);
  }
  EXPECT_TRUE(contentSeen);
}

TEST_F(HostileSaveFolder, PlantedLinksNeverRedirectAWriteAndStrayTemporariesGoAtStart) {
  const fs::path outside = folder.path().string() + "-victim";
  WriteText(outside, "keep");
  // The old temporary name, and one in the new form: both links to the outside file.
  const fs::path oldName = folder.path() / (std::string(SaveFiles::kDataFile) + kTemporarySuffix);
  const fs::path newForm = folder.path() / (std::string(SaveFiles::kDataFile) + ".0000" + kTemporarySuffix);
  fs::create_symlink(outside, oldName);
  fs::create_symlink(outside, newForm);
  gameData = std::make_unique<GameData>();
  ASSERT_TRUE(SaveData());
  ASSERT_TRUE(SaveData());
  EXPECT_EQ(ReadText(outside), "keep");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Data())));
  EXPECT_EQ(Decoded(Data()), gameData->ToJsonString());
  EXPECT_EQ(Names().size(), 3u) << "each write's own temporary file is gone";

  // A write cut short by a kill leaves its temporary file; the next start clears every one of
  // ours, links included (never what they point at), and nothing else.
  WriteText(folder.path() / "polaroids" / ("p.png.1a2b" + std::string(kTemporarySuffix)), "half");
  WriteText(folder.path() / "notes.txt", "mine");
  Restart();
  EXPECT_EQ(Names(), (std::vector<std::string>{"data.dta", "notes.txt", "polaroids"}));
  EXPECT_TRUE(fs::is_empty(folder.path() / "polaroids"));
  EXPECT_EQ(ReadText(outside), "keep");
  fs::remove(outside);
}

TEST_F(HostileSaveFolder, ASaveTheSystemWillNotLetUsReadIsLeftWhereItIsAndNeverWrittenOver) {
  gameData = std::make_unique<GameData>();
  gameData->lang = "fr";
  ASSERT_TRUE(SaveData());
  const std::string stored = ReadText(Data());
  struct Case {
    const char* name;
    int error;
    bool atOpen;
  };
  for (const Case& c : {Case{"no permission", EACCES, true}, Case{"a failing disk", EIO, false}}) {
    SCOPED_TRACE(c.name);
    // As after one run with sudo: the file belongs to someone else. Root reads any file, so then
    // the refusal is the system call's own.
    const bool byMode = c.error == EACCES && !testing::RunningAsRoot();
    if (byMode) {
      fs::permissions(Data(), fs::perms::none);
    } else if (c.atOpen) {
      calls.openError = c.error;
      calls.openFailsFor = SaveFiles::kDataFile;
    } else {
      calls.readError = c.error;
    }
    const TaskResult result = LoadData();
    EXPECT_FALSE(result.Status);
    EXPECT_EQ(result.ErrorCode, ErrorCode::FS_EXCEPTION);
    EXPECT_EQ(result.ErrorInt, c.error);
    EXPECT_EQ(result.ErrorString, std::strerror(c.error));
    EXPECT_EQ(saves.LastLoad().record, StoredRecord::Unreadable);
    ASSERT_NE(gameData, nullptr) << "a record in memory to play on with";
    EXPECT_EQ(Names(), std::vector<std::string>{"data.dta"}) << "nothing kept aside, nothing written";

    fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_write);
    calls = testing::FailingFileCalls{};
    EXPECT_EQ(ReadText(Data()), stored);
    EXPECT_TRUE(LoadData().Status) << "read as soon as the system allows it";
    EXPECT_EQ(gameData->lang, "fr");
  }

  // Playing on without saving writes nothing, neither record.
  saves.StopSaving();
  gameData->lang = "de";
  EXPECT_FALSE(SaveData());
  lifeData = std::make_unique<LifeData>();
  EXPECT_EQ(SaveLife(), false);
  EXPECT_EQ(ReadText(Data()), stored);
  EXPECT_EQ(Names(), std::vector<std::string>{"data.dta"});
}

TEST_F(HostileSaveFolder, ASecondCopyOfTheGameOnTheFolderWritesNothing) {
  gameData = std::make_unique<GameData>();
  ASSERT_TRUE(SaveData());
  const std::string stored = ReadText(Data());
  EXPECT_EQ(porting->currentPorting().saveFolderState(), SaveFolderState::Mounted);

  // The other copy: a port of its own on the same folder while this one runs.
  PortFolders folders;
  folders.saveDirOverride = folder.path().string();
  StandalonePort second("sprigel", folders);
  ASSERT_TRUE(second.Awake());
  EXPECT_EQ(second.saveFolderState(), SaveFolderState::InUse);
  std::optional<TaskResult> saved;
  second.SaveFile(SaveFiles::kDataFile, Bytes{'x'}, nullptr, [&](const TaskResult& r) { saved = r; });
  second.UpdateStat("totalYears", 5);
  testing::RunUntilIdle(second);
  ASSERT_TRUE(saved.has_value());
  EXPECT_FALSE(saved->Status);
  EXPECT_EQ(saved->ErrorCode, ErrorCode::FS_BUSY);
  EXPECT_EQ(ReadText(Data()), stored);
  EXPECT_EQ(Names(), std::vector<std::string>{"data.dta"});

  // Once the first copy has ended, the folder is free again.
  porting.reset();
  StandalonePort third("sprigel", folders);
  ASSERT_TRUE(third.Awake());
  EXPECT_EQ(third.saveFolderState(), SaveFolderState::Mounted);
}

TEST(NoHomeFolder, NothingIsWrittenAnywhereWithoutAHome) {
  testing::TempFolder folder;
  PortFolders folders;
  folders.gameDataFolder = (folder.path() / "game").string();  // as when started from "/"
  StandaloneLinuxPort port("sprigel", folders);
  ASSERT_TRUE(port.Awake());
  EXPECT_EQ(port.saveFolderState(), SaveFolderState::NoHomeFolder);
  EXPECT_EQ(port.saveDataDir(), "");
  std::optional<TaskResult> saved;
  port.SaveFile("data.dta", Bytes{'x'}, nullptr, [&](const TaskResult& r) { saved = r; });
  testing::RunUntilIdle(port);
  ASSERT_TRUE(saved.has_value());
  EXPECT_FALSE(saved->Status);
  EXPECT_EQ(saved->ErrorCode, ErrorCode::INVALID_USER);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(AchievementsRecord, ALongRecordLoadsAndGrowsInOnePass) {
  testing::TempFolder folder;
  // 50,000 unlocked ids (once a scan of the list per id: 20 s) and 4,000 statistics.
  nlohmann::ordered_json stored = {{"achievements", nlohmann::ordered_json::array()},
                                   {"stats", nlohmann::ordered_json::object()}};
  for (int i = 0; i < 50000; ++i) stored["achievements"].push_back("id" + std::to_string(i));
  for (int i = 0; i < 4000; ++i) stored["stats"]["s" + std::to_string(i)] = i;
  stored["achievements"].push_back("id7");  // listed twice, kept once
  WriteText(folder.path() / AchievementsFile::kFileName, stored.dump());

  auto port = testing::MakePort(folder.path());
  EXPECT_TRUE(port->Achievements().IsUnlocked("id0"));
  EXPECT_TRUE(port->Achievements().IsUnlocked("id49999"));
  EXPECT_FALSE(port->Achievements().IsUnlocked("id50000"));
  AchievementElement lifer;
  lifer.achievement = Achievements::L02_Lifer;
  lifer.IdStandalone = "lifer";
  port->UnlockAchievement(lifer);
  port->UpdateStat("s3", 33);
  testing::RunUntilIdle(*port);

  const auto written = nlohmann::ordered_json::parse(ReadText(folder.path() / AchievementsFile::kFileName));
  stored["achievements"].erase(stored["achievements"].size() - 1);
  stored["achievements"].push_back("lifer");
  stored["stats"]["s3"] = 33;
  EXPECT_EQ(written, stored) << "the same file, in the same order, with the new entries";
}

}  // namespace
}  // namespace sprigel
