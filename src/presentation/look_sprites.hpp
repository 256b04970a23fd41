#pragma once

// Which drawings a character wears: chosen from its record (face, body, hair and hat types, age, mood,
// hat) and, for a turnip, the reaction it is showing. Pure, so the stage and the tests agree.

#include "data/enums.hpp"

#include <string>
#include <string_view>

namespace sprigel {
class PetData;
class ZevovaData;
}  // namespace sprigel

namespace sprigel::engine {
class SpriteLibrary;
}

namespace sprigel::presentation {

struct TurnipSprites {
  std::string face, body, hair, hat, lowerHair;
  bool hairShown = true;
  bool hatShown = false;
  float hatScale = 1;
};

struct PetSprites {
  std::string face, body, ears, tail;
};

// The three age looks: 1 up to middle age, 2 from the mid-forties, 3 from the late fifties.
int AgeLook(float ageYears);
// The face shown: the record's mood, unless a reaction is playing.
Mood FaceMood(Mood mood, Reactions reaction);
// Hats that cover the head, hiding its leaves.
bool HatHidesHair(Hats hat);
// A hat sits smaller on a young head and reaches its full size at 41.
float HatScale(float ageYears);
TurnipSprites ChooseTurnipSprites(const ZevovaData& turnip, Reactions reaction);

// The word the pets' drawings are named with ("gato", "perro", ...).
std::string_view PetWord(PetType type);
// With `art`, a kind it has no drawings for borrows the cat's.
PetSprites ChoosePetSprites(const PetData& pet, const engine::SpriteLibrary* art = nullptr);

}  // namespace sprigel::presentation
