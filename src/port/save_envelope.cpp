/*
 * Packs text for a save file and unpacks it again under a password derived from the cipher
 * settings. EncryptString compresses first and encrypts second; DecryptString undoes this in
 * reverse order and falls back step by step when the contents do not fit the flags. GetLcl
 * supplies the password to both. Only the first reading checks for JSON, so callers must still
 * test the text they get back.
 */
#include "port/save_envelope.hpp"

#include "port/compress_string.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace sprigel {

namespace {

// Two bytes are enough because GetLcl passes codes up to 0xFF. For example 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned int code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Whether valid JSON text `s` is the value null.
bool IsJsonNull(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t first = s.find_first_not_of(kBlank);
  const std::size_t last = s.find_last_not_of(kBlank);
  return first != std::string_view::npos && s.substr(first, last - first + 1) == "null";
}

}  // namespace

// _security is built from the member, since the parameter has been moved from by then. This relies
// on _settings being declared before _security.
SaveEnvelope::SaveEnvelope(SaveCipherSettings settings)
    : _settings(std::move(settings)), _security(_settings) {}

std::string SaveEnvelope::GetLcl() const {
  std::string password;
  password.reserve(SaveCipherSettings::kStoredTextLength * 2);
  std::int32_t counter = _settings.counterStart;
  std::int32_t addend = _settings.addendStart;
  const auto rotation = static_cast<unsigned>(_settings.rotation);
  for (std::size_t i = 0; i < _settings.storedText.size(); ++i) {
    const auto stored = static_cast<std::int32_t>(static_cast<unsigned char>(_settings.storedText[i]));
    // The mask also brings a negative difference back into range: with the defaults, '-' (45) at
    // position 11 meets counter 50, and -5 & 0x7F is 0x7B.
    std::int32_t v = (stored - counter) & _settings.mask;
    v ^= _settings.xorByte;
    v = (v + addend + static_cast<std::int32_t>(i)) & 0xFF;
    const auto byte = static_cast<unsigned>(v);
    // The % 8 keeps rotation 0 a plain copy of the byte. With the defaults, a stored 'A' at
    // position 0 goes 65 - 17 = 0x30, xor 0x5A = 0x6A, plus 101 = 0xCF, and rotated left by 3
    // gives 0x7E.
    const unsigned rotated = ((byte << rotation) | (byte >> ((8 - rotation) % 8))) & 0xFFu;
    AppendUtf8(password, rotated);
    counter += _settings.counterStep;
    addend += _settings.addendStep;
  }
  return password;
}

std::string SaveEnvelope::EncryptString(std::string_view data, EnvelopeFlags flags) const {
  const std::string password = GetLcl();
  std::string text(data);
  if (flags.Compress) text = CompressString::ZipString(text);
  if (flags.Encrypt) text = _security.Encrypt(text, password);
  return text;
}

std::string SaveEnvelope::DecryptString(std::string_view data, EnvelopeFlags flags) const {
  const std::string password = GetLcl();
  // Decrypting is the same work in the first three readings: do it once.
  std::optional<std::string> decrypted;
  bool decryptRaised = false;
  auto decrypt = [&]() -> const std::string& {
    // A failed decryption is remembered too, so later readings fail at once instead of repeating
    // the work.
    if (decryptRaised) throw Base64Error("not Base64");
    if (!decrypted) {
      try {
        decrypted = _security.Decrypt(data, password);
      } catch (...) {
        decryptRaised = true;
        throw;
      }
    }
    return *decrypted;
  };

  try {  // 1: following the flags, and it must be JSON
    std::string s = flags.Encrypt ? decrypt() : std::string(data);
    if (flags.Compress) s = CompressString::UnZipString(s);
    if (s.empty()) throw std::runtime_error("No data");
    // Checked without building the value: the caller parses it into its record anyway.
    if (!nlohmann::json::accept(s) || IsJsonNull(s)) throw std::runtime_error("No valid data");
    return s;
  } catch (const std::exception&) {
  }
  // Ignores the flags and expects both layers, with no JSON check on the result.
  try {  // 2
    return CompressString::UnZipString(decrypt());
  } catch (const std::exception&) {
  }
  try {  // 3
    return decrypt();
  } catch (const std::exception&) {
  }
  try {  // 4
    return CompressString::UnZipString(data);
  } catch (const std::exception&) {
    return std::string(data);
  }
}

}  // namespace sprigel
