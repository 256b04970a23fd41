/*
 * Makes saves fail in a scripted order and answers the resulting dialogs, then checks what was
 * shown, retried, reset and stored. The port takes one entry of its failure list for each save,
 * where an empty entry lets that save work, and works normally once the list is used up.
 * RunAnswering feeds the answers in order until start-up calls back. The dialogs log their calls,
 * which lets the tests check that the loader is hidden and shown in the right order.
 */
#include "startup_fixture.hpp"

#include "app/global.hpp"
#include "data/json_fields.hpp"
#include "port/log_capture.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

namespace fs = std::filesystem;
using testing::StartupTest;

std::string Generic(const std::string& codeName) {
  // The error text joins the code's name and the port's detail, as in "FS_BUSY:scripted".
  return Textos::getText("txtErrorFsGenericTryAgain", {{"error", codeName + ":scripted"}});
}

TEST_F(StartupTest, EachErrorCodeHasItsDialog) {
  struct Case {
    ErrorCode code;
    std::string answer;
    std::string message;
    std::string koCaption;
    int resets;
    bool saved;  // whether a record is on disk when start-up goes on
  };
  const std::string ok = Textos::getText("txtOk");
  const std::string cancel = Textos::getText("txtCancel");
  // Corrupted data and a full disk, when confirmed, reset the storage once before the save is
  // tried again; the generic errors just try again. Only the full disk offers a second button, and
  // choosing it leaves nothing on disk. NONE reported as a failure is treated like any other
  // generic error.
  const std::vector<Case> cases = {
      {ErrorCode::FS_CORRUPTED, "btOk", Textos::getText("txtErrorFsCorrupted"), "", 1, true},
      {ErrorCode::FS_NO_SPACE, "btOk", Textos::getText("txtErrorFsNoSpace"), cancel, 1, true},
      {ErrorCode::FS_NO_SPACE, "btKo", Textos::getText("txtErrorFsNoSpace"), cancel, 0, false},
      {ErrorCode::FS_EXCEPTION, "btOk", Generic("FS_EXCEPTION"), "", 0, true},
      {ErrorCode::FS_BUSY, "btOk", Generic("FS_BUSY"), "", 0, true},
      {ErrorCode::FS_UNHANDLED_ERROR, "btOk", Generic("FS_UNHANDLED_ERROR"), "", 0, true},
      {ErrorCode::FS_FILE_NOT_FOUND, "btOk", Generic("FS_FILE_NOT_FOUND"), "", 0, true},
      {ErrorCode::INVALID_USER, "btOk", Generic("INVALID_USER"), "", 0, true},
      {ErrorCode::NONE, "btOk", Generic("NONE"), "", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.code)) + " " + c.answer);
    // The fixture is restarted by hand for each row. The record of the row before must go as well:
    // with a stored language nothing would be saved, so the scripted failure would never happen
    // and no dialog would open.
    TearDown();
    fs::remove(folder.path() / "data.dta");
    SetUp();
    Wire(SystemLanguage::English);
    // One failure only, so the retry succeeds and exactly one pop-up is expected.
    port->saveFailures = {c.code};
    bool done = false;
    Global::InitGlobals([&] { done = true; });
    RunAnswering(done, {c.answer});
    EXPECT_TRUE(done);
    ASSERT_EQ(dialogs.popups.size(), 1u);
    EXPECT_EQ(dialogs.popups[0], (std::vector<std::string>{c.message, ok, c.koCaption}));
    EXPECT_EQ(port->resets, c.resets);
    EXPECT_EQ(fs::exists(folder.path() / "data.dta"), c.saved);
    ASSERT_NE(Global::GameData, nullptr);  // the main menu always has a record
    // The dialog hid the loader and brought it back before start-up went on.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"hide 40", "popup", "show 100 40"}));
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
  // Must exist before InitGlobals runs, so that the log lines of the start-up are caught.
  testing::LogCapture log;
  Global::InitGlobals([&] { done = true; });
  RunAnswering(done, {"btOk", "btOk", "btOk", "btOk", "btKo"});
  for (const char* line :
       {"[Global] - InitGlobals - Error Loading Data", "[HandleDoLoadDataError] - FS_BUSY, scripted",
        "[HandleDoLoadDataError] - NONE, scripted", "[Global] - InitGlobals - Checking lang",
        "[Global] - CheckLang", "[Global] - ResetTexts", "[Global] - InitGlobals - Error Saving Data",
        "[HandleDoLoadDataError] - FS_NO_SPACE, scripted"}) {
    EXPECT_TRUE(log.Has(line)) << line;
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(dialogs.popups.size(), 5u);
  EXPECT_EQ(dialogs.popups.back()[0], Textos::getText("txtErrorFsNoSpace"));
  // Five tries for the fresh record, four failed and one good, plus one failed try for the
  // language make 6 saves; the five failures match the five pop-ups.
  EXPECT_EQ(port->saves, 6);
  EXPECT_EQ(Global::GameData->lang, "en");
  const auto stored = ParseJson(Global::DecryptString(testing::ReadText(folder.path() / "data.dta")));
  ASSERT_TRUE(stored.has_value());
  // The file is still the one from the fifth save, made before the language was chosen, so its
  // language is empty while the record in memory says "en".
  EXPECT_EQ((*stored)["lang"], "");
}

TEST_F(StartupTest, ShowErrorBringsTheLoaderBackOnlyWhenItWasShown) {
  Wire(SystemLanguage::English);
  for (const bool loaderShown : {true, false}) {
    dialogs.calls.clear();
    dialogs.loaderShown = loaderShown;
    std::vector<std::string> answers;
    Global::ShowError(
        "message", [&](const std::string& answer) { answers.push_back(answer); }, "OK", "");
    // ShowError returns before the player has chosen; the callback runs only when the dialog is
    // answered.
    EXPECT_TRUE(answers.empty());
    dialogs.Answer("btKo");
    // The answer is handed on unchanged, even "btKo" from a dialog whose second caption is empty.
    EXPECT_EQ(answers, std::vector<std::string>{"btKo"});
    // The hide call is made in both cases, but a loader that was not showing before must not
    // appear afterwards.
    const std::vector<std::string> expected =
        loaderShown ? std::vector<std::string>{"hide 40", "popup", "show 100 40"}
                    : std::vector<std::string>{"hide 40", "popup"};
    EXPECT_EQ(dialogs.calls, expected);
    EXPECT_EQ(dialogs.popups.back(), (std::vector<std::string>{"message", "OK", ""}));
  }
}

}  // namespace
}  // namespace sprigel
