/*
 * Turns relationship changes and hat wins into marks on the life and the game record, and passes
 * the grown totals to the storefront. Each handler first lets TallyGameMenu see the event, then
 * stops unless a controller is attached. The handlers get a const character, so Own looks up the
 * life's writable record of it. That record's previousRelationshipTypes decides whether a relation
 * counts as new, so it is read before the new relation is added.
 */
#include "simulation/stage/headless_life_hud.hpp"

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "simulation/achievement_events.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>

namespace sprigel {

namespace {

template <typename T>
bool Contains(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The life's own record of `character` (the HUD is told about it by const reference).
template <typename Record>
Record* Own(LifeData& life, const CharacterData& character) {
  // The match is by address, so a copy of a character finds nothing and gives null. The cast is
  // unchecked: the caller must ask for the Record type that fits the character.
  for (const auto& record : life.zevovaList) {
    if (record.get() == &character) return static_cast<Record*>(record.get());
  }
  return nullptr;
}

// A game-record total that grew: reported, saved, and its achievement unlocked above `above`.
void TotalGrew(GameController& c, const char* stat, std::int32_t total, std::int32_t above,
               Achievements achievement) {
  c.Storefront().UpdateStat(stat, total);
  c.SaveGame();
  if (total > above) c.Storefront().UnlockAchievement(achievement);
}

}  // namespace

void HeadlessLifeHud::OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                                            RelationshipType newRelation) {
  TallyGameMenu::OnRelationshipChanged(character, oldRelation, newRelation);
  if (_controller == nullptr || newRelation == RelationshipType::Strangers) return;
  GameController& c = *_controller;
  LifeData& life = c.Life();
  ZevovaData* turnip = Own<ZevovaData>(life, character);
  if (turnip == nullptr || life.zevovaData == nullptr) return;
  const ZevovaData& player = *life.zevovaData;
  // The life's flags that the stage awards read.
  if (newRelation == RelationshipType::Friends && player.Stage() == Stages::PreTeen && turnip->ageYears > 6 &&
      turnip->ageYears <= 21)
    life.preTeenOrTeenFriend = true;
  // This range test leans on the enum's order: a value placed between Friends and Partner would
  // count as sociable too.
  if (newRelation >= RelationshipType::Friends && newRelation <= RelationshipType::Partner &&
      player.Stage() == Stages::Youth)
    life.isSociable = true;
  // Taken before the push_back at the end of this method; read after it, a first rise would look
  // like a repeat and miss the totals.
  const bool reachedBefore = Contains(turnip->previousRelationshipTypes, newRelation);
  if (!reachedBefore && c.Game() != nullptr) {
    GameData& game = *c.Game();
    if (newRelation == RelationshipType::Friends) {
      ++game.totalFriends;
      // The limit is exclusive: the 49th friend only updates the statistic and saves, the 50th
      // also unlocks. Later totals pass the test as well and ask for the unlock again.
      TotalGrew(c, "totalFriends", game.totalFriends, 49, Achievements::L03_FriendlyTurnip);
    } else if (newRelation == RelationshipType::Partner) {
      ++game.totalPartners;
      TotalGrew(c, "totalPartners", game.totalPartners, 49, Achievements::L06_Cassanabo);
    }
  }
  // A rise to a relation never held before is remembered (the family's values are below the others').
  if (newRelation != RelationshipType::Known && !Constants::IsFamily(newRelation) &&
      newRelation > oldRelation && !reachedBefore)
    turnip->previousRelationshipTypes.push_back(newRelation);
}

void HeadlessLifeHud::OnRelationshipChanged(const CharacterData& character, RelationshipTypePet oldRelation,
                                            RelationshipTypePet newRelation) {
  TallyGameMenu::OnRelationshipChanged(character, oldRelation, newRelation);
  if (_controller == nullptr || newRelation != RelationshipTypePet::Pet) return;
  GameController& c = *_controller;
  PetData* pet = Own<PetData>(c.Life(), character);
  // A pet that was lost and won back already has Pet in its list, so it stops here and is not
  // counted a second time.
  if (pet == nullptr || Contains(pet->previousRelationshipTypes, RelationshipTypePet::Pet)) return;
  if (GameData* game = c.Game()) {
    ++game->totalPets;
    TotalGrew(c, "totalPets", game->totalPets, 9, Achievements::L08_RadishWhisperer);
  }
  pet->previousRelationshipTypes.push_back(RelationshipTypePet::Pet);
}

void HeadlessLifeHud::OnHatWin(const CharacterData& character) {
  TallyGameMenu::OnHatWin(character);
  if (_controller == nullptr || character.characterType != CharacterType::NpcTurnip) return;
  GameController& c = *_controller;
  const Hats hat = static_cast<const ZevovaData&>(character).hat;
  // Everyone else wearing the won hat stops offering the game for it. This comes before the checks
  // below, so it happens even when there is no game record.
  for (CharacterManager* other : c.ListZevovas()) {
    if (other->IsPet() || other->IsPlayer()) continue;
    ZevovaData& turnip = static_cast<ZevovaManager*>(other)->Zevova();
    if (turnip.hat == hat) turnip.isRockPaperScissors = false;
  }
  if (hat == Hats::NO_HAT || c.Game() == nullptr) return;
  GameData& game = *c.Game();
  game.UnlockHat(hat);
  if (hat == Hats::HAT_40_Mushroom) c.Storefront().UnlockAchievement(Achievements::L04_Miseta);
  // The hat was added just above, so a win that brings the list to 56 hats unlocks this at once.
  if (game.unlockedHats.size() > 55) c.Storefront().UnlockAchievement(Achievements::L12_HatTrick);
  ++c.Life().totalHatsWon;
  c.CheckObjectives(false);
  c.SaveGame();
}

}  // namespace sprigel
