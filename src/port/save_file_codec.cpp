/*
 * Converts between save files and plain JSON files, reporting failures in the outcome's error
 * text. Decoding reads the file, lets the envelope unpack it and accepts the result only if it
 * parses as a JSON object. Encoding makes the same object check before packing, then hands the
 * bytes to the atomic writer. On a successful encode the outcome's json stays empty, so success is
 * told by the empty error.
 */
#include "port/save_file_codec.hpp"

#include "data/json_fields.hpp"
#include "port/atomic_file.hpp"
#include "port/file_reading.hpp"

#include <system_error>

namespace sprigel {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // The error_code overloads keep a file system failure from throwing; it ends up in the error
  // text instead.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "cannot read " + file.string() + ": " +
            (std::filesystem::exists(file, ec) ? "not a regular file" : "no such file");
    return std::nullopt;
  }
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) error = "cannot read " + file.string();
  return text;
}

bool IsRecord(const std::string& text) {
  const std::optional<Json> parsed = ParseJson(text);
  return parsed && parsed->is_object();
}

}  // namespace

SaveFileOutcome DecodeSaveFile(const std::filesystem::path& file, const SaveEnvelope& envelope) {
  SaveFileOutcome outcome;
  const std::optional<std::string> text = ReadFile(file, outcome.error);
  if (!text) return outcome;
  // DecryptString hands back the raw data when no reading works, so the object check below is what
  // detects wrong cipher values or damage.
  std::string json = envelope.DecryptString(*text);
  if (!IsRecord(json)) {
    outcome.error = file.string() + " does not hold a readable save (wrong cipher values, or damaged)";
    return outcome;
  }
  outcome.json = std::move(json);
  return outcome;
}

SaveFileOutcome EncodeSaveFile(const std::filesystem::path& jsonFile, const std::filesystem::path& out,
                               const SaveEnvelope& envelope, EnvelopeFlags flags) {
  SaveFileOutcome outcome;
  const std::optional<std::string> text = ReadFile(jsonFile, outcome.error);
  if (!text) return outcome;
  if (!IsRecord(*text)) {
    outcome.error = jsonFile.string() + " does not hold a JSON object";
    return outcome;
  }
  // The text as it stands, without the blank lines an editor leaves around it.
  const std::size_t first = text->find_first_not_of(" \t\r\n");
  const std::size_t last = text->find_last_not_of(" \t\r\n");
  const std::string json = text->substr(first, last - first + 1);
  try {
    const std::string encoded = envelope.EncryptString(json, flags);
    const FileWriteError written = WriteFileAtomically(out, Bytes(encoded.begin(), encoded.end()));
    if (!written.ok()) outcome.error = written.message;
  } catch (const std::exception& e) {
    outcome.error = std::string("cannot encode: ") + e.what();
  }
  return outcome;
}

}  // namespace sprigel
