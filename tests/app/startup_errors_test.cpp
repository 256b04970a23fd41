/*
 * Drives start-up through Global::InitGlobals against a save store that fails on purpose, and
 * checks which pop-ups appear, what each answer leads to and what ends up on disk. StartupTest
 * makes whole saves fail by error code, while SaveFolderStartup swaps in the standalone port and
 * lets real folders or single system calls fail. A test wires the services, starts InitGlobals,
 * then pumps frames until `done` turns true or a pop-up waits for its answer. The dialogs, the
 * port and Global's state carry over between those steps, so tests that loop over several
 * start-ups rebuild them between rounds.
 */
#include "startup_fixture.hpp"

#include "app/global.hpp"
#include "data/json_fields.hpp"
#include "port/atomic_file.hpp"
#include "port/log_capture.hpp"
#include "port/platform_ports.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace sprigel {
namespace {

namespace fs = std::filesystem;
using testing::StartupTest;

// The message of a failed save in the test's folder, whatever the code.
std::string CannotSave(const fs::path& folder, const std::string& reason = "scripted") {
  // The default reason is the ErrorString that ScriptedPort puts in each failed result, so it must
  // stay equal to the text in the fixture.
  return Textos::getText("txtErrorFsCannotSave", {{"folder", folder.string()}, {"error", reason}});
}

TEST_F(StartupTest, EachErrorCodeHasItsDialog) {
  struct Case {
    ErrorCode code;
    std::string answer;
    std::string message;
    std::string okCaption;
    std::string koCaption;
    int resets;
    bool saved;  // whether a record is on disk when start-up goes on
  };
  // Looked up once, before the loop: these are copies, so they outlive the Textos::Reset in each
  // round's TearDown.
  const std::string ok = Textos::getText("txtOk");
  const std::string cancel = Textos::getText("txtCancel");
  const std::string retry = Textos::getText("txtTryAgain");
  const std::string unsaved = Textos::getText("txtPlayWithoutSaving");
  const fs::path where = folder.path();
  // Every error offers to play on without saving beside trying again.
  const std::vector<Case> cases = {
      {ErrorCode::FS_CORRUPTED, "btOk", Textos::getText("txtErrorFsCorrupted"), ok, unsaved, 1, true},
      {ErrorCode::FS_CORRUPTED, "btKo", Textos::getText("txtErrorFsCorrupted"), ok, unsaved, 0, false},
      {ErrorCode::FS_NO_SPACE, "btOk", Textos::getText("txtErrorFsNoSpace"), ok, cancel, 1, true},
      {ErrorCode::FS_NO_SPACE, "btKo", Textos::getText("txtErrorFsNoSpace"), ok, cancel, 0, false},
      {ErrorCode::FS_EXCEPTION, "btOk", CannotSave(where), retry, unsaved, 0, true},
      {ErrorCode::FS_EXCEPTION, "btKo", CannotSave(where), retry, unsaved, 0, false},
      {ErrorCode::FS_BUSY, "btOk", CannotSave(where), retry, unsaved, 0, true},
      {ErrorCode::FS_UNHANDLED_ERROR, "btOk", CannotSave(where), retry, unsaved, 0, true},
      {ErrorCode::FS_FILE_NOT_FOUND, "btKo", CannotSave(where), retry, unsaved, 0, false},
      {ErrorCode::INVALID_USER, "btOk", CannotSave(where), retry, unsaved, 0, true},
      {ErrorCode::NONE, "btOk", CannotSave(where), retry, unsaved, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.code)) + " " + c.answer);
    // Each round needs a start-up of its own, so the fixture is torn down and set up by hand. The
    // folder is a member that outlives both calls, hence the explicit removal: a record left by
    // the round before would be loaded, and the first save this case wants to fail might not come.
    TearDown();
    fs::remove(folder.path() / "data.dta");
    SetUp();
    Wire(SystemLanguage::English);
    // Set after SetUp, which has just replaced the port that `port` points to. Only the first save
    // fails; a later one would really be written, so a missing file after btKo shows that no
    // further save succeeded.
    port->saveFailures = {c.code};
    bool done = false;
    Global::InitGlobals([&] { done = true; });
    RunAnswering(done, {c.answer});
    EXPECT_TRUE(done);
    ASSERT_EQ(dialogs.popups.size(), 1u);
    EXPECT_EQ(dialogs.popups[0], (std::vector<std::string>{c.message, c.okCaption, c.koCaption}));
    // Only a corrupted or full store is reset, and only after btOk; for the other codes btOk just
    // saves again.
    EXPECT_EQ(port->resets, c.resets);
    EXPECT_EQ(fs::exists(folder.path() / "data.dta"), c.saved);
    ASSERT_NE(Global::GameData, nullptr);  // the main menu always has a record
    // The dialog hid the loader and brought it back before start-up went on.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"hide 40", "popup", "show 100 40"}));
    // RecordingDialogs notes times and alpha in hundredths, so "show 100 40" is full alpha over
    // 0.4 seconds.
    EXPECT_TRUE(dialogs.loaderShown);
  }
}

