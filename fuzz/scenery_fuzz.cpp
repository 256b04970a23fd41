// The landscape's scene data from any file.

#include "fuzz_support.hpp"

#include "presentation/scenery/scenery_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sprigel::presentation::SceneryData::Load(sprigel::fuzz::MemoryFile(data, size).path());
  return 0;
}
