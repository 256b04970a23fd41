/*
 * Decides whether a mission's goals are met by comparing each goal's target value with counters
 * and records in the life data. The per-goal functions flip isAchieved in place and report a
 * change, while the list functions require mission mode and a non-null list, run the per-goal
 * check on each entry and tell the HUD. During a life the flag can go both ways, since exact
 * counts and the no-friends goal can be lost again; at death it can only be set. A goal kind that
 * belongs to the other phase falls through to a default and stays unmet.
 */
#include "simulation/objectives.hpp"

#include "data/constants.hpp"
#include "data/mission_data.hpp"
#include "data/pet_data.hpp"

#include <spdlog/spdlog.h>

#include <cmath>

namespace sprigel {

// Just the kind and the target are copied, so progress made in one life stays out of the mission's
// own list. A null mission and a mission without objectives both give an empty list.
std::vector<ObjectiveData> WorkingObjectives(const MissionData* mission) {
  std::vector<ObjectiveData> working;
  if (mission == nullptr || !mission->objectives) return working;
  for (const ObjectiveData& objective : *mission->objectives)
    working.emplace_back(objective.type, objective.achievementValue);
  return working;
}

namespace {

using T = ObjectiveType;

// Returns null for anything that is not an NPC turnip, so callers must test the result. The
// pointer is borrowed from the record and lives no longer than it does.
const ZevovaData* NpcTurnip(const CharacterData& data) {
  if (data.characterType != CharacterType::NpcTurnip) return nullptr;
  return dynamic_cast<const ZevovaData*>(&data);
}

// A turnip on stage, alive, with the relationship and at least that age.
bool SomeoneOnStage(const LifeData& life, RelationshipType relation, float minAge) {
  for (const auto& record : life.zevovaList) {
    const auto* turnip = NpcTurnip(*record);
    if (turnip != nullptr && turnip->active && !turnip->died && turnip->relationshipType == relation &&
        turnip->ageYears >= minAge) {
      return true;
    }
  }
  return false;
}

// Each turnip counts once at most, because the inner loop stops at its first matching relation.
// One friend and one best friend therefore give 2 when both relations are asked for.
int CountAliveOnStage(const LifeData& life, std::initializer_list<RelationshipType> relations) {
  int count = 0;
  for (const auto& record : life.zevovaList) {
    const auto* turnip = NpcTurnip(*record);
    if (turnip == nullptr || !turnip->active || turnip->died) continue;
    for (const auto relation : relations) {
      if (turnip->relationshipType == relation) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// A single living bond is enough to answer false. Strangers, enemies and pets below the Pet rung
// don't count as company, and an empty list means alone.
bool Alone(const LifeData& life) {
  for (const auto& record : life.zevovaList) {
    if (record->died) continue;
    if (const auto* pet = dynamic_cast<const PetData*>(record.get())) {
      if (pet->relationshipType == RelationshipTypePet::Pet) return false;
      continue;
    }
    const auto* turnip = NpcTurnip(*record);
    if (turnip == nullptr) continue;
    const auto r = turnip->relationshipType;
    if (Constants::IsFamily(r) || r == RelationshipType::Friends || r == RelationshipType::BestFriends ||
        r == RelationshipType::Romantic || r == RelationshipType::Partner) {
      return false;
    }
  }
  return true;
}

// The counter an "at least" objective reads; none for the others.
std::optional<int> AtLeastCounter(ObjectiveType type, const LifeData& life) {
  switch (type) {
    case T::MakeFriends:
      return life.totalFriends;
    case T::MakeEnemies:
      return life.totalEnemies;
    case T::MakeSons:
      return life.totalSons;
    case T::MakeBestFriends:
      return life.totalBestFriends;
    case T::MakeRomances:
      return life.totalRomances;
    case T::MakePartners:
      return life.totalPartners;
    case T::MakePets:
      return life.totalPets;
    case T::PoisonTurnips:
      return life.totalPoisonedTurnips;
    case T::PoisonEnemies:
      return life.totalPoisonedEnemies;
    case T::EatMushrooms:
      return life.totalMushroomsEaten;
    case T::MakeRomancesBefore18:
      return life.totalRomancesBefore18;
    case T::MakeSimultaneousRomances:
      return life.maxSimultaneousRomances;
    case T::MakeSimultaneousPartners:
      return life.maxSimultaneousPartners;
    case T::ReconcileWithEnemies:
      return life.totalEnemiesReconciled;
    case T::DeliverSurprisesToParents:
      return life.totalSurprisesDeliveredToParents;
    case T::DeliverSurprisesToChildren:
      return life.totalSurprisesDeliveredToChildren;
    case T::DeliverSurprisesToRomances:
      return life.totalSurprisesDeliveredToRomances;
    case T::SpotGhosts:
      return life.totalSpotedGoshts;
    default:
      return std::nullopt;
  }
}

// These kinds share their counters with the "at least" kinds but must match the target exactly,
// which is why they are kept apart: CheckObjective also uses this lookup to tell whether an
// achieved goal has been overshot.
std::optional<int> ExactCounter(ObjectiveType type, const LifeData& life) {
  switch (type) {
    case T::MakeExactFriends:
      return life.totalFriends;
    case T::MakeExactRomances:
      return life.totalRomances;
    case T::MakeExactPartners:
      return life.totalPartners;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool CheckObjective(ObjectiveData& objective, const LifeData& life, const GameData& game) {
  const int value = objective.achievementValue;
  // An achieved goal is only tested for loss and then returns, so one call never both loses and
  // regains it. With MakeExactFriends at 3, the third friend achieves it, a fourth makes 4 != 3
  // and clears the flag, and a later return to 3 achieves it again.
  if (objective.isAchieved) {
    bool lost = false;
    if (const auto exact = ExactCounter(objective.type, life)) lost = *exact != value;
    if (objective.type == T::MakeNoFriends) lost = life.totalFriends > 0;
    if (lost) objective.isAchieved = false;
    return lost;
  }

  bool met = false;
  if (objective.type == T::YearsOfLife) {
    // The player's record may be absent, in which case the goal stays unmet.
    met = life.zevovaData && life.zevovaData->ageYears >= static_cast<float>(value);
  } else if (const auto counter = AtLeastCounter(objective.type, life)) {
    met = *counter >= value;
  } else if (const auto exact = ExactCounter(objective.type, life)) {
    met = *exact == value;
  } else {
    switch (objective.type) {
      case T::MakePartnerFirstRomance:
        met = life.partnerWithFirstRomance;
        break;
      case T::MakeRomanceWithSibling:
        met = life.romancesWithSiblings > 0;
        break;
      case T::YearsOfLifeParent:
        met = SomeoneOnStage(life, RelationshipType::Parent, static_cast<float>(value));
        break;
      case T::YearsOfLifeSibling:
        met = SomeoneOnStage(life, RelationshipType::Brother, static_cast<float>(value));
        break;
      case T::MakeNoFriends:
        // True from the first check of a life without friends, so this goal starts out achieved
        // and is taken back by the loss test above once totalFriends exceeds 0.
        met = life.totalFriends == 0;
        break;
      case T::WinHats:
        // Sets the flag directly and leaves `met` to the hats won in this life, so the return
        // value can be false although the goal is now achieved.
        if (game.unlockedHats.size() > 55) objective.isAchieved = true;
        met = life.totalHatsWon >= value;
        break;
      default:
        break;
    }
  }
  if (met) objective.isAchieved = true;
  return met;
}

bool CheckObjectives(bool silent, std::vector<ObjectiveData>* objectives, const LifeData& life,
                     const GameData& game, GameMenuEvents& hud) {
  if (life.gameMode != GameMode::Mission || objectives == nullptr) return false;
  bool changed = false;
  // The call stands before `|| changed` on purpose: the other way round, short-circuiting would
  // skip every objective after the first change.
  for (auto& objective : *objectives) changed = CheckObjective(objective, life, game) || changed;
  if (changed && !silent) {
    spdlog::info("Objective completed");
    hud.ShowRelationCounters(true);
  }
  return changed;
}

bool CheckObjectiveAtDeath(ObjectiveData& objective, const LifeData& life) {
  // Goals achieved earlier are left as they are and don't count as met now, so they trigger no HUD
  // refresh.
  if (objective.isAchieved) return false;
  const int value = objective.achievementValue;
  bool met = false;
  switch (objective.type) {
    case T::DieWithFriends:
      met = CountAliveOnStage(life, {RelationshipType::Friends, RelationshipType::BestFriends}) >= value;
      break;
    case T::DieWithBrothers:
      met = CountAliveOnStage(life, {RelationshipType::Brother}) >= value;
      break;
    case T::DieWithPartners:
      met = CountAliveOnStage(life, {RelationshipType::Partner}) >= value;
      break;
    case T::DieWithRomances:
      met = CountAliveOnStage(life, {RelationshipType::Romantic}) >= value;
      break;
    case T::DieAlone:
      met = Alone(life);
      break;
    case T::DieByTopota:
      met = life.diedByTopota;
      break;
    case T::YearsOfLifeExact:
      // Compares completed years: a target of 80 is met from 80.0 up to just under 81, so dying at
      // 80.9 counts and at 81.0 does not.
      met = life.zevovaData && static_cast<int>(std::floor(life.zevovaData->ageYears)) == value;
      break;
    default:
      break;
  }
  if (met) objective.isAchieved = true;
  return met;
}

bool CheckObjectiveOnDeath(std::vector<ObjectiveData>* objectives, const LifeData& life,
                           GameMenuEvents& hud) {
  if (life.gameMode != GameMode::Mission || objectives == nullptr) return false;
  bool any = false;
  // As in CheckObjectives, the check comes first so that one success doesn't stop the rest from
  // being judged.
  for (auto& objective : *objectives) any = CheckObjectiveAtDeath(objective, life) || any;
  if (any) hud.ShowRelationCounters(true);
  return any;
}

}  // namespace sprigel
