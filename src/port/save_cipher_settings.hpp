#pragma once

// The fixed values of the save cipher: the salt, the vector, the stored text behind the password
// and the constants of the transform that turns it into the password. Files written with one
// set of values read back only with the same set.

#include <cstdint>
#include <filesystem>
#include <string>

namespace sprigel {

struct SaveCipherSettings {
  static constexpr std::size_t kSaltLength = 16;
  static constexpr std::size_t kVectorLength = 16;
  static constexpr std::size_t kStoredTextLength = 28;

  std::string salt = "TurnipSoilSalt16";
  std::string vector = "SprigelRootVec01";
  std::string storedText = "leafy-bulbs-grow-in-the-rain";
  // Password transform: per position, two counters start at these values and move by a step.
  std::int32_t counterStart = 17;
  std::int32_t counterStep = 3;
  std::int32_t addendStart = 101;
  std::int32_t addendStep = 7;
  std::int32_t mask = 0x7F;
  std::int32_t xorByte = 0x5A;
  std::int32_t rotation = 3;  // left rotation within the byte, 0-7

  // Empty when the values have the stated shapes, else what is wrong.
  std::string Problem() const;
};

// Reads the settings file; a missing or unreadable file, or values of the wrong shape, give
// the built-in defaults (logged, and told in `problem` when given).
SaveCipherSettings LoadSaveCipherSettings(const std::filesystem::path& path, std::string* problem = nullptr);

}  // namespace sprigel
