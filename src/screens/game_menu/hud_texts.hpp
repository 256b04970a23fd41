#pragma once

// The HUD's texts that are made of a character's record: "name N years", and the localised rung of
// its relationship with the player.

#include "data/enums.hpp"

#include <string>

namespace sprigel {

class CharacterData;

namespace hud {

// "Name 12 years", with the single word from one year up to two.
std::string NameAge(const CharacterData& character, const std::string& yearSingle,
                    const std::string& yearPlural);
// The key of the rung label: "txtRolPet" + rung for a pet, "txtHat" for a hat wearer the player may
// play for its hat, "txtRol" + relationship for another turnip.
std::string RelationKey(const CharacterData& character);
bool IsPet(const CharacterData& character);
RelationshipType TurnipRelation(const CharacterData& character);
RelationshipTypePet PetRung(const CharacterData& character);

}  // namespace hud
}  // namespace sprigel
