#include "sprigel_cli/commands.hpp"

#include <iostream>

namespace sprigel::cli {

void RegisterNewLife(CLI::App& app, Registry& registry) {
  CLI::App* sub = app.add_subcommand("new-life", "(being built)");
  registry.Add(sub, [] {
    std::cerr << "new-life: not available yet\n";
    return 2;
  });
}

}  // namespace sprigel::cli
