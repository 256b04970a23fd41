/*
 * Checks the process-wide state in Global: its values after a reset, what InitGlobals builds at
 * start-up, and which text table ResetTexts ends up with. The start-up tests follow one path: Wire
 * sets up the device's language and, where given, its resolutions, InitGlobals takes a callback,
 * and RunUntil lets the work go on until that callback has set its flag. Because Global outlives a
 * single run, a test that plays another start-up first calls ResetState or clears
 * globalInitialized.
 */
#include "app/global.hpp"

#include "startup_fixture.hpp"

#include "data/json_fields.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

namespace fs = std::filesystem;
using testing::StartupTest;

TEST(Global, StartsWithItsInitialValues) {
  Global::ResetState();
  EXPECT_TRUE(Global::Encrypt);
  EXPECT_TRUE(Global::Compress);
  EXPECT_FALSE(Global::Jsonpretty());
  EXPECT_EQ(Global::GameData, nullptr);
  EXPECT_EQ(Global::LifeData, nullptr);
  EXPECT_FALSE(Global::currentObjectives.has_value());
  EXPECT_TRUE(Global::availableResolutions.empty());
  EXPECT_EQ(Global::currentResolutionIndex, 0);
  const std::vector<std::string_view> langs(Global::availableLangs.begin(), Global::availableLangs.end());
  EXPECT_EQ(langs,
            (std::vector<std::string_view>{"en", "es", "it", "pt", "fr", "de", "cn", "jp", "ca", "ru"}));
  EXPECT_FALSE(Global::firstInteractionOk);
  EXPECT_FALSE(Global::globalInitialized);

  // The flags are those the envelope reads; the pretty flag is the records' printing style.
  Global::Encrypt = false;
  EXPECT_FALSE(Global::saveFlags.Encrypt);
  Global::SetJsonpretty(true);
  EXPECT_TRUE(JsonStyle::pretty);
  Global::ResetState();
  // The reset is read back through saveFlags and JsonStyle, where the changes above were seen, so
  // restoring a separate copy of either flag would not pass.
  EXPECT_TRUE(Global::saveFlags.Encrypt);
  EXPECT_FALSE(JsonStyle::pretty);
}

TEST_F(StartupTest, TheResolutionListHoldsEachSizeOnce) {
  // Five reports make three sizes, and the first rate reported for a size is the one kept:
  // 1920x1080 stays at 60 and its 50 is dropped.
  const std::vector<Resolution> reported = {
      {1920, 1080, 60}, {1920, 1080, 50}, {1280, 720, 60}, {1280, 720, 60}, {800, 600, 75}};
  struct Case {
    Resolution current;
    // A start value unlike the expected one shows that the index was written (4 becomes 0); an
    // equal one shows that it was left alone (3 stays 3 for the unlisted 640x480).
    std::int32_t indexBefore;
    std::int32_t expected;
  };
  const Case cases[] = {
      {{1920, 1080, 60}, 4, 0},
      {{1920, 1080, 50}, 4, 4},  // the listed entry of that size has another rate:
                                 // the index stays
      {{1280, 720, 60}, 0, 1},
      {{800, 600, 75}, 0, 2},
      {{640, 480, 60}, 3, 3},
  };
  for (const Case& c : cases) {
    // InitGlobals does its work only while this is false, so each case clears it.
    Global::globalInitialized = false;
    Global::currentResolutionIndex = c.indexBefore;
    Wire(SystemLanguage::English, reported, c.current);
    bool done = false;
    Global::InitGlobals([&] { done = true; });
    RunUntil(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(Global::availableResolutions,
              (std::vector<Resolution>{{1920, 1080, 60}, {1280, 720, 60}, {800, 600, 75}}));
    EXPECT_EQ(Global::currentResolutionIndex, c.expected) << c.current.width << "x" << c.current.refreshRate;
  }
}

TEST_F(StartupTest, AFirstRunSavesTwiceAndTakesTheDeviceLanguage) {
  Wire(SystemLanguage::Spanish);
  bool done = false;
  Global::InitGlobals([&] { done = true; });
  RunUntil(done);
  ASSERT_TRUE(done);
  EXPECT_FALSE(dialogs.HasPending());
  EXPECT_TRUE(Global::globalInitialized);
  ASSERT_NE(Global::GameData, nullptr);
  EXPECT_EQ(Global::GameData->lang, "es");
  EXPECT_EQ(Textos::Lang(), "es");
  EXPECT_EQ(Textos::getText("txtCancel"), "Cancelar");
  EXPECT_EQ(port->saves, 2);  // the fresh record, then the record with its language

  const std::string file = testing::ReadText(folder.path() / "data.dta");
  const auto json = ParseJson(Global::DecryptString(file));
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["lang"], "es");

  // A second call neither reloads nor waits.
  const int loads = port->loads;
  bool again = false;
  Global::InitGlobals([&] { again = true; });
  // No frames run in between, so the callback must have been called inside InitGlobals itself.
  EXPECT_TRUE(again);
  EXPECT_EQ(port->loads, loads);
}

TEST_F(StartupTest, AStoredLanguageWinsOverTheDevice) {
  Wire(SystemLanguage::English);
  bool first = false;
  Global::InitGlobals([&] { first = true; });
  RunUntil(first);
  ASSERT_TRUE(first);

  // The next run, on a device set to Spanish.
  Global::ResetState();
  Wire(SystemLanguage::Spanish);
  // Cleared so that only this run's writes count; taking the stored language must cause none.
  port->saves = 0;
  bool done = false;
  Global::InitGlobals([&] { done = true; });
  RunUntil(done);
  ASSERT_TRUE(done);
  EXPECT_EQ(Global::GameData->lang, "en");
  EXPECT_EQ(Textos::Lang(), "en");
  EXPECT_EQ(port->saves, 0);
}

}  // namespace
}  // namespace sprigel

namespace sprigel {
namespace {

TEST_F(StartupTest, ALanguageWithoutATableReadsInEnglish) {
  // A broken install: only the English table is there.
  const std::filesystem::path root = folder.path() / "assets";
  std::filesystem::create_directories(root / "texts");
  std::filesystem::copy_file(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "texts" / "texts-en.xml",
                             root / "texts" / "texts-en.xml");
  Textos::SetResourceRoot(root);
  // ResetTexts takes the language from this record, which is made by hand because InitGlobals is
  // not called here.
  Global::GameData = std::make_unique<GameData>();
  for (const char* lang : {"es", "it", "ru"}) {
    Global::GameData->lang = lang;
    Global::ResetTexts();
    EXPECT_TRUE(Textos::IsLoaded()) << lang;
    EXPECT_EQ(Textos::Lang(), "en") << lang;
    EXPECT_EQ(Textos::getText("txtCancel"), "Cancel") << lang;
    // The fallback changes the texts only: with "es" asked for, English is shown while the record
    // keeps "es".
    EXPECT_EQ(Global::GameData->lang, lang);
  }
}

}  // namespace
}  // namespace sprigel
