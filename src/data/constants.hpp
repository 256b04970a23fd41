/*
 * Gathers compile-time numbers and the lookups that turn a relationship or mood into them. A
 * caller passes an enum value to an accessor such as OkMultiplier; the value's type selects the
 * turnip or the pet overload of Multipliers, which returns four numbers, and the accessor picks
 * one. Nothing is stored per object, since every constant and function is static. The name pools
 * are only declared in the struct and need a definition outside it.
 */
#pragma once

// The game's tuning numbers, name pools and shared classification helpers.

#include "data/enums.hpp"

#include <array>
#include <string>
#include <string_view>

namespace sprigel {

struct Constants {
  // Bars and their decay.
  static constexpr float BARS_MODIFIER = 1.5f;
  static constexpr float BARS_MODIFIER_SELF = 10.0f;
  static constexpr float ZEVOVA_BAR_MULTIPLIER = 0.4f;
  // The upper limit CharacterData::ChangeBelonging clamps to; the lower limit, 0, is fixed there.
  // The three bar maxima must stay at or above 50, the value a reset gives each bar, or a fresh
  // character would start above its own limit.
  static constexpr float MAX_BELONGING = 100.0f;
  static constexpr float MAX_INTIMACY = 100.0f;
  static constexpr float MAX_PHYSICAL_CONTACT = 100.0f;

  // Times, in years of the life's clock.
  static constexpr float TIME_TO_REMOVE_RELATIONSHIP_PROGRESS_POINTS = 3.5f;
  static constexpr float TIME_ROMANCE = 1.0f;
  static constexpr float TIME_PET = 1.0f;
  static constexpr float TIME_OFFEND = 1.0f;

  // Distances, in world units.
  static constexpr float DISTANCE_BELONGING = 7.0f;
  static constexpr float DISTANCE_OVERLAP = 1.0f;
  static constexpr float INTERACTION_NORMAL_DISTANCE = 1.0f;
  static constexpr float INTERACTION_HUG_DISTANCE = 0.7f;
  static constexpr float INTERACTION_CARESS_DISTANCE = 1.0f;
  static constexpr float INTERACTION_HI_FRIEND_DISTANCE = 2.1f;
  static constexpr float INTERACTION_KISS_DISTANCE = 1.1f;
  static constexpr float INTERACTION_SLAP_DISTANCE = 1.0f;
  static constexpr float INTERACTION_WALK_HAND_IN_HAND_DISTANCE = 1.4f;
  static constexpr float INTERACTION_ROCKPAPERSCISSORS_DISTANCE = 1.3f;
  static constexpr float scenarioWidth = 38.4f;
  static constexpr float scenarioHeight = 10.8f;

