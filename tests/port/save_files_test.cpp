/*
 * Checks how the game and life records travel between memory and the save folder: encoding, order
 * of saves, damaged files, a full disk and the save icon. A typical test fills a record or plants
 * a file, runs a fixture helper to completion, then compares the file's decoded text or the
 * reloaded record with the expected JSON. The records in memory are often reset between saving and
 * loading, so that a match can only come from the file.
 */
#include "port/save_files.hpp"

#include "log_capture.hpp"
#include "port_test_support.hpp"
#include "save_files_fixture.hpp"

#include "data/game_data.hpp"
#include "data/json_fields.hpp"
#include "data/life_data.hpp"
#include "port/atomic_file.hpp"
#include "port/porting.hpp"
#include "port/save_icon_controller.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

namespace sprigel {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

// The fixture's clock is fixed at this second, so the name of a file kept aside is known
// beforehand, and two damaged files in one test compete for the same name.
constexpr std::int64_t kNow = 1700000000;

bool IsPureBase64(const std::string& text) {
  if (text.empty() || text.size() % 4 != 0) return false;
  // Padding may take at most two characters: "QQ==" has its last other character at index 1, and 4
  // - 1 - 1 = 2 passes. For "====" the search gives npos, the unsigned subtraction wraps to 4, and
  // the text is refused before the loop uses that index.
  const std::size_t end = text.find_last_not_of('=');
  if (text.size() - end - 1 > 2) return false;
  for (std::size_t i = 0; i <= end; ++i) {
    const char c = text[i];
    // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
    // may be.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
  }
  return true;
}

// Records the fades asked of the save icon.
class RecordingFader : public SaveIconFader {
 public:
  void StopFades() override { ++stops; }
  void FadeAlpha(float to, float seconds) override {
    fades.push_back(to);
    // The duration is checked on each fade here, so tests compare only the target alphas.
    EXPECT_FLOAT_EQ(seconds, SaveIconController::kFadeSeconds);
  }
  int stops = 0;
  std::vector<float> fades;
};

class SaveFilesTest : public testing::SaveFilesFixture {
 protected:
  SaveFilesTest() : SaveFilesFixture(SaveEnvelope{}, kNow) {}
  std::string Decoded(const std::string& name) { return saves.DecryptString(ReadText(folder.path() / name)); }
};

TEST_F(SaveFilesTest, AFirstRunWritesPureBase64ThatReadsBack) {
  const TaskResult result = LoadData();
  EXPECT_TRUE(result.Status);
  ASSERT_NE(gameData, nullptr);
  const std::string file = ReadText(folder.path() / SaveFiles::kDataFile);
  EXPECT_TRUE(IsPureBase64(file));
  EXPECT_EQ(saves.DecryptString(file), gameData->ToJsonString());

  // The next run reads the same record back.
  gameData->lang = "es";
  gameData->totalYears = 321;
  saves.SaveData();
  Run();
  const std::string written = gameData->ToJsonString();
  gameData.reset();
  EXPECT_TRUE(LoadData().Status);
  ASSERT_NE(gameData, nullptr);
  EXPECT_EQ(gameData->ToJsonString(), written);
}

TEST_F(SaveFilesTest, SavesLandInCallOrderEachWithTheRecordAsItWasAtTheCall) {
  gameData = std::make_unique<GameData>();
  std::vector<std::string> seen;
  for (const char* lang : {"en", "es", "fr"}) {
    gameData->lang = lang;
    // Each callback decodes the file at its own completion. Seeing en, es, fr therefore proves
    // more than the order: a later queued save must not have replaced the file before the earlier
    // callback ran, and each save must hold a snapshot taken at the call.
    saves.SaveData([&](const TaskResult& r) {
      EXPECT_TRUE(r.Status);
      seen.push_back(ParseJson(Decoded(SaveFiles::kDataFile)).value_or(Json())["lang"].get<std::string>());
    });
  }
  gameData->lang = "it";  // after the calls: no save holds it
  Run();
  EXPECT_EQ(seen, (std::vector<std::string>{"en", "es", "fr"}));
}

TEST_F(SaveFilesTest, PlainJsonFromAnEditorLoads) {
  GameData stored;
  stored.lang = "ca";
  stored.totalPets = 7;
  // The text is written without encoding, so loading has to accept bare JSON as well as the Base64
  // form that the game writes.
  WriteText(folder.path() / SaveFiles::kDataFile, stored.ToJsonString());
  EXPECT_TRUE(LoadData().Status);
  EXPECT_EQ(gameData->lang, "ca");
  EXPECT_EQ(gameData->totalPets, 7);
}

TEST_F(SaveFilesTest, AnUnreadableRecordIsKeptBeforeAFreshOneIsWritten) {
  // Seven letters, a space and a brace make the 9 bytes that the log line below reports.
  WriteText(folder.path() / SaveFiles::kDataFile, "garbage {");
  {
    testing::LogCapture log;
    EXPECT_TRUE(LoadData().Status);
    EXPECT_TRUE(log.Has("[Global] - LoadData"));
    EXPECT_TRUE(log.Has("[Global] - LoadData -> KO - 9 bytes that hold no record; Creating new"));
    EXPECT_TRUE(log.Has("[Global] - data.dta cannot be read back; kept as data.dta.unreadable-1700000000"));
    EXPECT_TRUE(log.Has("[Global] - SaveData"));
  }
  const fs::path kept = folder.path() / ("data.dta.unreadable-" + std::to_string(kNow));
  EXPECT_EQ(ReadText(kept), "garbage {");
  EXPECT_EQ(Decoded(SaveFiles::kDataFile), GameData().ToJsonString());

  // Damaged again in the same second: the older copy is never replaced, nor the file overwritten.
  WriteText(folder.path() / SaveFiles::kDataFile, "garbage again");
  gameData.reset();
  // The name for the kept copy is already taken, so the damaged file cannot be moved aside. The
  // load must then fail rather than write a fresh record over the only copy of "garbage again".
  EXPECT_FALSE(LoadData().Status);
  EXPECT_NE(gameData, nullptr);  // start-up still has a record to go on with
  EXPECT_EQ(ReadText(kept), "garbage {");
  EXPECT_EQ(ReadText(folder.path() / SaveFiles::kDataFile), "garbage again");
}

TEST_F(SaveFilesTest, LivesWithLongNonAsciiNamesSurvive) {
  lifeData = std::make_unique<LifeData>();
  lifeData->zevovaData = std::make_unique<ZevovaData>();
  lifeData->zevovaData->name = "かぶ太郎";
  for (int i = 0; i < 100; ++i) {
    auto character = std::make_unique<ZevovaData>();
    // Multi-byte UTF-8 in a hundred names takes the JSON past 4096 bytes, which the assertion
    // below confirms before the round trip is compared byte for byte.
    character->name = "Ñabo-かぶ-Репа " + std::to_string(i);
    lifeData->zevovaList.push_back(std::move(character));
  }
  const std::string json = lifeData->ToJsonString();
  ASSERT_GT(json.size(), 4096u);
  EXPECT_EQ(SaveLife(), true);
  EXPECT_TRUE(IsPureBase64(ReadText(folder.path() / SaveFiles::kLifeFile)));
  lifeData.reset();
  EXPECT_EQ(LoadLife(), true);
  ASSERT_NE(lifeData, nullptr);
  EXPECT_EQ(lifeData->ToJsonString(), json);
}

TEST_F(SaveFilesTest, LifeFileCases) {
  // No life: nothing written.
  EXPECT_EQ(SaveLife(), false);
  EXPECT_FALSE(fs::exists(folder.path() / SaveFiles::kLifeFile));
  // No file: no life, and a life in memory is dropped.
  lifeData = std::make_unique<LifeData>();
  EXPECT_EQ(LoadLife(), false);
  EXPECT_EQ(lifeData, nullptr);

  // A mission life is never written; the stored free life stays as it was.
  WriteText(folder.path() / SaveFiles::kLifeFile, "stored free life");
  lifeData = std::make_unique<LifeData>();
  lifeData->gameMode = GameMode::Mission;
  // Skipping a mission life counts as success, unlike having no life at all, which gives false
  // above.
  EXPECT_EQ(SaveLife(), true);
  EXPECT_EQ(ReadText(folder.path() / SaveFiles::kLifeFile), "stored free life");

  // An unreadable life is kept aside and not loaded.
  EXPECT_EQ(LoadLife(), false);
  EXPECT_EQ(lifeData, nullptr);
  EXPECT_FALSE(fs::exists(folder.path() / SaveFiles::kLifeFile));
  EXPECT_EQ(ReadText(folder.path() / ("life.dta.unreadable-" + std::to_string(kNow))), "stored free life");
}

TEST_F(SaveFilesTest, AFullDiskFailsTheSaveWithItsCodeAndKeepsTheOldFile) {
  WriteText(folder.path() / SaveFiles::kDataFile, "old record");
  // Only writes fail; opening still works, so the failure comes once the save is under way. The
  // planted file is unaffected because WriteText does not go through these calls.
  calls.writeError = ENOSPC;
  gameData = std::make_unique<GameData>();
  std::optional<TaskResult> result;
  saves.SaveData([&](const TaskResult& r) { result = r; });
  Run();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->Status);
  EXPECT_EQ(result->ErrorCode, ErrorCode::FS_NO_SPACE);
  EXPECT_EQ(result->ErrorInt, ENOSPC);
  EXPECT_EQ(result->ErrorString, std::strerror(ENOSPC));
  EXPECT_EQ(ReadText(folder.path() / SaveFiles::kDataFile), "old record");
  // One entry in the folder means that the old record is there and no temporary file was left
  // behind, whatever its name would have been.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(SaveFilesTest, TheIconShowsWhileAFileTaskRuns) {
  RecordingFader fader;
  {
    SaveIconController icon(fader);
    EXPECT_TRUE(fader.fades.empty());  // created hidden: nothing to fade
    SaveIconController::HideIcon();
    EXPECT_TRUE(fader.fades.empty());
    SaveIconController::ShowIcon();
    // A second show while the icon is already showing must not start another fade, hence the
    // single 1.0 below.
    SaveIconController::ShowIcon();
    EXPECT_EQ(fader.fades, std::vector<float>{1.0f});
    SaveIconController::HideIcon();
    EXPECT_EQ(fader.fades, (std::vector<float>{1.0f, 0.0f}));

    fader.fades.clear();
    gameData = std::make_unique<GameData>();
    saves.SaveData();
    Run();
    // One save gives exactly one fade in and one fade out, with no explicit call to the icon from
    // the test.
    EXPECT_EQ(fader.fades, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_FALSE(icon.IsShowing());
  }
  // Without an icon the calls do nothing.
  SaveIconController::ShowIcon();
  EXPECT_EQ(SaveIconController::Instance(), nullptr);
}

}  // namespace
}  // namespace sprigel
