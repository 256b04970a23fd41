#include "sprigel_cli/commands.hpp"

#include <iostream>

namespace sprigel::cli {

void RegisterGameData(CLI::App& app, Registry& registry) {
  CLI::App* sub = app.add_subcommand("game-data", "(being built)");
  registry.Add(sub, [] {
    std::cerr << "game-data: not available yet\n";
    return 2;
  });
}

}  // namespace sprigel::cli