  // Relationship multipliers of turnips.
  static constexpr float ENEMY_OK_MULTIPLIER = 1.5f;
  // The largest ok, ko or bar multiplier in either the turnip or the pet table.
  static constexpr float ENEMY_KO_MULTIPLIER = 4.0f;
  // Bar multipliers shrink as the tie gets closer: 1.2 for enemies and strangers, 1.0 for known,
  // 0.9 for friends, 0.85 for best friends and romances, 0.8 for family and partners.
  static constexpr float ENEMY_BAR_MULTIPLIER = 1.2f;
  static constexpr float ENEMY_RESULT_MODIFIER = 0.0f;
  static constexpr float STRANGER_OK_MULTIPLIER = 1.5f;
  static constexpr float STRANGER_KO_MULTIPLIER = 1.5f;
  static constexpr float STRANGER_BAR_MULTIPLIER = 1.2f;
  static constexpr float STRANGER_RESULT_MODIFIER = 0.0f;
  static constexpr float KNOWN_OK_MULTIPLIER = 2.0f;
  static constexpr float KNOWN_KO_MULTIPLIER = 1.5f;
  static constexpr float KNOWN_BAR_MULTIPLIER = 1.0f;
  static constexpr float KNOWN_RESULT_MODIFIER = 0.0f;
  static constexpr float FRIEND_OK_MULTIPLIER = 2.0f;
  static constexpr float FRIEND_KO_MULTIPLIER = 2.0f;
  static constexpr float FRIEND_BAR_MULTIPLIER = 0.9f;
  static constexpr float FRIEND_RESULT_MODIFIER = 18.0f;
  // One set of values serves Parent, Brother and Son. It equals the PARTNER set today, but the two
  // are separate constants, so tuning one leaves the other unchanged.
  static constexpr float FAMILY_OK_MULTIPLIER = 3.0f;
  static constexpr float FAMILY_KO_MULTIPLIER = 2.0f;
  static constexpr float FAMILY_BAR_MULTIPLIER = 0.8f;
  static constexpr float FAMILY_RESULT_MODIFIER = 25.0f;
  static constexpr float BEST_FRIEND_OK_MULTIPLIER = 2.5f;
  static constexpr float BEST_FRIEND_KO_MULTIPLIER = 2.0f;
  static constexpr float BEST_FRIEND_BAR_MULTIPLIER = 0.85f;
  static constexpr float BEST_FRIEND_RESULT_MODIFIER = 22.0f;
  static constexpr float ROMANTIC_OK_MULTIPLIER = 2.5f;
  static constexpr float ROMANTIC_KO_MULTIPLIER = 2.5f;
  static constexpr float ROMANTIC_BAR_MULTIPLIER = 0.85f;
  static constexpr float ROMANTIC_RESULT_MODIFIER = 25.0f;
  static constexpr float PARTNER_OK_MULTIPLIER = 3.0f;
  static constexpr float PARTNER_KO_MULTIPLIER = 2.0f;
  static constexpr float PARTNER_BAR_MULTIPLIER = 0.8f;
  static constexpr float PARTNER_RESULT_MODIFIER = 25.0f;

  // Relationship multipliers of pets.
  static constexpr float PET_STRANGER_OK_MULTIPLIER = 1.5f;
  // The pet stranger and pet known sets repeat the turnip STRANGER and KNOWN numbers, and the
  // PET_PET set repeats ROMANTIC. Nothing links them, so a change meant for both kinds has to be
  // made twice.
  static constexpr float PET_STRANGER_KO_MULTIPLIER = 1.5f;
  static constexpr float PET_STRANGER_BAR_MULTIPLIER = 1.2f;
  static constexpr float PET_STRANGER_RESULT_MODIFIER = 0.0f;
  static constexpr float PET_KNOWN_OK_MULTIPLIER = 2.0f;
  static constexpr float PET_KNOWN_KO_MULTIPLIER = 1.5f;
  static constexpr float PET_KNOWN_BAR_MULTIPLIER = 1.0f;
  static constexpr float PET_KNOWN_RESULT_MODIFIER = 0.0f;
  static constexpr float PET_PET_OK_MULTIPLIER = 2.5f;
  static constexpr float PET_PET_KO_MULTIPLIER = 2.5f;
  static constexpr float PET_PET_BAR_MULTIPLIER = 0.85f;
  static constexpr float PET_PET_RESULT_MODIFIER = 25.0f;

  // Whole percentage points added to an interaction's success chance by a mood.
  static constexpr float MOOD_INLOVE_RESULT_MODIFIER = 10.0f;
  static constexpr float MOOD_NEUTRAL_RESULT_MODIFIER = 0.0f;
  static constexpr float MOOD_SERIOUS_RESULT_MODIFIER = 0.0f;
  static constexpr float MOOD_HAPPY_RESULT_MODIFIER = 5.0f;
  // Angry, Sad and Scared cost the same 5 points, while Serious counts like Neutral.
  static constexpr float MOOD_ANGRY_RESULT_MODIFIER = -5.0f;
  static constexpr float MOOD_SAD_RESULT_MODIFIER = -5.0f;
  static constexpr float MOOD_SCARED_RESULT_MODIFIER = -5.0f;
  static constexpr float MOOD_PET_SCARED_RESULT_MODIFIER = -5.0f;
  static constexpr float MOOD_PET_HAPPY_RESULT_MODIFIER = 5.0f;
  static constexpr float MOOD_PET_NEUTRAL_RESULT_MODIFIER = 0.0f;

