/*
 * Writes entries to the life record's journal, looks them up by kind and decides which characters
 * count as close to the player. Lookups scan the same list that is written, so a moment dropped
 * because the journal was full is not found afterwards.
 */
#include "simulation/life_journal.hpp"

#include "data/constants.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

#include <algorithm>

namespace sprigel {

void NoteInJournal(LifeData& life, JournalKind kind, std::string name, std::int32_t detail) {
  // Without a player record the entry is still written, at age 0.
  const float age = life.zevovaData != nullptr ? life.zevovaData->ageYears : 0.0f;
  JournalEntry entry(age, kind, std::move(name), detail);
  if (life.journal.size() < kJournalCap) {
    life.journal.push_back(std::move(entry));
  } else if (kind == JournalKind::Died) {
    // With 120 entries stored, a death replaces the 120th and the size stays the same; other kinds
    // are dropped silently.
    life.journal.back() = std::move(entry);
  }
}

bool JournalHas(const LifeData& life, JournalKind kind) {
  return std::any_of(life.journal.begin(), life.journal.end(),
                     [kind](const JournalEntry& entry) { return entry.kind == kind; });
}

bool IsCloseToThePlayer(const CharacterData& character) {
  // The casts are unchecked, so characterType must match the object's real class.
  if (character.characterType == CharacterType::NpcPet)
    return static_cast<const PetData&>(character).relationshipType == RelationshipTypePet::Pet;
  if (character.characterType != CharacterType::NpcTurnip) return false;
  const RelationshipType relation = static_cast<const ZevovaData&>(character).relationshipType;
  return Constants::IsFamily(relation) || relation == RelationshipType::Friends ||
         relation == RelationshipType::BestFriends || relation == RelationshipType::Romantic ||
         relation == RelationshipType::Partner;
}

}  // namespace sprigel
