// sprigel-cli art-sheet: draws every sprite of the game, labelled, with the turnips, pets and ghosts as
// the game poses them and the landscape's four seasons, into one PNG to review the art by.

#include "presentation/art_sheet.hpp"

#include "sprigel_cli/commands.hpp"

#include <iostream>
#include <memory>
#include <string>

namespace sprigel::cli {

void RegisterArtSheet(CLI::App& app, Registry& registry) {
  CLI::App* sub =
      app.add_subcommand("art-sheet", "Draw every sprite, character look and season into one PNG");
  struct Options {
    std::string out;
    float scale = 1;
    std::string assets = SPRIGEL_CLI_ASSETS_DIR;
  };
  auto o = std::make_shared<Options>();
  sub->add_option("--out", o->out, "The PNG to write")->required();
  sub->add_option("--scale", o->scale, "Pixels per unit over the game's at full HD (1: 1920 wide)")
      ->check(CLI::Range(0.1f, 4.0f));
  sub->add_option("--assets", o->assets, "The game's assets folder")->check(CLI::ExistingDirectory);
  registry.Add(sub, [o] {
    presentation::ArtSheetOptions options;
    options.artFolder = std::filesystem::path(o->assets) / "art";
    options.sceneryFile = std::filesystem::path(o->assets) / "scenery" / "scenery.json";
    options.scale = o->scale;
    const presentation::ArtSheet sheet = presentation::ArtSheet::Draw(options);
    if (!sheet.image.SavePng(o->out)) {
      std::cerr << "art-sheet: cannot write " << o->out << '\n';
      return 1;
    }
    std::cout << "art-sheet: " << sheet.sprites << " drawings and " << sheet.characters << " characters in "
              << o->out << " (" << sheet.image.width() << " x " << sheet.image.height() << ")\n";
    for (const std::string& name : sheet.placeholders) std::cout << "missing drawing: " << name << '\n';
    return sheet.placeholders.empty() ? 0 : 2;
  });
}

}  // namespace sprigel::cli