  // The four multipliers of one relationship.
  struct RelationshipMultipliers {
    // The returns in Multipliers fill these fields by position: ok, ko, bar, result. All four are
    // floats, so two swapped values would compile without complaint. The initializers are what an
    // empty brace return yields; the neutral result is 0, not 1.
    float ok = 1.0f;
    float ko = 1.0f;
    float bar = 1.0f;
    float result = 0.0f;
  };

  // The multipliers of a turnip's relationship; Pet, Dead and unknown values use 1, 1, 1 and 0.
  static constexpr RelationshipMultipliers Multipliers(RelationshipType relation) {
    // There is no default label, so a compiler can warn when a new relationship lacks a case.
    // Until it gets one, it falls through to the neutral return at the end.
    switch (relation) {
      case RelationshipType::Enemies:
        return {ENEMY_OK_MULTIPLIER, ENEMY_KO_MULTIPLIER, ENEMY_BAR_MULTIPLIER, ENEMY_RESULT_MODIFIER};
      case RelationshipType::Strangers:
        return {STRANGER_OK_MULTIPLIER, STRANGER_KO_MULTIPLIER, STRANGER_BAR_MULTIPLIER,
                STRANGER_RESULT_MODIFIER};
      case RelationshipType::Known:
        return {KNOWN_OK_MULTIPLIER, KNOWN_KO_MULTIPLIER, KNOWN_BAR_MULTIPLIER, KNOWN_RESULT_MODIFIER};
      case RelationshipType::Friends:
        return {FRIEND_OK_MULTIPLIER, FRIEND_KO_MULTIPLIER, FRIEND_BAR_MULTIPLIER, FRIEND_RESULT_MODIFIER};
      // These three cases are the same ties IsFamily accepts; a new family tie has to be added in
      // both places.
      case RelationshipType::Parent:
      case RelationshipType::Brother:
      case RelationshipType::Son:
        return {FAMILY_OK_MULTIPLIER, FAMILY_KO_MULTIPLIER, FAMILY_BAR_MULTIPLIER, FAMILY_RESULT_MODIFIER};
      case RelationshipType::BestFriends:
        return {BEST_FRIEND_OK_MULTIPLIER, BEST_FRIEND_KO_MULTIPLIER, BEST_FRIEND_BAR_MULTIPLIER,
                BEST_FRIEND_RESULT_MODIFIER};
      case RelationshipType::Romantic:
        return {ROMANTIC_OK_MULTIPLIER, ROMANTIC_KO_MULTIPLIER, ROMANTIC_BAR_MULTIPLIER,
                ROMANTIC_RESULT_MODIFIER};
      case RelationshipType::Partner:
        return {PARTNER_OK_MULTIPLIER, PARTNER_KO_MULTIPLIER, PARTNER_BAR_MULTIPLIER,
                PARTNER_RESULT_MODIFIER};
      case RelationshipType::Pet:
      case RelationshipType::Dead:
        break;
    }
    return {};
  }

  // The multipliers of a pet's relationship; values outside the three pet values use 1, 1, 1 and 0.
  static constexpr RelationshipMultipliers Multipliers(RelationshipTypePet relation) {
    // Numbers must not be cast between the two relationship enums: RelationshipTypePet::Pet is 3,
    // which is Friends in RelationshipType and would give a bar multiplier of 0.9 instead of 0.85.
    switch (relation) {
      case RelationshipTypePet::Strangers:
        return {PET_STRANGER_OK_MULTIPLIER, PET_STRANGER_KO_MULTIPLIER, PET_STRANGER_BAR_MULTIPLIER,
                PET_STRANGER_RESULT_MODIFIER};
      case RelationshipTypePet::Known:
        return {PET_KNOWN_OK_MULTIPLIER, PET_KNOWN_KO_MULTIPLIER, PET_KNOWN_BAR_MULTIPLIER,
                PET_KNOWN_RESULT_MODIFIER};
      // In PET_PET the first PET marks the pet table and the second the relationship Pet.
      case RelationshipTypePet::Pet:
        return {PET_PET_OK_MULTIPLIER, PET_PET_KO_MULTIPLIER, PET_PET_BAR_MULTIPLIER,
                PET_PET_RESULT_MODIFIER};
    }
    return {};
  }

