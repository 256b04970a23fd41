// A save file's bytes through the envelope's four readings, and what comes out checked as a record.

#include "fuzz_support.hpp"

#include "port/save_envelope.hpp"
#include "port/save_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game's own cipher values, as the stored saves were written with them.
  static const sprigel::SaveEnvelope envelope(
      sprigel::LoadSaveCipherSettings(SPRIGEL_SOURCE_DIR "/assets/settings/save_cipher.json"));
  const std::string text = envelope.DecryptString(sprigel::fuzz::AsText(data, size));
  sprigel::SaveFiles::IsReadableRecord(text);
  return 0;
}
