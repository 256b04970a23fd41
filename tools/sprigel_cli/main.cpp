#include "sprigel_cli/commands.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
  CLI::App app{"sprigel-cli: tools for the save files and lives of sprigel"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "sprigel-cli 0.1.0");

  sprigel::cli::Registry registry;
  sprigel::cli::RegisterNewLife(app, registry);
  sprigel::cli::RegisterGameData(app, registry);

  CLI11_PARSE(app, argc, argv);
  for (auto& [sub, handler] : registry.commands) {
    if (sub->parsed()) return handler();
  }
  return 1;
}
