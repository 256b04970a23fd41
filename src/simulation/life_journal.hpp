#pragma once

// The life's journal: each milestone noted as it happens, at the player's age, kept in the life
// record. It is capped so that a long life stays small: past the cap only the player's death is still
// written (over the last moment).

#include "data/journal_entry.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace sprigel {

class CharacterData;
class LifeData;

inline constexpr std::size_t kJournalCap = 120;

void NoteInJournal(LifeData& life, JournalKind kind, std::string name = {}, std::int32_t detail = 0);
bool JournalHas(const LifeData& life, JournalKind kind);

// Whether `character`'s death is one the journal keeps: family, a friend, a romance, a partner or the
// player's own pet.
bool IsCloseToThePlayer(const CharacterData& character);

}  // namespace sprigel
