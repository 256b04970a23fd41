#pragma once

// The records the crash saver writes, numbered: the k-th game record and the k-th life. The saver and
// the test that checks what a kill left both build them here, so a file can be matched to its number.

#include "data/game_data.hpp"
#include "data/life_data.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace sprigel::testing {

// The game record numbered `k`: its totals carry the number.
inline std::unique_ptr<GameData> GameRecordVersion(std::int32_t k) {
  auto record = std::make_unique<GameData>();
  record->lang = "es";
  record->totalYears = k;
  record->totalDifferentLifes = k % 97;
  record->UnlockHat(Hats::HAT_03_BowlerHat);
  return record;
}

// A large life grown from a stored one (`base`, its JSON): its turnips many times over, each copy with
// bars, places and times of its own so that the file stays large once compressed, and a few more copies
// for some numbers so that files differ in length. The number is in its interaction total.
inline std::unique_ptr<LifeData> LifeVersion(const Json& base, std::int32_t k) {
  Json life = base;
  std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(k + 1);
  auto draw = [&state](float range) {
    state = state * 1664525u + 1013904223u;
    return range * static_cast<float>(state >> 8) / 16777216.0f;
  };
  const Json characters = life["zevovaList"];
  for (int copy = 0; copy < 20 + k % 3; ++copy) {
    for (Json character : characters) {
      character["posX"] = draw(800) - 400;
      character["ageYears"] = draw(100);
      character["physicalContact"] = draw(100);
      character["intimacy"] = draw(100);
      character["belonging"] = draw(100);
      character["lastInteractionTime"] = draw(60);
      life["zevovaList"].push_back(std::move(character));
    }
  }
  life["interactionsTotalOk"] = k;
  return std::make_unique<LifeData>(life);
}

}  // namespace sprigel::testing