TEST_F(StartupTest, RetriesWithoutLimitUntilTheSaveWorks) {
  Wire(SystemLanguage::English);
  // The fresh record's save fails four times in a row, then works; the save with the language
  // runs out of space and the player goes on without it.
  port->saveFailures = {ErrorCode::FS_BUSY, ErrorCode::NONE, ErrorCode::FS_EXCEPTION,
                        ErrorCode::FS_BUSY, std::nullopt,    ErrorCode::FS_NO_SPACE};
  bool done = false;
  testing::LogCapture log;
  Global::InitGlobals([&] { done = true; });
  // One answer per failure: four times btOk for the first four entries, then btKo for the sixth.
  // The empty fifth entry saves for real and raises no pop-up.
  RunAnswering(done, {"btOk", "btOk", "btOk", "btOk", "btKo"});
  for (const char* line :
       {"[Global] - InitGlobals - Error Loading Data", "[HandleDoLoadDataError] - FS_BUSY, scripted",
        "[HandleDoLoadDataError] - NONE, scripted", "[Global] - InitGlobals - Checking lang",
        "[Global] - CheckLang", "[Global] - ResetTexts", "[Global] - InitGlobals - Error Saving Data",
        "[HandleDoLoadDataError] - FS_NO_SPACE, scripted"}) {
    // Each line is looked up by itself, so neither the order nor the number of the messages is
    // checked here.
    EXPECT_TRUE(log.Has(line)) << line;
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(dialogs.popups.size(), 5u);
  EXPECT_EQ(dialogs.popups.back()[0], Textos::getText("txtErrorFsNoSpace"));
  // Four failures, one success and the failed save with the language make six; a retry after btKo
  // would make seven.
  EXPECT_EQ(port->saves, 6);
  EXPECT_EQ(Global::GameData->lang, "en");
  const auto stored = ParseJson(Global::DecryptString(testing::ReadText(folder.path() / "data.dta")));
  ASSERT_TRUE(stored.has_value());
  // The disk still holds the fifth save, written before the language was chosen, while the record
  // in memory already says "en".
  EXPECT_EQ((*stored)["lang"], "");
}

TEST_F(StartupTest, ShowErrorBringsTheLoaderBackOnlyWhenItWasShown) {
  Wire(SystemLanguage::English);
  for (const bool loaderShown : {true, false}) {
    dialogs.calls.clear();
    // Set directly, as no start-up runs here. The recording host calls its callbacks at once, so
    // ShowError reaches the pop-up without a single frame being pumped.
    dialogs.loaderShown = loaderShown;
    std::vector<std::string> answers;
    Global::ShowError(
        "message", [&](const std::string& answer) { answers.push_back(answer); }, "OK", "");
    // The caller must hear nothing until the player has answered.
    EXPECT_TRUE(answers.empty());
    dialogs.Answer("btKo");
    EXPECT_EQ(answers, std::vector<std::string>{"btKo"});
    const std::vector<std::string> expected =
        loaderShown ? std::vector<std::string>{"hide 40", "popup", "show 100 40"}
                    : std::vector<std::string>{"hide 40", "popup"};
    // The hide is asked for in both cases; only the return of the loader depends on whether it was
    // shown before.
    EXPECT_EQ(dialogs.calls, expected);
    EXPECT_EQ(dialogs.popups.back(), (std::vector<std::string>{"message", "OK", ""}));
  }
}

// Start-up on the game's own file-system port, on `saveDir`, the system's calls failing as set in
// `calls`.
class SaveFolderStartup : public StartupTest {
 protected:
  // Replaces the scripted port that SetUp made and begins start-up without finishing it: the
  // caller pumps the frames. A fault must be in place before this call, or start-up may get past
  // the point it should strike.
  void StartOn(const PortFolders& folders, bool linux = false) {
    porting.reset();
    // The scripted port belonged to `porting` and is gone with it, so the plain pointer must not
    // be kept.
    port = nullptr;
    std::unique_ptr<StandalonePort> standalone =
        linux ? std::make_unique<StandaloneLinuxPort>("sprigel", folders, calls)
              : std::make_unique<StandalonePort>("sprigel", folders, calls);
    porting = Porting::Create(std::move(standalone), "StandalonePort");
    ASSERT_NE(porting, nullptr);
    Wire(SystemLanguage::English);
    // One test starts several times, and a `done` left true would stop RunUntil before its first
    // frame.
    done = false;
    Global::InitGlobals([this] { done = true; });
  }
  void StartOn(const fs::path& saveDir) {
    PortFolders folders;
    folders.saveDirOverride = saveDir.string();
    StartOn(folders);
  }
  std::vector<std::string> Popup(std::size_t index = 0) const {
    // A missing pop-up gives an empty list, so a comparison fails with a readable message instead
    // of reading past the end.
    return index < dialogs.popups.size() ? dialogs.popups[index] : std::vector<std::string>{};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  void SetUp() override {
    // The base class loads the text table, so it has to run before the captions are read.
    StartupTest::SetUp();
    retry = Textos::getText("txtTryAgain");
    unsaved = Textos::getText("txtPlayWithoutSaving");
  }

  testing::FailingFileCalls calls;
  bool done = false;
  std::string retry;
  std::string unsaved;
};

TEST_F(SaveFolderStartup, AFolderThatCannotTakeASaveIsNamedWithTheSystemsReason) {
  struct Case {
    const char* name;
    fs::path saveDir;
    std::function<void()> plant;
    std::vector<int> errors;  // the reasons the system may give
  };
  const fs::path file = folder.path() / "a-file";
  const std::vector<Case> cases = {
      {"a file where the folder goes", file, [&] { testing::WriteText(file, "x"); }, {ENOTDIR, EEXIST}},
      {"a folder of the system's own", "/proc/self/sprigel", [] {}, {ENOENT, EACCES, EPERM}},
      {"a read-only disk", folder.path() / "saves", [&] { calls.openError = EROFS; }, {EROFS}},
      {"no permission to write", folder.path() / "saves", [&] { calls.openError = EACCES; }, {EACCES}},
  };
  // Aims the scripted open error at the temporary file of a save, so that it is the write that
  // fails and not the reading of data.dta.
  calls.openFailsFor = kTemporarySuffix;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs = testing::RecordingDialogs{};
    // Cleared before plant(), which sets it for the last two cases; otherwise one case's fault
    // would leak into the next.
    calls.openError = 0;
    c.plant();
    StartOn(c.saveDir);
    RunUntil(done);
    ASSERT_TRUE(dialogs.HasPending());
    // The folder as the port resolved it ("/proc/self" is the process's own number).
    const fs::path shown = porting->currentPorting().saveDataDir();
    bool named = false;
    // Systems differ in the error they give for the same obstacle, so one matching reason is
    // enough, but the rest of the pop-up must match exactly.
    for (const int error : c.errors) {
      named = named ||
              Popup() == std::vector<std::string>{CannotSave(shown, std::strerror(error)), retry, unsaved};
    }
    EXPECT_TRUE(named) << Popup()[0];
    // Trying again meets the same fault; playing on goes to the menu with the record unsaved.
    dialogs.Answer("btOk");
    // The first pop-up was answered by hand so that its text could be checked first; this answers
    // the second one, which makes two in all.
    RunAnswering(done, {"btKo"});
    EXPECT_TRUE(done);
    EXPECT_EQ(dialogs.popups.size(), 2u);
    ASSERT_NE(Global::GameData, nullptr);
    EXPECT_EQ(Global::GameData->lang, "en");
    // This also holds where saveDir is a plain file, since a path that leads through a file counts
    // as not existing.
    EXPECT_FALSE(fs::exists(c.saveDir / "data.dta"));
    TearDown();
    SetUp();
  }
}

TEST_F(SaveFolderStartup, WithNoHomeFolderTheGameSaysSoAndWritesNothing) {
  PortFolders folders;
  folders.gameDataFolder = (folder.path() / "game").string();  // as when started from "/"
  StartOn(folders, /*linux=*/true);
  RunAnswering(done, {"btOk"});
  EXPECT_TRUE(done);
  ASSERT_EQ(dialogs.popups.size(), 1u);
  // There is no folder to try again with, so the only button is the one for playing on, and its
  // answer is btOk rather than btKo.
  EXPECT_EQ(Popup(), (std::vector<std::string>{Textos::getText("txtErrorNoHomeFolder"), unsaved, ""}));
  ASSERT_NE(Global::GameData, nullptr);
  EXPECT_EQ(Global::GameData->lang, "en");
  Global::SaveData();
  // Lets anything that SaveData queued run to its end; without it the folder could look empty
  // merely because a write was still waiting.
  testing::RunUntilIdle(porting->currentPorting());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(SaveFolderStartup, ASaveWeMayNotReadIsShownKeptInPlaceAndNeverWrittenOver) {
  GameData stored;
  stored.lang = "fr";
  const fs::path saves = folder.path() / "saves";
  testing::WriteText(saves / "data.dta", Global::EncryptString(stored.ToJsonString()));
  // Kept to compare byte for byte at the end, which would reveal even a rewrite of the same
  // record.
  const std::string bytes = testing::ReadText(saves / "data.dta");
  // As after one run with sudo; root reads any file, so then the refusal is the system call's own.
  if (testing::RunningAsRoot()) {
    calls.openError = EACCES;
    calls.openFailsFor = "/data.dta";
  } else {
    fs::permissions(saves / "data.dta", fs::perms::none);
  }
  StartOn(saves);
  RunUntil(done);
  const std::vector<std::string> expected = {
      Textos::getText("txtErrorFsCannotRead", {{"folder", saves.string()}, {"error", std::strerror(EACCES)}}),
      retry, unsaved};
  EXPECT_EQ(Popup(), expected);
  // Trying again reads again, and fails again; then the player plays on without saving.
  dialogs.Answer("btOk");
  RunAnswering(done, {"btKo"});
  EXPECT_TRUE(done);
  ASSERT_EQ(dialogs.popups.size(), 2u);
  EXPECT_EQ(Popup(1), expected);
  ASSERT_NE(Global::GameData, nullptr);
  // Makes the record in memory differ from the stored one, so that a save that got through would
  // change the file.
  Global::GameData->totalYears = 99;
  Global::SaveData();
  testing::RunUntilIdle(porting->currentPorting());
  // Without its permissions back, the test itself could not read the file when not run as root.
  fs::permissions(saves / "data.dta", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(testing::ReadText(saves / "data.dta"), bytes);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(saves)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"data.dta"}) << "nothing kept aside, nothing beside it";
}

TEST_F(SaveFolderStartup, ADamagedSaveKeptAsideIsToldOnce) {
  const fs::path saves = folder.path() / "saves";
  testing::WriteText(saves / "data.dta", "garbage {");
  StartOn(saves);
  RunUntil(done);
  EXPECT_TRUE(done);
  EXPECT_TRUE(dialogs.popups.empty()) << "start-up itself goes on to the menu";
  fs::path kept;
  for (const auto& entry : fs::directory_iterator(saves)) {
    // Only the start of the name is fixed; what follows the dash is left open. If no file matches,
    // `kept` stays empty and the assertion below stops the test.
    if (entry.path().filename().string().rfind("data.dta.unreadable-", 0) == 0) kept = entry.path();
  }
  ASSERT_FALSE(kept.empty());
  // The damaged file is kept with its contents unchanged, so the player can still get at it.
  EXPECT_EQ(testing::ReadText(kept), "garbage {");

  int told = 0;
  Global::ShowLoadNotices([&] { ++told; });
  ASSERT_TRUE(dialogs.HasPending());
  EXPECT_EQ(Popup(),
            (std::vector<std::string>{Textos::getText("txtNoticeSaveKeptAside", {{"file", kept.string()}}),
                                      Textos::getText("txtOk"), ""}));
  dialogs.Answer("btOk");
  // The callback has run once after the answer; the caller relies on it to go on.
  EXPECT_EQ(told, 1);
  Global::ShowLoadNotices([&] { ++told; });
  // With no notice left the callback runs straight away, without a pop-up, so the count reaches 2
  // with no answer given.
  EXPECT_EQ(told, 2);
  EXPECT_EQ(dialogs.popups.size(), 1u) << "once only";
}

}  // namespace
}  // namespace sprigel
