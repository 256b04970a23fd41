// The port's achievements file from any bytes: read, written back, and read again to the same record.

#include "fuzz_support.hpp"

#include "port/achievements_file.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sprigel::AchievementsFile first;
  first.Load(sprigel::fuzz::MemoryFile(data, size).path());
  const sprigel::Bytes written = first.Snapshot();
  sprigel::AchievementsFile second;
  second.Load(sprigel::fuzz::MemoryFile(written.data(), written.size()).path());
  if (second.Snapshot() != written) std::abort();
  return 0;
}
