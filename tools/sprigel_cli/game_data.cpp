// sprigel-cli game-data: prints the record of a new game (the form "data.dta" holds, before encoding).

#include "data/game_data.hpp"

#include "sprigel_cli/commands.hpp"

#include "data/json_fields.hpp"

#include <iostream>
#include <memory>

namespace sprigel::cli {

void RegisterGameData(CLI::App& app, Registry& registry) {
  CLI::App* sub = app.add_subcommand(
      "game-data", "Print a new game record as JSON: default settings, no hats, the built-in missions");
  auto pretty = std::make_shared<bool>(false);
  sub->add_flag("--pretty", *pretty, "Indent the JSON");
  registry.Add(sub, [pretty] {
    JsonStyle::pretty = *pretty;
    std::cout << GameData().ToJsonString() << '\n';
    return 0;
  });
}

}  // namespace sprigel::cli
