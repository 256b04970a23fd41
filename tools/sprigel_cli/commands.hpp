#pragma once

// Each subcommand registers itself on the application; its handler runs after
// parsing when the subcommand was chosen.

#include <CLI/CLI.hpp>

#include <functional>
#include <vector>

namespace sprigel::cli {

// Handlers of the chosen subcommands; each returns the process exit code.
using Handler = std::function<int()>;

struct Registry {
  std::vector<std::pair<CLI::App*, Handler>> commands;
  void Add(CLI::App* sub, Handler handler) { commands.emplace_back(sub, std::move(handler)); }
};

void RegisterNewLife(CLI::App& app, Registry& registry);
void RegisterGameData(CLI::App& app, Registry& registry);

}  // namespace sprigel::cli
