// An animation state machine from any text.

#include "fuzz_support.hpp"

#include "engine/anim/animator_json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sprigel::engine::ReadAnimatorController(sprigel::fuzz::AsText(data, size));
  return 0;
}
