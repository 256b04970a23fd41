// A save file's bytes through the envelope's four readings, and what comes out checked as a record.

#include "fuzz_support.hpp"

#include "port/save_envelope.hpp"
#include "port/save_files.hpp"

#include <spdlog/spdlog.h>

#include <memory>

namespace {
std::unique_ptr<sprigel::SaveEnvelope> envelope;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  envelope = std::make_unique<sprigel::SaveEnvelope>(
      sprigel::LoadSaveCipherSettings(SPRIGEL_SOURCE_DIR "/assets/settings/save_cipher.json"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = envelope->DecryptString(sprigel::fuzz::AsText(data, size));
  sprigel::SaveFiles::IsReadableRecord(text);
  return 0;
}
