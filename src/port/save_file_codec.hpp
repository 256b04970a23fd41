#pragma once

// Save files read and written outside the game (the command-line tool): the JSON inside a file of
// any of the envelope's readings, and a file made from JSON with the full envelope.

#include "port/save_envelope.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace sprigel {

struct SaveFileOutcome {
  std::optional<std::string> json;  // decode: the record's JSON text
  std::string error;                // empty on success
  bool ok() const { return error.empty(); }
};

// The JSON inside `file`; an error when it cannot be read or holds no JSON object.
SaveFileOutcome DecodeSaveFile(const std::filesystem::path& file, const SaveEnvelope& envelope);

// Writes `out` (replacing it atomically) from the JSON object in `jsonFile`, with the envelope of
// `flags`; an error when the input cannot be read or is not a JSON object, or the write fails.
SaveFileOutcome EncodeSaveFile(const std::filesystem::path& jsonFile, const std::filesystem::path& out,
                               const SaveEnvelope& envelope, EnvelopeFlags flags = {});

}  // namespace sprigel
