#pragma once

// Save files as players have them (tests/fixtures/saves/), read through the game's own save files on a
// fresh save folder, with the cipher values the game ships with.

#include "port_test_support.hpp"
#include "save_files_fixture.hpp"

#include "port/save_cipher_settings.hpp"
#include "port/save_envelope.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace sprigel::testing {

inline const std::filesystem::path kStoredSaves = std::filesystem::path(SPRIGEL_TEST_FIXTURES) / "saves";
inline constexpr std::int64_t kStoredSavesNow = 1790000000;

inline SaveEnvelope ShippedEnvelope() {
  return SaveEnvelope(
      LoadSaveCipherSettings(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets/settings/save_cipher.json"));
}

// The bytes of a stored save.
inline std::string StoredSave(const std::string& name) {
  const std::string bytes = ReadText(kStoredSaves / name);
  EXPECT_FALSE(bytes.empty()) << "missing stored save " << (kStoredSaves / name);
  return bytes;
}

// How a stored file is damaged: one byte changed at a place, or the end cut off.
enum class Damage { FlipFirst, FlipMiddle, FlipNearEnd, CutHalf, CutLastQuantum };

inline std::string Damaged(std::string bytes, Damage damage) {
  if (bytes.size() < 16) return bytes;
  switch (damage) {
    case Damage::FlipFirst:
      bytes[0] = static_cast<char>(bytes[0] ^ 0x01);
      break;
    case Damage::FlipMiddle:
      bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
      break;
    case Damage::FlipNearEnd:  // before the Base64 padding
      bytes[bytes.size() - 5] = static_cast<char>(bytes[bytes.size() - 5] ^ 0x01);
      break;
    case Damage::CutHalf:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::CutLastQuantum:  // four Base64 characters: three bytes of the last cipher block
      bytes.resize(bytes.size() - 4);
      break;
  }
  return bytes;
}

inline const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::FlipFirst:
      return "first byte flipped";
    case Damage::FlipMiddle:
      return "middle byte flipped";
    case Damage::FlipNearEnd:
      return "byte near the end flipped";
    case Damage::CutHalf:
      return "cut in half";
    case Damage::CutLastQuantum:
      return "last four characters cut";
  }
  return "";
}

inline constexpr Damage kDamages[] = {Damage::FlipFirst, Damage::FlipMiddle, Damage::FlipNearEnd,
                                      Damage::CutHalf, Damage::CutLastQuantum};

class StoredSaveTest : public SaveFilesFixture {
 protected:
  StoredSaveTest() : SaveFilesFixture(ShippedEnvelope(), kStoredSavesNow) {}

  // Puts `bytes` in the save folder as the game's file `name`.
  void Install(const std::string& name, const std::string& bytes) { WriteText(folder.path() / name, bytes); }
  std::string Saved(const std::string& name) const { return ReadText(folder.path() / name); }
  std::string KeptAside(const std::string& name) const {
    return ReadText(folder.path() / (name + ".unreadable-" + std::to_string(kStoredSavesNow)));
  }
};

}  // namespace sprigel::testing
