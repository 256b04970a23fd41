#pragma once

// One moment of a life's journal: what happened, at which age of the player, and to whom.

#include "data/enums.hpp"
#include "data/json_fields.hpp"

#include <cstdint>
#include <string>

namespace sprigel {

#define SPRIGEL_JOURNAL_KIND(X)                                                                           \
  X(Born, 0)                                                                                              \
  X(FirstFriend, 1)                                                                                       \
  X(BestFriend, 2) X(FirstRomance, 3) X(Partner, 4) X(Child, 5) X(Pet, 6) X(LovedOneDied, 7) X(HatWon, 8) \
      X(HazardSurvived, 9) X(ObjectiveMet, 10) X(Died, 11)
SPRIGEL_ENUM(JournalKind, SPRIGEL_JOURNAL_KIND)

// How someone died (a journal entry's detail for LovedOneDied and Died).
#define SPRIGEL_DEATH_CAUSE(X) X(Age, 0) X(Lightning, 1) X(Poison, 2) X(Mole, 3)
SPRIGEL_ENUM(DeathCause, SPRIGEL_DEATH_CAUSE)

class JournalEntry {
 public:
  JournalEntry() = default;
  JournalEntry(float ageYears, JournalKind entryKind, std::string who, std::int32_t entryDetail)
      : age(ageYears), kind(entryKind), name(std::move(who)), detail(entryDetail) {}
  // A missing key leaves its field as made; a kind out of range reads as Born.
  explicit JournalEntry(const Json& json);
  Json ToJson() const;

  float age = 0;
  JournalKind kind = JournalKind::Born;
  std::string name;         // who it was about (empty for the player)
  std::int32_t detail = 0;  // a hat's number, a death's cause, an objective's kind
};

}  // namespace sprigel
