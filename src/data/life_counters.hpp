#pragma once

// The objective counters of one life, in the order the life record declares them.
//
// The life record (LifeData) derives from LifeCounters, so that the character records can advance them on
// a change of relationship without knowing the life record: the caller passes the life (as LifeCounters&)
// and the player turnip's ageYears to ChangeRelationship. ResetCounters() is the life's
// ResetTempObjectivesData().

#include <cstdint>

namespace sprigel {

struct LifeCounters {
  std::int32_t totalFriends = 0;
  std::int32_t totalEnemies = 0;
  std::int32_t totalSons = 0;
  std::int32_t totalRomances = 0;
  std::int32_t totalRomancesBefore18 = 0;
  std::int32_t totalPartners = 0;
  std::int32_t maxSimultaneousRomances = 0;
  std::int32_t maxSimultaneousPartners = 0;
  std::int32_t romancesWithSiblings = 0;
  std::int32_t totalEnemiesReconciled = 0;
  std::int32_t totalBestFriends = 0;
  std::int32_t totalPets = 0;
  std::int32_t totalPoisonedTurnips = 0;
  std::int32_t totalPoisonedEnemies = 0;
  std::int32_t totalMushroomsEaten = 0;
  bool partnerWithFirstRomance = false;
  std::int32_t totalSurprisesDeliveredToParents = 0;
  std::int32_t totalSurprisesDeliveredToChildren = 0;
  std::int32_t totalSurprisesDeliveredToRomances = 0;
  bool diedByTopota = false;
  std::int32_t totalSpotedGoshts = 0;
  std::int32_t totalHatsWon = 0;

  // Every counter to 0 and every flag to false.
  void ResetCounters() { *this = LifeCounters{}; }

  bool operator==(const LifeCounters&) const = default;
};

}  // namespace sprigel
