/*
 * Tests the text table: loading it from XML, looking texts up by key, filling placeholders,
 * counting words and formatting times. Textos is used through static calls that share one current
 * table, so the fixture resets it before and after each test. Texts come in directly, from a file,
 * or through a resource path resolved under a root folder or by a custom reader. A failed load
 * leaves no table, and a lookup without a match returns the key itself.
 */
#include "lib/textos.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sprigel {
namespace {

// One document with the special cases side by side: nested, duplicate, empty, blank, escaped and
// CDATA entries, and an element of another name.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<textos>
  <texto key="txtOk">OK</texto>
  <group>
    <texto key="txtNested">Found <b>deep</b> inside</texto>
  </group>
  <other key="txtIgnored">not an entry</other>
  <texto key="txtError">Could not save (%error%). %error% again?</texto>
  <texto key="txtTwo">%name% meets %other% and %unknown%</texto>
  <texto key="txtOk">second OK</texto>
  <texto key="txtEmpty"></texto>
  <texto key="txtEmpty">filled later</texto>
  <texto key="txtBlank">   </texto>
  <texto key="txtEscaped">Fish &amp; chips &lt;3</texto>
  <texto key="txtCdata"><![CDATA[a <raw> text]]></texto>
</textos>)";

class TextosTest : public ::testing::Test {
 protected:
  void SetUp() override { Textos::Reset(); }
  void TearDown() override { Textos::Reset(); }
};

TEST_F(TextosTest, NoTableReturnsTheKey) {
  EXPECT_FALSE(Textos::IsLoaded());
  EXPECT_EQ(Textos::getText("txtOk"), "txtOk");
  EXPECT_EQ(Textos::getText("txtOk", {{"a", "b"}}), "txtOk");
  EXPECT_EQ(Textos::CountWords(), 0);
}

TEST_F(TextosTest, EntriesDuplicatesAndEmptyTexts) {
  Textos::initFromText("en", kTable);
  ASSERT_TRUE(Textos::IsLoaded());
  EXPECT_EQ(Textos::Lang(), "en");
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"txtOk", "OK"},                     // the first of two entries stays
      {"txtNested", "Found deep inside"},  // anywhere in the document, inner text of all children
      {"txtEmpty", "filled later"},        // an empty entry does not claim its key
      {"txtBlank", "txtBlank"},            // only blanks: left out
      {"txtIgnored", "txtIgnored"},        // other elements are not entries
      {"txtEscaped", "Fish & chips <3"},
      {"txtCdata", "a <raw> text"},
      {"txtAbsent", "txtAbsent"},
  };
  for (const auto& c : cases) EXPECT_EQ(Textos::getText(c.key), c.text) << c.key;
  // Seven distinct keys remain: the duplicates count once, and the blank entry and the other
  // element not at all.
  EXPECT_EQ(Textos::Table()->Size(), 7u);
}

TEST_F(TextosTest, PlaceholdersAreReplacedByName) {
  Textos::initFromText("en", kTable);
  EXPECT_EQ(Textos::getText("txtError", {{"error", "FS_BUSY:disk"}}),
            "Could not save (FS_BUSY:disk). FS_BUSY:disk again?");
  // Names not in the map stay as written; extra names change nothing.
  EXPECT_EQ(Textos::getText("txtTwo", {{"name", "Ana"}, {"other", "%name%"}, {"spare", "x"}}),
            "Ana meets %name% and %unknown%");
  EXPECT_EQ(Textos::getText("txtError"), "Could not save (%error%). %error% again?");
  EXPECT_EQ(Textos::getText("txtMissing", {{"error", "x"}}), "txtMissing");
}

TEST_F(TextosTest, BrokenOrMissingResourceLeavesNoTable) {
  Textos::initFromText("en", kTable);
  // The closing textos tag is absent. The English table loaded before is dropped, not kept as a
  // fallback.
  Textos::initFromText("es", "<textos><texto key=\"txtOk\">Vale</textos>");
  EXPECT_FALSE(Textos::IsLoaded());
  EXPECT_EQ(Textos::getText("txtOk"), "txtOk");

  Textos::initFromText("en", kTable);
  Textos::SetResourceRoot(std::filesystem::temp_directory_path() / "sprigel-no-such-dir");
  Textos::init("es", "Texts/texts-es");
  EXPECT_FALSE(Textos::IsLoaded());
}

TEST_F(TextosTest, InitReadsResourcesUnderTheRootOnly) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("sprigel-textos-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "texts");
  // The temporary stream closes at the end of the statement, so the file is complete before init
  // reads it.
  std::ofstream(root / "texts" / "texts-en.xml") << kTable;
  std::ofstream(root / "secret.xml") << "<t><texto key=\"txtOk\">leaked</texto></t>";

  Textos::SetResourceRoot(root);
  // Finds texts/texts-en.xml: the folder is matched in lower case and the extension is added.
  Textos::init("en", "Texts/texts-en");
  EXPECT_EQ(Textos::getText("txtOk"), "OK");

  // A language code from a save file cannot walk out of the text folder.
  for (const char* path :
       {"Texts/texts-../../secret", "Texts/../secret", "/etc/hostname", "Texts//texts-en"}) {
    Textos::init("x", path);
    EXPECT_FALSE(Textos::IsLoaded()) << path;
  }
  std::filesystem::remove_all(root);
}

TEST_F(TextosTest, CustomReaderAndFile) {
  std::string asked;
  Textos::SetResourceReader([&](std::string_view path) -> std::optional<std::string> {
    asked = std::string(path);
    return std::string(kTable);
  });
  Textos::init("jp", "Texts/texts-jp");
  // The reader receives the path as passed to init, without the lower-casing or extension that
  // apply to files.
  EXPECT_EQ(asked, "Texts/texts-jp");
  EXPECT_EQ(Textos::getText("txtOk"), "OK");

  // Loads the project's own English table, checking that it parses rather than what it says.
  Textos::initFromFile("en", std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets/texts/texts-en.xml");
  EXPECT_TRUE(Textos::IsLoaded());
  Textos::initFromFile("en", "/nonexistent/texts.xml");
  EXPECT_FALSE(Textos::IsLoaded());
}

// Empty pieces count too, so a text adds its number of spaces plus one.
TEST_F(TextosTest, CountWordsCountsSpaceSeparatedPieces) {
  Textos::initFromText(
      "en", R"(<t><texto key="a">one</texto><texto key="b">two  words</texto><texto key="c"> x</texto></t>)");
  // "one" 1, "two  words" 3 (two spaces), " x" 2.
  EXPECT_EQ(Textos::CountWords(), 6);
}

// 3725 s is 3600 + 2 * 60 + 5, hence 01:02:05. Time is rounded to milliseconds before the fraction
// is cut: 59.9994 becomes 59.999 and shows 59, while 59.9996 becomes a full minute. Whole days are
// dropped, so 90000 s, or 25 hours, shows 01. Negative parts carry their own sign, and NaN or a
// huge value gives zeros.
TEST(TextosTime, GetFormattedTime) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},     {3725, "01:02:05"},         {59.9994, "00:00:59"}, {59.9996, "00:01:00"},
      {86399, "23:59:59"}, {90000, "01:00:00"},        {360000, "04:00:00"},  {-61, "00:-01:-01"},
      {1e300, "00:00:00"}, {std::nan(""), "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Textos::GetFormattedTime(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(Textos::GetFormattedTime(3725.0f), "01:02:05");
}

}  // namespace
}  // namespace sprigel
