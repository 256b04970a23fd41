/*
 * Decides how graves are drawn, labelled and visited, and what they cost the player. GraveToVisit
 * picks the grave, and GraveLoss scales the base loss that GraveBaseLoss derives from the
 * relationship. IsCloseGrave rests on that same base loss, so changing a loss to or from zero also
 * changes which graves count as close.
 */
#include "simulation/grave_rules.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

#include <cmath>

namespace sprigel {

GraveOrderCounter::Orders GraveOrderCounter::Take() {
  // The step of 2 leaves a free order for the texts just above their stone: the first call gives
  // stone 2998, texts 2999 and ghost 2998.
  _lastGraveOrder -= 2;
  Orders orders{_lastGraveOrder, _lastGraveOrder + 1, 0};
  // The wrap comes after stone and texts are set but before the ghost: at 1998 the stone keeps
  // 1998 and the texts 1999, while the ghost gets 3000.
  if (_lastGraveOrder < kLowest) _lastGraveOrder = kFirst;
  orders.ghost = _lastGraveOrder;
  return orders;
}

GraveInscription MakeInscription(const CharacterData& data) {
  GraveInscription inscription;
  inscription.name = data.name;
  inscription.objectName = "Grave_" + data.name;
  inscription.ageYears = static_cast<int>(std::floor(data.ageYears));
  // The pointer form of dynamic_cast yields null on a mismatch, so each record falls through to
  // the branch of its real type.
  if (const auto* pet = dynamic_cast<const PetData*>(&data)) {
    inscription.relationKey = "txtRolPet" + std::string(ToString(pet->relationshipType));
  } else if (const auto* turnip = dynamic_cast<const ZevovaData*>(&data);
             turnip != nullptr && data.characterType != CharacterType::Player) {
    inscription.relationKey = "txtRol" + std::string(ToString(turnip->relationshipType));
  }
  return inscription;
}

float GraveOffsetX(bool animate, bool ignoreOffset, bool isPet) {
  return animate && !ignoreOffset && !isPet ? 1.0f : 0.0f;
}

bool TryCountGhost(CharacterData& data, float ghostX, float left, float right, Hats playerHat,
                   LifeCounters& counters) {
  if (data.ghostCounted || playerHat != Hats::HAT_18_GhosturnipGlasses) return false;
  if (!(ghostX > left && ghostX < right)) return false;
  data.ghostCounted = true;
  ++counters.totalSpotedGoshts;
  return true;
}

float GraveBaseLoss(const CharacterData& data) {
  if (const auto* pet = dynamic_cast<const PetData*>(&data)) {
    if (pet->relationshipType == RelationshipTypePet::Pet) return 25;
    if (pet->relationshipType == RelationshipTypePet::Known) return 10;
    return 0;
  }
  const auto* turnip = dynamic_cast<const ZevovaData*>(&data);
  if (turnip == nullptr || data.characterType == CharacterType::Player) return 0;
  switch (turnip->relationshipType) {
    case RelationshipType::Enemies:
    case RelationshipType::Strangers:
      return 0;
    case RelationshipType::Friends:
      return 20;
    case RelationshipType::Known:
      return 10;
    // Every turnip relationship not named above costs the full 30, including one added to the enum
    // later.
    default:
      return 30;
  }
}

bool IsCloseGrave(const CharacterData& data) {
  return GraveBaseLoss(data) > 0;
}

// For a friend's grave the base is 20: Cry costs 5, Indiference 10 and any other answer 20.
float GraveLoss(const CharacterData& data, CounterReaction choice) {
  const float base = GraveBaseLoss(data);
  switch (choice) {
    case CounterReaction::Cry:
      return base * 0.25f;
    case CounterReaction::Indiference:
      return base * 0.5f;
    default:
      return base;
  }
}

std::optional<std::size_t> GraveToVisit(std::span<const GraveSpot> graves, float playerX, Hats playerHat,
                                        bool creatingSon) {
  if (playerHat == Hats::HAT_05_Zombie || creatingSon) return std::nullopt;
  for (std::size_t i = 0; i < graves.size(); ++i) {
    const auto& grave = graves[i];
    // Returns at the first match, not the nearest: with graves 1.5 and 0.5 ahead in that order,
    // the one at 1.5 is chosen.
    if (grave.x > playerX && !grave.visited && grave.x - playerX <= 1.8f) return i;
  }
  return std::nullopt;
}

}  // namespace sprigel
