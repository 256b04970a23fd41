/*
 * Feeds small XML tables to CheckTextTable, which compares them with a key list and the English
 * table, and checks both the report's lists and the lines Describe makes of them. The last test
 * does the same through TextTableFolder with real files. The in-memory tests share kKeys and
 * English(), which must name the same keys: a text added to one needs its key in the other.
 */
#include "lib/text_table_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace sprigel {
namespace {

std::string Table(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<textos>" + entries + "</textos>";
}

// Parsed on the first call and then shared by reference. The result of Parse is dereferenced
// unchecked, so the literal must stay well-formed.
const TextTable& English() {
  static const TextTable english =
      *TextTable::Parse(Table("<texto key=\"txtOk\">OK</texto>"
                              "<texto key=\"txtGive\">Give the apple to %name%?</texto>"
                              "<texto key=\"txtCredits\">sprigel&#10;&#10;Thanks!</texto>"
                              "<texto key=\"txtGoal\">Win %value% hats in %years% years</texto>"));
  return english;
}

// The order matters: missing keys are expected in the order of this list.
const std::vector<std::string> kKeys = {"txtOk", "txtGive", "txtCredits", "txtGoal"};

TEST(TextTableCheck, PlaceholdersAreNamesBetweenPercentSigns) {
  // The result is a set, so a name used twice counts once.
  EXPECT_EQ(TextPlaceholders("Give it to %name%, %name%!"), (std::set<std::string>{"name"}));
  EXPECT_EQ(TextPlaceholders("%duration%, %pace_1% life"), (std::set<std::string>{"duration", "pace_1"}));
  // A lone percent sign opens no name; the next pair still counts.
  EXPECT_EQ(TextPlaceholders("100 % sure, %value%"), (std::set<std::string>{"value"}));
  // The stretch between the two signs, " off, 20", has spaces and a comma, so it is no name.
  EXPECT_TRUE(TextPlaceholders("50% off, 20% more").empty());
  EXPECT_TRUE(TextPlaceholders("no placeholders").empty());
}

TEST(TextTableCheck, TheKeyListSkipsCommentsAndBlankLines) {
  // Carriage returns and trailing spaces are dropped, and the last key counts without a line end.
  EXPECT_EQ(ParseKeyList("# keys\n\ntxtOk\r\ntxtCancel  \n# more\ntxtBack"),
            (std::vector<std::string>{"txtOk", "txtCancel", "txtBack"}));
}

TEST(TextTableCheck, AFaithfulTableHasNoProblems) {
  const TextTableReport report = CheckTextTable(
      "it",
      Table("<texto key=\"txtOk\">OK</texto><texto key=\"txtGive\">Dai la mela a %name%?</texto>"
            "<texto key=\"txtCredits\">sprigel&#10;&#10;Grazie!</texto>"
            "<texto key=\"txtGoal\">Vinci %value% cappelli in %years% anni</texto>"),
      kKeys, English());
  EXPECT_TRUE(report.ok());
  EXPECT_TRUE(report.Describe().empty());
}

TEST(TextTableCheck, EachBrokenRuleIsReportedByKey) {
  // Not const, because a glyph entry is added by hand below and the variable is reused for a
  // second table.
  TextTableReport report =
      CheckTextTable("pt",
                     Table("<texto key=\"txtOk\">OK</texto><texto key=\"txtOk\">Certo</texto>"  // twice
                           "<texto key=\"txtGive\">Dar a maçã para %nome%?</texto>"  // placeholder renamed
                           "<texto key=\"txtCredits\">sprigel Obrigado!</texto>"     // line breaks lost
                           "<texto key=\"txtGoal\"></texto>"                         // empty
                           "<section><texto key=\"txtExtra\">Extra</texto></section>"),  // not listed
                     kKeys, English());
  EXPECT_FALSE(report.ok());
  // txtGoal is present with no text, so it counts as empty and not as missing.
  EXPECT_TRUE(report.missingKeys.empty());
  EXPECT_EQ(report.emptyKeys, std::vector<std::string>{"txtGoal"});
  EXPECT_EQ(report.repeatedKeys, std::vector<std::string>{"txtOk"});
  // The entry sits inside a section element, so nested texts are read too.
  EXPECT_EQ(report.unlistedKeys, std::vector<std::string>{"txtExtra"});
  // txtGoal also lacks %value% and %years%, yet only txtGive is listed: an empty text is reported
  // once, as empty.
  ASSERT_EQ(report.placeholderMismatches.size(), 1u);
  EXPECT_EQ(report.placeholderMismatches[0].key, "txtGive");
  ASSERT_EQ(report.lineBreakMismatches.size(), 1u);
  EXPECT_EQ(report.lineBreakMismatches[0].key, "txtCredits");

  // Added directly, since the check above is given no fonts.
  report.uncoveredGlyphs.push_back({"txtOk", U'漢'});
  // Lines are grouped by kind of problem, not by place in the table: txtGoal comes first though it
  // stands fourth among the listed keys.
  const std::vector<std::string> expected = {
      "pt: empty text for txtGoal",
      "pt: txtExtra is not in keys.txt",
      "pt: txtOk is written more than once",
      "pt: placeholders of txtGive: %name% in English, %nome% here",
      "pt: line breaks of txtCredits: 2 in English, 0 here",
      "pt: no font draws U+6F22 '漢' of txtOk",
  };
  EXPECT_EQ(report.Describe(), expected);

  // A key that is simply absent, and an empty text of a key nobody listed.
  report = CheckTextTable("pt", Table("<texto key=\"txtOk\">OK</texto><texto key=\"txtOld\"></texto>"), kKeys,
                          English());
  EXPECT_EQ(report.missingKeys, (std::vector<std::string>{"txtGive", "txtCredits", "txtGoal"}));
  EXPECT_EQ(report.unlistedKeys, std::vector<std::string>{"txtOld"});
}

TEST(TextTableCheck, ATableThatIsNotXmlSaysWhere) {
  const TextTableReport report =
      CheckTextTable("de", "<textos><texto key=\"txtOk\">OK</textos>", kKeys, English());
  EXPECT_FALSE(report.ok());
  EXPECT_NE(report.unreadable.find("XML error at offset"), std::string::npos) << report.unreadable;
  // A table that cannot be parsed gives this single line, without a further line for each key it
  // fails to supply.
  ASSERT_EQ(report.Describe().size(), 1u);
  // rfind with position 0 matches only at the start, so this tests the prefix.
  EXPECT_EQ(report.Describe()[0].rfind("de: XML error", 0), 0u);
}

TEST(TextTableCheck, AFolderReadsItsKeyListAndEnglishOnce) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sprigel_text_check_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto write = [&](const std::string& name, const std::string& content) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before any check reads it.
    std::ofstream(folder / name, std::ios::binary) << content;
  };
  write("keys.txt", "# the keys\ntxtOk\ntxtGive\n");
  write("texts-en.xml", Table("<texto key=\"txtOk\">OK</texto><texto key=\"txtGive\">To %name%?</texto>"));
  write("texts-it.xml", Table("<texto key=\"txtOk\">OK</texto><texto key=\"txtGive\">A %name%?</texto>"));

  const TextTableFolder tables(folder);
  std::optional<TextTable> table;
  EXPECT_TRUE(tables.Check("en").ok());
  // The optional second argument receives the parsed table, so a caller need not read the file
  // again.
  EXPECT_TRUE(tables.Check("it", &table).ok());
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(*table->Find("txtGive"), "A %name%?");
  // A language without a file gives a report that names the expected path.
  const TextTableReport absent = tables.Check("ru");
  EXPECT_FALSE(absent.ok());
  EXPECT_EQ(absent.unreadable, "no table at " + (folder / "texts-ru.xml").string());

  std::filesystem::remove(folder / "keys.txt");
  // A new folder object is needed to see the removal. texts-it.xml is still there, so the failure
  // comes from the key list alone.
  EXPECT_NE(TextTableFolder(folder).Check("it").unreadable.find("no key list"), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sprigel
