/*
 * Turns a character's record into the names of the drawings it wears, without loading or drawing
 * anything. A turnip's names join a part word, a clamped type number and, for face and body, an
 * age look, with the mood ending the face's name. A pet's names join part and kind words, and its
 * whole set falls back to the cat's when the library has no body for its kind.
 */
#include "presentation/look_sprites.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"

#include <algorithm>
#include <cctype>

namespace sprigel::presentation {

namespace {
std::string Lower(std::string_view name) {
  std::string out(name);
  // Going through unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A type outside the drawn range takes the nearest drawing instead of naming one that does not
// exist: with 1 to 9, 0 gives "1" and 12 gives "9".
std::string Number(int value, int low, int high) {
  return std::to_string(std::clamp(value, low, high));
}
}  // namespace

// Neighbouring bands meet without a jump: at exactly 50 the first blend has fully reached look 2,
// and just past 50 the second starts from look 2.
AgeLooks AgeLooksAt(float ageYears) {
  if (ageYears < 40) return {1, 0, 0, 1};
  if (ageYears <= 50) return {1, 2, 40, 50};
  if (ageYears <= 65) return {2, 3, 50, 65};
  return {3, 0, 0, 1};
}

Mood FaceMood(Mood mood, Reactions reaction, CounterReaction counterReaction) {
  switch (reaction) {
    case Reactions::Neutral:
      return Mood::Serious;
    case Reactions::Sad:
      return Mood::Sad;
    case Reactions::Afraid:
      return Mood::Scared;
    case Reactions::Happy:
      return Mood::Happy;
    case Reactions::Denial:
    case Reactions::Anger:
      return Mood::Angry;
    case Reactions::Gratitude:
      return Mood::Neutral;
    default:
      return counterReaction == CounterReaction::Cry ? Mood::Sad : mood;
  }
}

bool HatHidesHair(Hats hat) {
  // These are the integer values of `Hats`, so renumbering the enum changes which hats hide the
  // leaves.
  static constexpr int kCovering[] = {3,  6,  7,  8,  9,  10, 11, 12, 13, 19, 21, 22, 23, 24, 25, 27, 29, 30,
                                      31, 32, 35, 36, 37, 38, 40, 43, 44, 47, 49, 51, 52, 53, 54, 55, 56};
  return std::find(std::begin(kCovering), std::end(kCovering), ToInt(hat)) != std::end(kCovering);
}

float HatScale(float ageYears) {
  return 0.75f + 0.25f * std::clamp(ageYears / 41.0f, 0.0f, 1.0f);
}

TurnipSprites ChooseTurnipSprites(const ZevovaData& turnip, Reactions reaction,
                                  CounterReaction counterReaction) {
  TurnipSprites s;
  s.looks = AgeLooksAt(turnip.ageYears);
  const std::string mood = Lower(ToString(FaceMood(turnip.mood, reaction, counterReaction)));
  const auto face = [&](int look) {
    return "cara_" + Number(turnip.caraType, 1, 4) + "_" + std::to_string(look) + "_" + mood;
  };
  const auto body = [&](int look) {
    return "cuerpo_" + Number(turnip.cuerpoType, 1, 7) + "_" + std::to_string(look);
  };
  // At 45 the looks are 1 and 2 over 40 to 50, so `face` ends in "_1_" plus the mood and `faceTop`
  // in "_2_" plus the same mood.
  s.face = face(s.looks.from);
  s.body = body(s.looks.from);
  if (s.looks.Blends()) {
    s.faceTop = face(s.looks.to);
    s.bodyTop = body(s.looks.to);
  }
  s.hair = "pelo_cabeza" + Number(turnip.pelosType, 1, 9);
  s.lowerHair = "pelo_pubis" + Number(turnip.pelosType, 1, 9);
  s.hatShown = turnip.hat != Hats::NO_HAT;
  s.hairShown = !HatHidesHair(turnip.hat);
  // The name is built even for NO_HAT, so users must check `hatShown` before drawing it.
  s.hat = "gorro" + std::to_string(ToInt(turnip.hat));
  s.hatScale = HatScale(turnip.ageYears);
  return s;
}

std::string_view PetWord(PetType type) {
  switch (type) {
    case PetType::Dog:
      return "perro";
    case PetType::Pig:
      return "cerdo";
    case PetType::Rabbit:
      return "conejo";
    case PetType::Hedgehog:
      return "erizo";
    case PetType::Cat:
      break;
  }
  return "gato";
}

PetSprites ChoosePetSprites(const PetData& pet, const engine::SpriteLibrary* art) {
  const auto named = [&pet](std::string_view word) {
    const std::string w(word);
    PetSprites s;
    s.face = "cara_" + w + "_" + Lower(ToString(pet.mood));
    s.body = "cuerpo_" + w;
    s.ears = "pelo" + Number(pet.pelosType, 1, 4) + "_" + w;
    s.tail = "cola" + Number(pet.colaType, 1, 4) + "_" + w;
    return s;
  };
  PetSprites s = named(PetWord(pet.petType));
  // Only the body is looked up, but all four names change together so that kinds never mix; the
  // pet's own mood and type numbers are kept.
  if (art != nullptr && !art->Has(s.body)) s = named(PetWord(PetType::Cat));
  return s;
}

}  // namespace sprigel::presentation
