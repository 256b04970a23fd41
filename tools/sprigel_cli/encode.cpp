/*
 * Holds the cipher option and envelope loading that the save-file commands share, and adds the
 * command that writes a save file from JSON. The option only stores a path; the handler turns it
 * into an envelope after parsing, then passes that with the two flags to the codec.
 */
#include "sprigel_cli/commands.hpp"

#include "port/save_cipher_settings.hpp"
#include "port/save_file_codec.hpp"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace sprigel::cli {

// CLI11 keeps a reference to `path` and writes to it during parsing, so the caller's string must
// live until then. Without the option it stays empty, which LoadEnvelope takes as the built-in
// values.
void AddCipherOption(CLI::App& sub, std::string& path) {
  sub.add_option("--cipher-settings", path,
                 "the save cipher's settings file (default: the game's built-in values)");
}

std::optional<SaveEnvelope> LoadEnvelope(const std::string& cipherSettingsPath, std::string& error) {
  if (cipherSettingsPath.empty()) return SaveEnvelope{};
  std::error_code ec;
  // With `ec` the check does not throw: a missing path or a directory gives false and ends in the
  // error below.
  if (!std::filesystem::is_regular_file(cipherSettingsPath, ec)) {
    error = "cannot read the cipher settings " + cipherSettingsPath;
    return std::nullopt;
  }
  std::string problem;
  SaveCipherSettings settings = LoadSaveCipherSettings(cipherSettingsPath, &problem);
  // The settings are returned either way; a non-empty `problem` is what marks them as unusable.
  if (!problem.empty()) {
    error = "the cipher settings " + cipherSettingsPath + " cannot be used: " + problem;
    return std::nullopt;
  }
  return SaveEnvelope(std::move(settings));
}

void RegisterEncode(CLI::App& app, Registry& registry) {
  CLI::App* sub =
      app.add_subcommand("encode", "Write a save file from a JSON record, with the full envelope");
  auto input = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto cipher = std::make_shared<std::string>();
  auto noEncrypt = std::make_shared<bool>(false);
  auto noCompress = std::make_shared<bool>(false);
  sub->add_option("FILE.json", *input, "the record's JSON")->required();
  sub->add_option("OUT", *output, "the save file to write (replaced atomically)")->required();
  AddCipherOption(*sub, *cipher);
  sub->add_flag("--no-encrypt", *noEncrypt,
                "leave the text unencrypted (a weaker reading; the game reads it)");
  sub->add_flag("--no-compress", *noCompress, "leave the text uncompressed");
  registry.Add(sub, [input, output, cipher, noEncrypt, noCompress] {
    std::string error;
    const std::optional<SaveEnvelope> envelope = LoadEnvelope(*cipher, error);
    if (!envelope) {
      std::cerr << "sprigel-cli encode: " << error << "\n";
      return 1;
    }
    // The options switch a layer off while the flags switch it on, hence the negation:
    // --no-encrypt alone gives {false, true}.
    const EnvelopeFlags flags{!*noEncrypt, !*noCompress};
    const SaveFileOutcome outcome = EncodeSaveFile(*input, *output, *envelope, flags);
    if (!outcome.ok()) {
      std::cerr << "sprigel-cli encode: " << outcome.error << "\n";
      return 1;
    }
    return 0;
  });
}

}  // namespace sprigel::cli
