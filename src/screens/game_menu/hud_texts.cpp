/*
 * Turns a character's record into HUD strings and localisation keys. The character type decides
 * which derived record a reference is cast to: NpcPet means PetData, everything else is read as
 * ZevovaData. IsPet therefore has to guard each cast.
 */
#include "screens/game_menu/hud_texts.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

namespace sprigel::hud {

std::string NameAge(const CharacterData& character, const std::string& yearSingle,
                    const std::string& yearPlural) {
  // The age is cut, not rounded: 1.9 gives "1" with the single word, while 0.5 gives "0" and 2.0
  // gives "2", both with the plural.
  const int years = static_cast<int>(character.ageYears);
  const bool single = character.ageYears >= 1 && character.ageYears < 2;
  return character.name + " " + std::to_string(years) + " " + (single ? yearSingle : yearPlural);
}

bool IsPet(const CharacterData& character) {
  return character.characterType == CharacterType::NpcPet;
}

RelationshipType TurnipRelation(const CharacterData& character) {
  return IsPet(character) ? RelationshipType::Strangers
                          : static_cast<const ZevovaData&>(character).relationshipType;
}

RelationshipTypePet PetRung(const CharacterData& character) {
  return IsPet(character) ? static_cast<const PetData&>(character).relationshipType
                          : RelationshipTypePet::Strangers;
}

std::string RelationKey(const CharacterData& character) {
  if (IsPet(character)) return "txtRolPet" + std::string(ToString(PetRung(character)));
  // The pet case has already returned, so this cast is valid. The flag wins over whatever
  // relationship the character holds.
  if (static_cast<const ZevovaData&>(character).isRockPaperScissors) return "txtHat";
  return "txtRol" + std::string(ToString(TurnipRelation(character)));
}

}  // namespace sprigel::hud
