#pragma once

// The success chance of an interaction, in whole percent (GetPercentPossibilityOfGoodInteraction):
// the need of the other for the kind, the relationship, both moods, the player's strengths, weaknesses
// and hat, clamped to 0..100; 110 when the player's hat makes it a sure success.

#include "data/character_data.hpp"
#include "data/enums.hpp"
#include "data/zevova_data.hpp"

namespace sprigel {

inline constexpr int kSureSuccess = 110;

// The bar of the kind (physical contact, intimacy or belonging); none for any other kind.
float BarOfKind(const CharacterData& data, InteractionType kind, float otherwise);

// Each term as it enters the sum, float terms truncated towards zero.
struct ChanceTerms {
  int need = 0;
  int relationship = 0;
  int otherMood = 0;
  int playerMood = 0;
  int hats = 0;       // bowler hat and eye
  int character = 0;  // strengths and weaknesses
  int jester = 0;
};
ChanceTerms GetChanceTerms(const ZevovaData& player, const CharacterData& other, InteractionType kind);

// True when the player's hat makes every interaction with this character succeed in this season.
bool IsSureSuccess(const ZevovaData& player, const CharacterData& other, Season season);

int GetPercentPossibilityOfGoodInteraction(const ZevovaData& player, const CharacterData& other,
                                           InteractionType kind, Season season);

}  // namespace sprigel
