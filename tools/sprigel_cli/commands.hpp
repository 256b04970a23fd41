#pragma once

// Each subcommand registers itself on the application; its handler runs after
// parsing when the subcommand was chosen.

#include "port/save_envelope.hpp"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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
void RegisterDecode(CLI::App& app, Registry& registry);
void RegisterEncode(CLI::App& app, Registry& registry);
void RegisterTexts(CLI::App& app, Registry& registry);
// Built with the engine only.
void RegisterSimulate(CLI::App& app, Registry& registry);
void RegisterSoak(CLI::App& app, Registry& registry);
// Built with the looks only.
void RegisterArtSheet(CLI::App& app, Registry& registry);

// The game's assets: the installed data folder beside this program, or the source tree's for a
// program still in its build folder.
std::filesystem::path GameAssetsDir();

// The --cipher-settings option of the save-file commands, and the envelope it gives: the built-in
// values for an empty path, nothing (with the reason in `error`) for a file that cannot be used.
void AddCipherOption(CLI::App& sub, std::string& path);
std::optional<SaveEnvelope> LoadEnvelope(const std::string& cipherSettingsPath, std::string& error);

}  // namespace sprigel::cli
