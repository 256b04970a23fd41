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

// The age looks a turnip's face and body show: `from` alone, or cross-faded toward `to` as the age
// runs over min..max (the blend's value is the age itself).
struct AgeLooks {
  int from = 1;
  int to = 0;  // 0: `from` is shown fixed
  float min = 0, max = 1;
  bool Blends() const { return to != 0; }
  // The look that shows most at `ageYears`: the destination from the blend's midpoint on.
  int Dominant(float ageYears) const { return Blends() && ageYears >= (min + max) / 2 ? to : from; }
};

struct TurnipSprites {
  std::string face, body, hair, hat, lowerHair;
  // The destination look's face and body while the looks cross-fade (empty when fixed).
  std::string faceTop, bodyTop;
  AgeLooks looks;
  bool hairShown = true;
  bool hatShown = false;
  float hatScale = 1;
};

struct PetSprites {
  std::string face, body, ears, tail;
};

// The three age looks: 1 up to 40, cross-faded to 2 over 40..50, to 3 over 50..65, then 3.
AgeLooks AgeLooksAt(float ageYears);
// The face shown: the record's mood, unless a reaction is playing; with none, a Cry counter-reaction
// shows the sad face.
Mood FaceMood(Mood mood, Reactions reaction, CounterReaction counterReaction = CounterReaction::NULL_);
// Hats that cover the head, hiding its leaves.
bool HatHidesHair(Hats hat);
// A hat sits smaller on a young head and reaches its full size at 41.
float HatScale(float ageYears);
TurnipSprites ChooseTurnipSprites(const ZevovaData& turnip, Reactions reaction,
                                  CounterReaction counterReaction = CounterReaction::NULL_);

// The word the pets' drawings are named with ("gato", "perro", ...).
std::string_view PetWord(PetType type);
// With `art`, a kind it has no drawings for borrows the cat's.
PetSprites ChoosePetSprites(const PetData& pet, const engine::SpriteLibrary* art = nullptr);

}  // namespace sprigel::presentation
