#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine {

// One drawing placed on a sprite's canvas, offset in the drawing's own pixels.
struct SpriteLayer {
  std::string drawing;
  double offsetX = 0;
  double offsetY = 0;
};

// How one sprite is made: its drawings drawn in order onto the canvas of the first.
struct SpriteRecipe {
  std::string name;
  std::vector<SpriteLayer> layers;
  std::optional<std::pair<float, float>> pivot;  // overrides the first drawing's pivot
};

// The game's art as data: SVG drawings by name and the sprites made of them. Every drawing is a
// sprite of its own name; the composites manifest adds sprites made of layered drawings.
class ArtSet {
 public:
  // Reads every *.svg of `folder` (sprite name = file stem) and its composites.json, if present.
  // A manifest that cannot be read is logged and its composites left out.
  static ArtSet LoadFolder(const std::filesystem::path& folder);

  void AddDrawing(std::string name, std::string source);
  // Adds the composites of a manifest:
  //   {"composites": [{"name": "cara_{face}_{mood}", "vars": {"face": ["1","2"], "mood": {"happy": "h"}},
  //                    "layers": ["forma_{face}", {"drawing": "gesto_{mood}", "offset": [0, 4]}],
  //                    "pivot": [0.5, 0.1]}]}
  // A list variable puts the same text in the name and the layers; an object maps the text of the
  // name (key) to the text of the layers (value). Returns false and says why on a malformed manifest.
  bool AddComposites(const nlohmann::json& manifest, std::string* error = nullptr);
  bool AddCompositesText(const std::string& text, std::string* error = nullptr);
  // A manifest may also group the sprites onto pages of their own, so that a screen which draws only
  // a few of them makes textures of those alone:
  //   {"pageGroups": [["menu_*", "hud_save"], ["hud_*"], ["*_primavera*"]]}
  // Each group is a list of name patterns ('*' any text, as fnmatch); a sprite goes to the first
  // group with a matching pattern, the rest share the pages after them.
  const std::vector<std::vector<std::string>>& pageGroups() const { return pageGroups_; }
  // The group's index, or pageGroups().size() for a sprite in none.
  std::size_t PageGroupOf(const std::string& name) const;

  const std::map<std::string, std::string>& drawings() const { return drawings_; }
  // Every sprite in name order.
  std::vector<SpriteRecipe> Recipes() const;
  std::size_t size() const { return drawings_.size() + composites_.size(); }

  // Hash of every drawing's name and content, the composites and the pixel scale: the cache key.
  std::uint64_t ContentHash(double scale) const;

 private:
  std::map<std::string, std::string> drawings_;
  std::map<std::string, SpriteRecipe> composites_;
  std::vector<std::vector<std::string>> pageGroups_;
};

}  // namespace sprigel::engine
