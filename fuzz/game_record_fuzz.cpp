// The game record ("data.dta" once out of its envelope) from any text.

#include "fuzz_support.hpp"

#include "data/game_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sprigel::fuzz::CheckRoundTrip<sprigel::GameData>(sprigel::fuzz::AsText(data, size));
  return 0;
}
