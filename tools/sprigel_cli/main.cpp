/*
 * Runs one subcommand per call. Each Register function adds its options to the shared app and its
 * handler to the registry, parsing fills in the option values, and the handler of the parsed
 * subcommand then gives the exit code.
 */
#include "sprigel_cli/commands.hpp"

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>

int main(int argc, char** argv) {
  // Standard output carries the commands' results; the game code's log goes to standard error.
  spdlog::set_default_logger(spdlog::stderr_color_mt("sprigel-cli"));
  spdlog::set_level(spdlog::level::err);

  CLI::App app{"sprigel-cli: tools for the save files and lives of sprigel"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "sprigel-cli 0.1.0");

  sprigel::cli::Registry registry;
  sprigel::cli::RegisterNewLife(app, registry);
  sprigel::cli::RegisterGameData(app, registry);
  sprigel::cli::RegisterDecode(app, registry);
  sprigel::cli::RegisterEncode(app, registry);
  sprigel::cli::RegisterTexts(app, registry);
#ifdef SPRIGEL_CLI_SIMULATE
  sprigel::cli::RegisterSimulate(app, registry);
  sprigel::cli::RegisterSoak(app, registry);
#endif
#ifdef SPRIGEL_CLI_ART_SHEET
  sprigel::cli::RegisterArtSheet(app, registry);
#endif

  // This macro returns from main itself on a parse error, and for --help and --version, so no
  // handler runs then.
  CLI11_PARSE(app, argc, argv);
  for (auto& [sub, handler] : registry.commands) {
    if (sub->parsed()) return handler();
  }
  return 1;
}
