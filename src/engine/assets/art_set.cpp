/*
 * Gathers SVG drawings and the composites layered from them, and turns both into one sorted list
 * of sprite recipes. LoadFolder reads a folder's drawings and then its optional manifest, whose
 * templates AddComposites expands into concrete recipes. Recipes and ContentHash read the same
 * stored maps, so what changes the recipes also changes the hash. Page groups are name patterns
 * that PageGroupOf matches in order.
 */
#include "art_set.hpp"

#include "engine/assets/content_hash.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fnmatch.h>
#include <fstream>
#include <sstream>

namespace sprigel::engine {

namespace {

// Goes into every content hash, so raising it changes the hash of unchanged art.
constexpr std::uint32_t kArtFormatVersion = 1;

// Binary mode keeps the bytes as stored, so the hash follows the file's exact content. An empty
// optional means the file could not be opened, which differs from an empty file.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// One template variable: pairs of (text in the name, text in the layers).
using Variable = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;

// Replaces each {variable} with its picked value, using the name text or the layer text as
// `forName` says. The search resumes after the inserted value, so a value containing its own key
// does not loop forever. Variables are applied in order, so a value may contain the key of a later
// one.
std::string Substitute(std::string text, const std::vector<Variable>& vars,
                       const std::vector<std::size_t>& pick, bool forName) {
  for (std::size_t v = 0; v < vars.size(); ++v) {
    const std::string key = "{" + vars[v].first + "}";
    const auto& choice = vars[v].second[pick[v]];
    const std::string& value = forName ? choice.first : choice.second;
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
      text.replace(at, key.size(), value);
    }
  }
  return text;
}

}  // namespace

// Problems are logged, not thrown: an unreadable folder gives a set without drawings, an
// unreadable drawing is skipped, and a bad manifest leaves the plain drawings in place. Only
// regular files ending in lower-case .svg count, each named by its file stem.
ArtSet ArtSet::LoadFolder(const std::filesystem::path& folder) {
  ArtSet art;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  if (ec) spdlog::warn("[ArtSet] Cannot read the art folder {}: {}", folder.string(), ec.message());
  // Directory order is unspecified; sorting makes drawings and warnings come in the same order on
  // each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    if (auto source = ReadFile(file)) {
      art.AddDrawing(file.stem().string(), std::move(*source));
    } else {
      spdlog::warn("[ArtSet] Cannot read drawing {}", file.string());
    }
  }
  const auto manifest = folder / "composites.json";
  if (std::filesystem::exists(manifest, ec)) {
    std::string error;
    auto text = ReadFile(manifest);
    if (!text || !art.AddCompositesText(*text, &error)) {
      spdlog::error("[ArtSet] Composites manifest {} left out: {}", manifest.string(),
                    text ? error : std::string("unreadable"));
    }
  }
  return art;
}

// A second drawing of the same name replaces the first.
void ArtSet::AddDrawing(std::string name, std::string source) {
  drawings_[std::move(name)] = std::move(source);
}

bool ArtSet::AddCompositesText(const std::string& text, std::string* error) {
  // Exceptions are turned off, so bad text comes back as a discarded value instead of a throw.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    if (error) *error = "not valid JSON";
    return false;
  }
  return AddComposites(json, error);
}