  // Works for any type that has a Multipliers overload; another type fails to compile.
  // OkMultiplier(RelationshipType::Friends) fetches the friend set and returns 2.0.
  template <typename Relation>
  static constexpr float OkMultiplier(Relation relation) {
    return Multipliers(relation).ok;
  }
  template <typename Relation>
  static constexpr float KoMultiplier(Relation relation) {
    return Multipliers(relation).ko;
  }
  template <typename Relation>
  static constexpr float BarMultiplier(Relation relation) {
    return Multipliers(relation).bar;
  }
  // Known gives 0, Friends 18, BestFriends 22 and Partner 25.
  template <typename Relation>
  static constexpr float ResultModifier(Relation relation) {
    return Multipliers(relation).result;
  }

  // Points a turnip's mood adds to the success chance; 0 for unknown values.
  static constexpr float MoodResultModifier(Mood mood) {
    // The result runs from -5 to 10, with InLove as the highest.
    switch (mood) {
      case Mood::InLove:
        return MOOD_INLOVE_RESULT_MODIFIER;
      case Mood::Neutral:
        return MOOD_NEUTRAL_RESULT_MODIFIER;
      case Mood::Serious:
        return MOOD_SERIOUS_RESULT_MODIFIER;
      case Mood::Happy:
        return MOOD_HAPPY_RESULT_MODIFIER;
      case Mood::Angry:
        return MOOD_ANGRY_RESULT_MODIFIER;
      case Mood::Sad:
        return MOOD_SAD_RESULT_MODIFIER;
      case Mood::Scared:
        return MOOD_SCARED_RESULT_MODIFIER;
    }
    return 0.0f;
  }

  // Points a pet's mood adds to the success chance; 0 for unknown values.
  static constexpr float MoodResultModifier(MoodPet mood) {
    // MoodPet has its own numbering: Neutral is 1 here but 4 in Mood, where 1 is Angry. A cast pet
    // mood would therefore cost 5 points instead of 0.
    switch (mood) {
      case MoodPet::Scared:
        return MOOD_PET_SCARED_RESULT_MODIFIER;
      case MoodPet::Happy:
        return MOOD_PET_HAPPY_RESULT_MODIFIER;
      case MoodPet::Neutral:
        return MOOD_PET_NEUTRAL_RESULT_MODIFIER;
    }
    return 0.0f;
  }

  // Name pools of non-player turnips and pets; the Jp pools serve the Japanese language. An entry may
  // occur twice.
  static const std::array<std::string_view, 147> Names;
  // The length is part of the type, so adding a name means raising the count here and in the
  // definition. A definition with fewer entries than the count would leave empty names at the end.
  static const std::array<std::string_view, 124> NamesPets;
  // The pools differ in length, so an index has to be drawn from the size of the pool it is used
  // on: 146 is the last index of Names but lies past the end of NamesJp, which stops at 144.
  static const std::array<std::string_view, 145> NamesJp;
  static const std::array<std::string_view, 123> NamesPetsJp;

  // True exactly for the family ties Parent, Brother and Son.
  static constexpr bool IsFamily(RelationshipType relation) {
    // Tests the names rather than the sign, though these three are the negative values of the
    // enum; Enemies, at 0, is not family.
    return relation == RelationshipType::Parent || relation == RelationshipType::Brother ||
           relation == RelationshipType::Son;
  }
};

}  // namespace sprigel
