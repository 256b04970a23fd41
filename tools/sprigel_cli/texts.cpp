/*
 * Checks one language's table of texts and turns the findings into an exit code. The folder check
 * builds a report and may hand back the loaded table; with the engine built in, characters that no
 * font draws are added to that same report. The report is then printed, and its verdict decides
 * between 0 and 1.
 */
#include "sprigel_cli/commands.hpp"

#include "lib/text_languages.hpp"
#include "lib/text_table_check.hpp"

#ifdef SPRIGEL_CLI_ENGINE
#include "engine/assets/font_set.hpp"
#include "engine/assets/text_shaper.hpp"
#endif

#include <iostream>
#include <memory>
#include <string>

namespace sprigel::cli {

namespace {

#ifdef SPRIGEL_CLI_ENGINE
// The size the glyph check opens the fonts at; coverage does not depend on it.
constexpr int kGlyphCheckPointSize = 24;
#endif

struct TextsOptions {
  std::string lang;
  std::string folder = SPRIGEL_CLI_TEXTS_DIR;
  bool check = false;  // the one action so far; required so that later ones can sit beside it
};

int CheckTexts(const TextsOptions& options) {
  const TextTableFolder folder(options.folder);
  std::optional<TextTable> table;
  // `table` can stay empty, so the glyph check and the final count both test it first.
  TextTableReport report = folder.Check(options.lang, &table);
#ifdef SPRIGEL_CLI_ENGINE
  if (table) {
    const std::unique_ptr<engine::FontSet> fonts = engine::FontSet::Create(kGlyphCheckPointSize);
    if (!fonts) {
      std::cerr << "sprigel-cli texts: no font found through fontconfig; glyphs not checked\n";
      return 1;
    }
    const engine::TextShaper shaper(*fonts);
    for (const auto& entry : table->Entries()) {
      // A finding pairs the entry's key with one character, so an entry lacking two glyphs adds
      // two findings.
      for (char32_t c : shaper.MissingGlyphs(entry.text)) report.uncoveredGlyphs.push_back({entry.key, c});
    }
  }
#else
  std::cerr << "sprigel-cli texts: built without the engine; glyphs not checked\n";
#endif
  for (const std::string& line : report.Describe()) std::cout << line << "\n";
  // The verdict is read after the glyph findings are in, so a missing glyph can fail the command
  // as well.
  if (!report.ok()) return 1;
  std::cout << options.lang << ": " << (table ? table->Size() : 0) << " texts, no problems\n";
  return 0;
}

}  // namespace

void RegisterTexts(CLI::App& app, Registry& registry) {
  CLI::App* sub =
      app.add_subcommand("texts", "Check a table of the game's texts against keys.txt and English");
  auto options = std::make_shared<TextsOptions>();
  // The accepted codes come from the shared language list, so a language added there is accepted
  // here without a change.
  std::vector<std::string> codes(kTextLanguages.begin(), kTextLanguages.end());
  sub->add_option("--lang", options->lang, "the language code of the table")
      ->required()
      ->check(CLI::IsMember(codes));
  // Being required, the flag is enforced by the parser, and CheckTexts never reads it.
  sub->add_flag("--check", options->check,
                "print missing or empty keys, unlisted or repeated keys, placeholder and line-break "
                "mismatches and glyphs no font draws; exit 1 when there is any")
      ->required();
  sub->add_option("--texts-dir", options->folder, "the folder of keys.txt and the texts-*.xml tables")
      ->capture_default_str()
      ->check(CLI::ExistingDirectory);
  registry.Add(sub, [options] { return CheckTexts(*options); });
}

}  // namespace sprigel::cli
