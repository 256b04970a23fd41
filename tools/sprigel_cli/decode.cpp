/*
 * Adds the command that turns a save file back into JSON text. Its handler first gets the envelope
 * from the cipher option, then decodes the file with it; either step failing puts its reason on
 * standard error and ends with code 1, before anything is printed on standard output.
 */
#include "sprigel_cli/commands.hpp"

#include "data/json_fields.hpp"
#include "port/save_file_codec.hpp"

#include <iostream>
#include <memory>
#include <string>

namespace sprigel::cli {

void RegisterDecode(CLI::App& app, Registry& registry) {
  CLI::App* sub = app.add_subcommand("decode", "Print the JSON inside a save file (data.dta or life.dta)");
  // Shared, because CLI11 fills these values during parsing, after this function has returned; the
  // handler's copies keep them alive until it runs.
  auto file = std::make_shared<std::string>();
  auto cipher = std::make_shared<std::string>();
  auto pretty = std::make_shared<bool>(false);
  sub->add_option("FILE", *file, "the save file")->required();
  AddCipherOption(*sub, *cipher);
  sub->add_flag("--pretty", *pretty, "indent the JSON");
  registry.Add(sub, [file, cipher, pretty] {
    std::string error;
    const std::optional<SaveEnvelope> envelope = LoadEnvelope(*cipher, error);
    if (!envelope) {
      std::cerr << "sprigel-cli decode: " << error << "\n";
      return 1;
    }
    const SaveFileOutcome outcome = DecodeSaveFile(*file, *envelope);
    if (!outcome.ok()) {
      std::cerr << "sprigel-cli decode: " << outcome.error << "\n";
      return 1;
    }
    if (*pretty) {
      std::cout << ParseJson(*outcome.json)->dump(2) << "\n";
    } else {
      std::cout << *outcome.json << "\n";
    }
    return 0;
  });
}

}  // namespace sprigel::cli
