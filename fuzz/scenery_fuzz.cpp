// The landscape's scene data from any file.

#include "fuzz_support.hpp"

#include "presentation/scenery/scenery_data.hpp"

#include <spdlog/spdlog.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sprigel::presentation::SceneryData::Load(sprigel::fuzz::MemoryFile(data, size).path());
  return 0;
}
