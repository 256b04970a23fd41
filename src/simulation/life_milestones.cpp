/*
 * Turns relationship moves, pet rung changes and hat wins into updates of the life and game
 * records, and tells the caller what the HUD should show. For turnips and pets, the list of
 * relations kept on the character decides whether a moment is new. It is therefore read before the
 * new relation is appended, and a repeated one brings up just the counters. The game record is
 * optional: without it the lifetime totals are skipped, while the life's own records still change.
 */
#include "simulation/life_milestones.hpp"

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "lib/enum_traits.hpp"
#include "lib/textos.hpp"
#include "simulation/achievement_events.hpp"
#include "simulation/children.hpp"
#include "simulation/life_journal.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sprigel {

namespace {

template <typename T>
bool Contains(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A game-record total that grew: reported, saved, and its achievement unlocked above `above`.
void TotalGrew(RecordBook& book, const char* stat, std::int32_t total, std::int32_t above,
               Achievements achievement) {
  // The total must already be raised when this is called. The limit is exclusive: with `above` at
  // 49, a total of 49 unlocks nothing and 50 does. An empty saveGame is skipped, since calling an
  // empty std::function throws.
  book.storefront.UpdateStat(stat, total);
  if (book.saveGame) book.saveGame();
  if (total > above) book.storefront.UnlockAchievement(achievement);
}

Milestone Snapshot(const std::string& relationName, RelationshipType relation, const ZevovaData& player,
                   const CharacterData& other) {
  Milestone m;
  m.show = MilestoneShow::Polaroid;
  // The name becomes part of the text key, so "Pet" looks up "txtRolPetCounter".
  m.title = Textos::getText("txtRol" + relationName + "Counter");
  m.subtitle = NameAndAge(player) + ", " + NameAndAge(other);
  m.relation = relation;
  return m;
}

// The journal keeps the first friend, best friend and romance of the life, and every partner.
void NoteFirstTime(LifeData& life, RelationshipType relation, const std::string& name) {
  // Asks the whole life's journal, not this turnip, so a second friend adds no entry.
  const auto once = [&](JournalKind kind) {
    if (!JournalHas(life, kind)) NoteInJournal(life, kind, name);
  };
  switch (relation) {
    case RelationshipType::Friends:
      once(JournalKind::FirstFriend);
      break;
    case RelationshipType::BestFriends:
      once(JournalKind::BestFriend);
      break;
    case RelationshipType::Romantic:
      once(JournalKind::FirstRomance);
      break;
    case RelationshipType::Partner:
      NoteInJournal(life, JournalKind::Partner, name);
      break;
    default:
      break;
  }
}

}  // namespace

Milestone RecordRelationshipChange(ZevovaData& turnip, RelationshipType oldRelation,
                                   RelationshipType newRelation, RecordBook& book) {
  LifeData& life = book.life;
  // Leaves before any record is touched; below this line the player record can be dereferenced.
  if (newRelation == RelationshipType::Strangers || life.zevovaData == nullptr) return {};
  const ZevovaData& player = *life.zevovaData;
  spdlog::info("OnRelationshipChanged: {} old: {} new: {}", turnip.name, ToString(oldRelation),
               ToString(newRelation));
  // The lower age bound is exclusive and the upper inclusive: a turnip aged 6 does not count, 6.5
  // and 21 do.
  if (newRelation == RelationshipType::Friends && player.Stage() == Stages::PreTeen && turnip.ageYears > 6 &&
      turnip.ageYears <= 21)
    life.preTeenOrTeenFriend = true;
  // The range test depends on the order in which RelationshipType declares its values.
  if (newRelation >= RelationshipType::Friends && newRelation <= RelationshipType::Partner &&
      player.Stage() == Stages::Youth)
    life.isSociable = true;
  // Must be taken before the push_back further down, or every relation would look already reached.
  const bool reachedBefore = Contains(turnip.previousRelationshipTypes, newRelation);
  if (!reachedBefore && book.game != nullptr) {
    GameData& game = *book.game;
    if (newRelation == RelationshipType::Friends) {
      ++game.totalFriends;
      TotalGrew(book, "totalFriends", game.totalFriends, 49, Achievements::L03_FriendlyTurnip);
    } else if (newRelation == RelationshipType::Partner) {
      ++game.totalPartners;
      TotalGrew(book, "totalPartners", game.totalPartners, 49, Achievements::L06_Cassanabo);
    }
  }
  Milestone counters;
  counters.show = MilestoneShow::Counters;
  if (newRelation == RelationshipType::Known || newRelation == RelationshipType::Parent ||
      newRelation == RelationshipType::Brother)
    return counters;
  // A rise to a relation never held before is remembered (the family's values are below the others').
  if (newRelation <= oldRelation || reachedBefore) return counters;
  // From here on this turnip's next rise to the same relation yields counters without a journal
  // entry or snapshot.
  turnip.previousRelationshipTypes.push_back(newRelation);
  NoteFirstTime(life, newRelation, turnip.name);
  // Becoming enemies is remembered like the rest but shows nothing, not even the counters.
  if (newRelation == RelationshipType::Enemies) return {};
  return Snapshot(std::string(ToString(newRelation)), newRelation, player, turnip);
}

Milestone RecordPetRungChange(PetData& pet, RelationshipTypePet /*oldRelation*/,
                              RelationshipTypePet newRelation, RecordBook& book) {
  if (newRelation == RelationshipTypePet::Strangers || newRelation == RelationshipTypePet::Known) return {};
  Milestone counters;
  counters.show = MilestoneShow::Counters;
  // The snapshot needs a first time as Pet and a player record to caption it; otherwise the
  // counters alone are shown.
  if (newRelation != RelationshipTypePet::Pet ||
      Contains(pet.previousRelationshipTypes, RelationshipTypePet::Pet) || book.life.zevovaData == nullptr)
    return counters;
  if (GameData* game = book.game) {
    ++game->totalPets;
    // The tenth pet is the first total above 9.
    TotalGrew(book, "totalPets", game->totalPets, 9, Achievements::L08_RadishWhisperer);
  }
  pet.previousRelationshipTypes.push_back(RelationshipTypePet::Pet);
  NoteInJournal(book.life, JournalKind::Pet, pet.name);
  return Snapshot("Pet", RelationshipType::Pet, *book.life.zevovaData, pet);
}

bool RecordHatWin(Hats hat, RecordBook& book) {
  if (hat == Hats::NO_HAT) return false;
  if (GameData* game = book.game) {
    // Unlocked before the size is read, so the hat just won can be the 56th that passes the test
    // below.
    game->UnlockHat(hat);
    if (hat == Hats::HAT_40_Mushroom) book.storefront.UnlockAchievement(Achievements::L04_Miseta);
    if (game->unlockedHats.size() > 55) book.storefront.UnlockAchievement(Achievements::L12_HatTrick);
  }
  // Counts wins, not distinct hats: winning the same hat twice adds two, with or without a game
  // record.
  ++book.life.totalHatsWon;
  return true;
}

}  // namespace sprigel
