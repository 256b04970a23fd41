/*
 * Keeps one process-wide text table and the settings for finding its XML in a single static state.
 * Each loader obtains the XML in its own way and passes it to Install, which swaps the table and
 * clears what belonged to the old one. Lookups then read that state and fall back to the key
 * itself. Nothing here locks, so loads and lookups must not overlap.
 */
#include "lib/textos.hpp"

#include <spdlog/spdlog.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

namespace sprigel {

namespace {

struct TextosState {
  std::unique_ptr<TextTable> table;
  std::string lang;
  // Keys already warned about; cleared on each load so that a new table reports its own gaps.
  std::set<std::string, std::less<>> reportedMissing;
  std::filesystem::path root;
  // When empty, init() falls back to ReadTextResource under root.
  Textos::ResourceReader reader;
};

TextosState& State() {
  static TextosState state;
  return state;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload makes a missing or unreachable path a plain false instead of an
  // exception.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // For an empty file this sets the fail bit on content, not on in, so the result is an empty
  // string rather than nullopt.
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

// A resource path names something inside the resource root: relative, no
// empty, "." or ".." segment and no backslash or NUL.
bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The <= gives a trailing slash one more pass: "a/" yields "a" and then an empty segment, which
  // is refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// The old table is dropped first and the language is set even without XML, so a failed load leaves
// Lang() naming the requested language while IsLoaded() is false.
void Install(std::string_view lang, const std::optional<std::string>& xml) {
  TextosState& state = State();
  state.table.reset();
  state.reportedMissing.clear();
  state.lang = std::string(lang);
  if (!xml) return;
  std::optional<TextTable> table = TextTable::Parse(*xml);
  if (table) state.table = std::make_unique<TextTable>(std::move(*table));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Steps over the inserted value; otherwise a value containing its own placeholder would be
    // replaced forever.
    pos += to.size();
  }
}

}  // namespace

std::optional<std::string> ReadTextResource(const std::filesystem::path& root, std::string_view path) {
  if (!IsSafeResourcePath(path)) {
    spdlog::error("[Textos] - Refused resource path: {}", path);
    return std::nullopt;
  }
  std::string lowered(path);
  const std::size_t slash = lowered.find('/');
  // Lowers only the first segment: "Texts/Texts-EN" becomes "texts/Texts-EN". Without a slash,
  // find gives npos and the whole name is lowered.
  for (std::size_t i = 0; i < slash && i < lowered.size(); ++i) {
    lowered[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[i])));
  }
  // The path as given is tried first, bare and then with ".xml", before the lowered one; the first
  // file that can be read wins.
  for (const std::string& candidate : {std::string(path), lowered}) {
    for (const char* suffix : {"", ".xml"}) {
      if (auto content = ReadWholeFile(root / (candidate + suffix))) return content;
    }
  }
  return std::nullopt;
}

void Textos::init(std::string_view lang, std::string_view xmlPath) {
  // Dropped before reading, so a reader that throws or looks up texts does not meet the previous
  // language's table.
  State().table.reset();
  spdlog::info("[Textos] - Loading from : {}", xmlPath);
  const TextosState& state = State();
  std::optional<std::string> xml =
      state.reader ? state.reader(xmlPath) : ReadTextResource(state.root, xmlPath);
  if (!xml) spdlog::error("[Textos] - Could not read {}", xmlPath);
  Install(lang, xml);
}

void Textos::initFromText(std::string_view lang, std::string_view xml) {
  Install(lang, std::string(xml));
}

void Textos::initFromFile(std::string_view lang, const std::filesystem::path& file) {
  State().table.reset();
  spdlog::info("[Textos] - Loading from : {}", file.string());
  std::optional<std::string> xml = ReadWholeFile(file);
  if (!xml) spdlog::error("[Textos] - Could not read {}", file.string());
  Install(lang, xml);
}

// Returns a copy, so the result stays valid when the table is replaced.
std::string Textos::getText(std::string_view key) {
  TextosState& state = State();
  if (state.table) {
    if (const std::string* text = state.table->Find(key)) return *text;
  }
  // A missing key is shown as it is; say so once per key and table.
  if (state.table && !state.reportedMissing.contains(key)) {
    state.reportedMissing.emplace(key);
    spdlog::warn("[Textos] - Missing key {} ({})", key, state.lang);
  }
  return std::string(key);
}

std::string Textos::getText(std::string_view key, const Params& params) {
  const TextosState& state = State();
  // The plain overload handles this case, including the warning; the parameters are not applied to
  // a returned key.
  if (!state.table || !state.table->Contains(key)) return getText(key);
  std::string text = *state.table->Find(key);
  // Names are applied in sorted order to the text built so far: with a = "%b%" and b = "x", "%a%"
  // ends as "x".
  for (const auto& [name, value] : params) {
    ReplaceAll(text, "%" + name + "%", value);
  }
  return text;
}

int Textos::CountWords() {
  const TextosState& state = State();
  return state.table ? state.table->CountWords() : 0;
}

const std::string& Textos::Lang() {
  return State().lang;
}
bool Textos::IsLoaded() {
  return State().table != nullptr;
}
// The pointer is valid only until the next load or Reset().
const TextTable* Textos::Table() {
  return State().table.get();
}

void Textos::SetResourceReader(ResourceReader reader) {
  State().reader = std::move(reader);
}
void Textos::SetResourceRoot(std::filesystem::path root) {
  State().root = std::move(root);
  // Without this, an installed reader would still take precedence and the new root would have no
  // effect.
  State().reader = nullptr;
}

void Textos::Reset() {
  TextosState& state = State();
  state.table.reset();
  state.lang.clear();
  state.reportedMissing.clear();
  state.root.clear();
  state.reader = nullptr;
}

}  // namespace sprigel
