#pragma once

// The life the stage benchmarks put on stage: a resumed adult player and the cast topped up with
// strangers, all on stage from the start and none of them dying.

#include "data/life_data.hpp"
#include "data/zevova_data.hpp"

#include <cstddef>

namespace sprigel::bench {

// Strangers stand at x = 0, 1, … `spread` − 1 and round again.
inline void PutFullCast(LifeData& life, std::size_t count, std::size_t spread) {
  life.zevovaData->name = "Sprout";
  life.zevovaData->born = true;
  life.zevovaData->ageYears = 20;
  life.zevovaData->lifeExpectancy = 1000;
  while (life.zevovaList.size() < count) {
    life.AddZevova(0, RelationshipType::Strangers, 5, 80, true,
                   static_cast<float>(life.zevovaList.size() % spread), Hats::NO_HAT);
  }
  for (auto& record : life.zevovaList) {
    record->active = true;
    record->timeActivation = 0;
    record->lifeExpectancy = 1000;
  }
}

}  // namespace sprigel::bench
