#pragma once

// The localised texts of the current language, looked up by key. One
// process-wide table, replaced as a whole by each init(); main thread only.

#include "lib/text_table.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sprigel {

class Textos {
 public:
  // Values for the %name% placeholders of a text.
  using Params = std::map<std::string, std::string, std::less<>>;
  // Reads a resource such as "Texts/texts-en"; nothing when it is missing.
  using ResourceReader = std::function<std::optional<std::string>(std::string_view path)>;

  // Loads the table of `lang` from the resource `xmlPath` (callers pass
  // "Texts/texts-" + lang). On failure no table is left and every lookup
  // returns its key.
  static void init(std::string_view lang, std::string_view xmlPath);
  // Loads the table from the XML text itself.
  static void initFromText(std::string_view lang, std::string_view xml);
  // Loads the table from a file on disk.
  static void initFromFile(std::string_view lang, const std::filesystem::path& file);

  // The text of `key`, or the key itself when it is absent or no table is loaded.
  static std::string getText(std::string_view key);
  // As above, with every "%name%" replaced by params[name].
  static std::string getText(std::string_view key, const Params& params);

  static int CountWords();
  // hh:mm:ss of the span's hour, minute and second components (the day is dropped).
  static std::string GetFormattedTime(double currentSeconds);

  // Language of the table loaded last (empty before the first load).
  static const std::string& Lang();
  static bool IsLoaded();
  // The table in force, or nullptr.
  static const TextTable* Table();

  // Where init() reads resources. The default reader resolves a resource path
  // under the resource root (see SetResourceRoot).
  static void SetResourceReader(ResourceReader reader);
  // Resources are read from `root`: "Texts/texts-en" is looked for as
  // root/Texts/texts-en, root/texts/texts-en and each of those with ".xml".
  // Paths that are absolute or climb out of the root are refused.
  static void SetResourceRoot(std::filesystem::path root);
  // Drops the table and restores the default reader and root.
  static void Reset();
};

// The default resource lookup under `root` (exposed for tests and tools).
std::optional<std::string> ReadTextResource(const std::filesystem::path& root, std::string_view path);

}  // namespace sprigel
