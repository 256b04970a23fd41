// The game record ("data.dta" once out of its envelope) from any text.

#include "fuzz_support.hpp"

#include "data/game_data.hpp"

#include <spdlog/spdlog.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sprigel::fuzz::CheckRoundTrip<sprigel::GameData>(sprigel::fuzz::AsText(data, size));
  return 0;
}
