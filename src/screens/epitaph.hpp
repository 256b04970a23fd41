#pragma once

// The words on a turnip's tombstone: how long and how fast it lived, its strengths and weaknesses,
// who was with it at the end and, in a mission, whether it died content. Built from the texts of
// the current language; the wording alternates between two variants by a uniform draw.

#include "data/enums.hpp"

#include <string>
#include <vector>

namespace sprigel {

class LifeData;
class RandomSource;

struct EpitaphFacts {
  StrengthsAndWeaknesses flags = StrengthsAndWeaknesses::None;
  float ageYears = 0;
  float playTime = 0;  // seconds played
  // The living company at death.
  int family = 0;
  int friends = 0;  // friends and best friends
  int lovers = 0;
  int partners = 0;
  int pets = 0;
  bool mission = false;
  bool goalsAchieved = true;
};

// What the tombstone tells of `life` as it ended.
EpitaphFacts EpitaphFactsOf(const LifeData& life, bool goalsAchieved);

// The player's strengths and weaknesses in the order the tombstone names them.
std::vector<StrengthsAndWeaknesses> EpitaphStrengths(StrengthsAndWeaknesses flags);
std::vector<StrengthsAndWeaknesses> EpitaphWeaknesses(StrengthsAndWeaknesses flags);

// "a, b and c" with the language's separator and "txtAnd".
std::string JoinAsList(const std::vector<std::string>& items);

// The epitaph; each varying text draws 1 or 2 from `draws`.
std::string ComposeEpitaph(const EpitaphFacts& facts, RandomSource& draws);

}  // namespace sprigel
