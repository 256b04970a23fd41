#pragma once

// The soak's lives shared out over worker processes: copies of this same program started with fixed
// arguments (no shell), each playing a contiguous share. Each life's line is printed as soon as its
// worker reports it, so a soak stopped early still tells what it played; a
// worker that fails or dies says so and every life it did not report counts as failed.

#include <cstdint>

namespace sprigel::cli {

struct SoakShares {
  int passed = 0;
  int failures = 0;
};

SoakShares RunSoakWorkers(std::int64_t seed, int from, int lives, int jobs);

}  // namespace sprigel::cli
