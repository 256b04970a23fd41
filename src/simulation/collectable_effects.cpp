/*
 * Applies one item to a character: it changes the life expectancy in place, raises the counters
 * and returns the reaction, text and death for the caller to play. The item type picks the effect,
 * and mushrooms and unlucky surprises share one penalty. Only an apple eaten by the player reaches
 * the game record, the storefront and the save; the other counts stay in the life record.
 */
#include "simulation/collectable_effects.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "simulation/achievement_events.hpp"

#include <algorithm>

namespace sprigel {

namespace {

// The floating texts spell these year amounts out as literals, so a changed amount needs its text
// changed too.
constexpr float kAppleYears = 5;
constexpr float kMushroomYears = 10;
constexpr float kSurpriseYears = 10;
constexpr float kPotionPet = 25;
constexpr float kPotionTurnip = 100;

bool IsPet(const CharacterData& c) {
  return c.characterType == CharacterType::NpcPet;
}

void Spoil(ItemEffect& effect, CharacterData& recipient) {
  recipient.lifeExpectancy -= kMushroomYears;
  effect.floatingText = "-10";
  effect.reaction = IsPet(recipient) ? Reactions::Denial : Reactions::Anger;
}

// A surprise for a romance, a child or a parent counts toward the mission's deliveries.
void CountDelivery(const ZevovaData& turnip, LifeData& life) {
  switch (turnip.relationshipType) {
    case RelationshipType::Romantic:
      ++life.totalSurprisesDeliveredToRomances;
      break;
    case RelationshipType::Son:
      ++life.totalSurprisesDeliveredToChildren;
      break;
    case RelationshipType::Parent:
      ++life.totalSurprisesDeliveredToParents;
      break;
    default:
      break;
  }
}

}  // namespace

ItemEffect ApplyCollectableEffect(CollectableItemType type, CharacterData& recipient, RecordBook& book,
                                  RandomSource& random) {
  ItemEffect effect;
  LifeData& life = book.life;
  const bool isPlayer = recipient.characterType == CharacterType::Player;
  switch (type) {
    case CollectableItemType::Bottle:
      effect.dies = true;
      // The pet test also guards the cast below, which needs a ZevovaData record.
      if (life.gameMode == GameMode::Mission && !IsPet(recipient)) {
        ++life.totalPoisonedTurnips;
        if (static_cast<const ZevovaData&>(recipient).relationshipType == RelationshipType::Enemies)
          ++life.totalPoisonedEnemies;
      }
      break;
    case CollectableItemType::Apple:
      recipient.lifeExpectancy += kAppleYears;
      effect.reaction = Reactions::Gratitude;
      effect.floatingText = "+5";
      // The game record is optional: without it the apple still adds its years but is not counted.
      // The fifth apple is the first to pass the test for the achievement.
      if (isPlayer && book.game != nullptr) {
        GameData& game = *book.game;
        ++game.totalApples;
        book.storefront.UpdateStat("totalApples", game.totalApples);
        if (book.saveGame) book.saveGame();
        if (game.totalApples > 4) book.storefront.UnlockAchievement(Achievements::L01_HealthyTurnip);
      }
      break;
    case CollectableItemType::Potion:
      // A potion lifts the expectancy to a floor and never lowers it: a turnip at 80 goes to 100,
      // one at 112 stays at 112.
      recipient.lifeExpectancy =
          std::max(recipient.lifeExpectancy, IsPet(recipient) ? kPotionPet : kPotionTurnip);
      effect.floatingText = "100%";
      effect.reaction = Reactions::Gratitude;
      break;
    case CollectableItemType::Mushroom:
      Spoil(effect, recipient);
      if (isPlayer) ++life.totalMushroomsEaten;
      break;
    case CollectableItemType::Surprise:
      // Draws of 51 to 99 spoil the surprise and 0 to 50 help, so 50 itself is still good.
      if (random.Range(0, 100) > kSurpriseBadAbove) {
        Spoil(effect, recipient);
      } else {
        recipient.lifeExpectancy += kSurpriseYears;
        effect.floatingText = "+10";
        if (!isPlayer) effect.reaction = Reactions::Gratitude;
      }
      // A delivery counts whether the surprise turned out good or bad. The type test keeps out
      // pets and the player, and makes the cast valid.
      if (recipient.characterType == CharacterType::NpcTurnip)
        CountDelivery(static_cast<const ZevovaData&>(recipient), life);
      break;
  }
  return effect;
}

}  // namespace sprigel
