#pragma once

// The strength, or its opposite weakness, the player earns as each stage of life ends
// (CheckStageAchievements), from the stage's interaction counters and the life's flags.

#include "data/enums.hpp"
#include "data/life_data.hpp"
#include "data/objective_data.hpp"
#include "simulation/game_menu_events.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace sprigel {

inline constexpr std::uint32_t kColorBannerOk = 0x9CFF96;
inline constexpr std::uint32_t kColorBannerKo = 0xFA7474;

// Good stage interactions over all of them, in whole percent; 0 with none.
int GoodShare(const LifeData& life);

// The flag the ended stage gives; `objectives` are a mission life's working objectives (the elderly's
// satisfaction), null in a free life.
StrengthsAndWeaknesses DecideStageFlag(Stages ended, const LifeData& life,
                                       const std::vector<ObjectiveData>* objectives);
bool IsStrength(StrengthsAndWeaknesses flag);

// Decides the flag, resets the stage counters, gives the player the flag and, except for the last
// stage, shows its banner, whose end runs `onComplete`. Returns the flag.
StrengthsAndWeaknesses CheckStageAchievements(Stages ended, LifeData& life,
                                              const std::vector<ObjectiveData>* objectives,
                                              GameMenuEvents& hud, std::function<void()> onComplete);

}  // namespace sprigel
