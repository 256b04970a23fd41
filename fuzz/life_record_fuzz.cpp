// The life record ("life.dta" once out of its envelope) from any text.

#include "fuzz_support.hpp"

#include "data/life_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sprigel::fuzz::CheckRoundTrip<sprigel::LifeData>(sprigel::fuzz::AsText(data, size));
  return 0;
}