// Checks and expands the whole manifest into local containers and stores them only at the end, so
// a failure leaves the set as it was. `error` may be null and is written only on failure.
bool ArtSet::AddComposites(const nlohmann::json& manifest, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!manifest.is_object() || !manifest.contains("composites") || !manifest["composites"].is_array()) {
    return fail("expected an object with a \"composites\" list");
  }
  std::vector<std::vector<std::string>> groups;
  if (manifest.contains("pageGroups")) {
    const auto& list = manifest["pageGroups"];
    if (!list.is_array()) return fail("pageGroups must be a list of lists of name patterns");
    for (const auto& group : list) {
      if (!group.is_array() || group.empty())
        return fail("a page group is a non-empty list of name patterns");
      auto& patterns = groups.emplace_back();
      for (const auto& pattern : group) {
        if (!pattern.is_string()) return fail("a page group's patterns must be texts");
        patterns.push_back(pattern.get<std::string>());
      }
    }
  }
  std::map<std::string, SpriteRecipe> added;
  for (const auto& entry : manifest["composites"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("layers") || !entry["layers"].is_array() || entry["layers"].empty()) {
      return fail("a composite needs a name and a non-empty list of layers");
    }
    const std::string name = entry["name"];
    std::vector<Variable> vars;
    if (entry.contains("vars")) {
      if (!entry["vars"].is_object()) return fail(name + ": vars must be an object");
      for (const auto& [varName, values] : entry["vars"].items()) {
        Variable var{varName, {}};
        // A list uses the same text in the name and the layers. An object separates them: {"red":
        // "hat_01"} puts red in the sprite's name and hat_01 in its layers.
        if (values.is_array()) {
          for (const auto& v : values) {
            if (!v.is_string()) return fail(name + ": variable values must be texts");
            var.second.emplace_back(v.get<std::string>(), v.get<std::string>());
          }
        } else if (values.is_object()) {
          for (const auto& [key, v] : values.items()) {
            if (!v.is_string()) return fail(name + ": variable values must be texts");
            var.second.emplace_back(key, v.get<std::string>());
          }
        } else {
          return fail(name + ": variable " + varName + " must be a list or an object");
        }
        // The loop over combinations starts at the first value of each variable, so none may be
        // empty.
        if (var.second.empty()) return fail(name + ": variable " + varName + " has no values");
        vars.push_back(std::move(var));
      }
    }
    std::optional<std::pair<float, float>> pivot;
    if (entry.contains("pivot")) {
      const auto& p = entry["pivot"];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        return fail(name + ": pivot must be [x, y]");
      }
      pivot = std::pair{p[0].get<float>(), p[1].get<float>()};
    }
    std::vector<SpriteLayer> layerTemplates;
    for (const auto& layer : entry["layers"]) {
      if (layer.is_string()) {
        layerTemplates.push_back({layer.get<std::string>(), 0, 0});
      } else if (layer.is_object() && layer.contains("drawing") && layer["drawing"].is_string()) {
        SpriteLayer l{layer["drawing"].get<std::string>(), 0, 0};
        if (layer.contains("offset")) {
          const auto& o = layer["offset"];
          if (!o.is_array() || o.size() != 2 || !o[0].is_number() || !o[1].is_number()) {
            return fail(name + ": offset must be [x, y]");
          }
          l.offsetX = o[0].get<double>();
          l.offsetY = o[1].get<double>();
        }
        layerTemplates.push_back(std::move(l));
      } else {
        return fail(name + ": a layer is a drawing name or {\"drawing\": name, \"offset\": [x, y]}");
      }
    }
    // Every combination of the variables' values.
    std::vector<std::size_t> pick(vars.size(), 0);
    // Counts through the combinations like an odometer with the first variable turning fastest.
    // Variables with 2 and 3 values give 6 recipes; without variables the body runs once and
    // yields the plain name.
    while (true) {
      SpriteRecipe recipe{Substitute(name, vars, pick, true), {}, pivot};
      for (const auto& layer : layerTemplates) {
        recipe.layers.push_back({Substitute(layer.drawing, vars, pick, false), layer.offsetX, layer.offsetY});
      }
      // The name is read as the key before the move assignment empties the recipe. If two
      // combinations give the same name, the later one wins.
      added[recipe.name] = std::move(recipe);
      std::size_t v = 0;
      for (; v < vars.size(); ++v) {
        // A digit that still has values ends the carry; otherwise it returns to 0 and the next one
        // advances. When the carry runs off the end, every combination has been made.
        if (++pick[v] < vars[v].second.size()) break;
        pick[v] = 0;
      }
      if (v == vars.size()) break;
    }
  }
  // Composites from an earlier manifest stay unless this one has the same name. Page groups are
  // replaced as a whole, and only if this manifest lists some.
  for (auto& [name, recipe] : added) composites_[name] = std::move(recipe);
  if (!groups.empty()) pageGroups_ = std::move(groups);
  return true;
}

// The first group with a matching shell pattern wins, so the order of groups matters. Names that
// match none share the index after the last group: 2 when there are two groups.
std::size_t ArtSet::PageGroupOf(const std::string& name) const {
  for (std::size_t g = 0; g < pageGroups_.size(); ++g) {
    for (const auto& pattern : pageGroups_[g]) {
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return g;
    }
  }
  return pageGroups_.size();
}

// A plain drawing becomes a recipe with one layer at no offset and no pivot. A composite of the
// same name takes its place, though the drawing can still be used as a layer.
std::vector<SpriteRecipe> ArtSet::Recipes() const {
  std::vector<SpriteRecipe> recipes;
  recipes.reserve(size());
  for (const auto& [name, source] : drawings_) {
    if (composites_.count(name) == 0) recipes.push_back({name, {{name, 0, 0}}, std::nullopt});
  }
  for (const auto& [name, recipe] : composites_) recipes.push_back(recipe);
  std::sort(recipes.begin(), recipes.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return recipes;
}

// Covers the format version, the scale, the drawings with their sources, the composites and the
// page groups. Anything new that affects the built art must be added here, or a changed set would
// keep its old hash.
std::uint64_t ArtSet::ContentHash(double scale) const {
  // Qualified because the plain name means this method inside the class.
  engine::ContentHash hash;
  hash.AddValue(kArtFormatVersion).AddValue(scale);
  for (const auto& [name, source] : drawings_) hash.Add(name).Add(source);
  for (const auto& [name, recipe] : composites_) {
    hash.Add(name);
    for (const auto& layer : recipe.layers)
      hash.Add(layer.drawing).AddValue(layer.offsetX).AddValue(layer.offsetY);
    if (recipe.pivot) hash.AddValue(recipe.pivot->first).AddValue(recipe.pivot->second);
    // Marks the end of a composite's variable number of layers and optional pivot.
    hash.Add("|");
  }
  for (const auto& group : pageGroups_) {
    for (const auto& pattern : group) hash.Add(pattern);
    // Keeps the grouping in the hash: the groups [a, b], [c] feed a different sequence from [a],
    // [b, c].
    hash.Add("|");
  }
  return hash.value();
}

}  // namespace sprigel::engine
