/*
 * Loads the cipher values from a JSON file and checks their shape, falling back to the built-in
 * defaults as a whole. LoadSaveCipherSettings lays the keys it finds over a default-built
 * SaveCipherSettings, then asks Problem for a verdict. One bad value discards the rest of the file
 * too, so a caller never gets a rejected file's values mixed with defaults. Failures are logged
 * and told through the out pointer.
 */
#include "port/save_cipher_settings.hpp"

#include "port/file_reading.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace sprigel {

namespace {

// The cast matters where char is signed: byte 0xC3 would compare as -61 and pass for ASCII. Empty
// text passes, so callers check the length themselves.
bool IsAscii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 0x7F || c == '\0') return false;
  }
  return true;
}

// An absent key leaves the field's default in place. A value of the wrong JSON type makes get
// throw, which the loader's catch turns into the defaults.
template <typename T>
void Read(const nlohmann::json& json, const char* key, T& field) {
  if (json.contains(key)) field = json.at(key).get<T>();
}

}  // namespace

std::string SaveCipherSettings::Problem() const {
  if (salt.size() != kSaltLength || !IsAscii(salt)) return "salt must be 16 ASCII characters";
  if (vector.size() != kVectorLength || !IsAscii(vector)) return "vector must be 16 ASCII characters";
  if (storedText.size() != kStoredTextLength || !IsAscii(storedText)) {
    return "storedText must be 28 ASCII characters";
  }
  // GetLcl computes its right shift from 8 - rotation in unsigned arithmetic, so a negative or
  // large value must not get that far.
  if (rotation < 0 || rotation > 7) return "rotation must be 0-7";
  for (std::int32_t byte : {mask, xorByte}) {
    if (byte < 0 || byte > 0xFF) return "mask and xorByte must be bytes";
  }
  return {};
}

SaveCipherSettings LoadSaveCipherSettings(const std::filesystem::path& path, std::string* problemOut) {
  const SaveCipherSettings defaults;
  auto tell = [problemOut](std::string text) {
    if (problemOut != nullptr) *problemOut = std::move(text);
  };
  const std::optional<std::string> read = ReadWholeFile(path);
  if (!read) {
    spdlog::warn("[SaveCipherSettings] {} not found, using the built-in values", path.string());
    tell("not found");
    return defaults;
  }
  const std::string& text = *read;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    SaveCipherSettings settings;
    Read(json, "salt", settings.salt);
    Read(json, "vector", settings.vector);
    Read(json, "storedText", settings.storedText);
    if (json.contains("transform")) {
      const nlohmann::json& t = json.at("transform");
      Read(t, "counterStart", settings.counterStart);
      Read(t, "counterStep", settings.counterStep);
      Read(t, "addendStart", settings.addendStart);
      Read(t, "addendStep", settings.addendStep);
      Read(t, "mask", settings.mask);
      Read(t, "xorByte", settings.xorByte);
      Read(t, "rotation", settings.rotation);
    }
    if (const std::string problem = settings.Problem(); !problem.empty()) {
      spdlog::error("[SaveCipherSettings] {}: {}; using the built-in values", path.string(), problem);
      tell(problem);
      return defaults;
    }
    return settings;
  } catch (const std::exception& e) {
    spdlog::error("[SaveCipherSettings] {} is unreadable ({}); using the built-in values", path.string(),
                  e.what());
    tell(e.what());
    return defaults;
  }
}

}  // namespace sprigel
