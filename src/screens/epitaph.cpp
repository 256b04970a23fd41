/*
 * Sums up a finished life as a few facts and words them as an epitaph. The facts are gathered
 * first, from the player's record and the living characters around them; composing then needs only
 * those facts, the language's texts and a source of random draws. The text goes from length, pace
 * and traits, through identity, to the company at the end and the final mood. Draws are taken in
 * the order of the sentences, so moving or adding one changes the wording that a given sequence of
 * draws produces.
 */
#include "screens/epitaph.hpp"

#include "data/constants.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "lib/random_source.hpp"
#include "lib/textos.hpp"

#include <array>
#include <string_view>

namespace sprigel {

namespace {
using SW = StrengthsAndWeaknesses;

// The order here is the order in which the traits are read out. Flags in neither array, such as
// Identity or Satisfied, are worded separately and do not count as strengths or weaknesses.
constexpr std::array kStrengths{SW::Confident,  SW::SelfSufficient, SW::Courageous,
                                SW::Productive, SW::Sociable,       SW::Generous};
constexpr std::array kWeaknesses{SW::Distrustful,   SW::Insecure, SW::Fearful,
                                 SW::SelfConscious, SW::Sullen,   SW::Selfish};
constexpr float kLongLifeYears = 60;
constexpr float kSlowLifeSeconds = 600;

// A punctuation mark of the language; the English one while its table has none.
std::string Mark(std::string_view key, std::string_view fallback) {
  const TextTable* table = Textos::Table();
  // Looked up in the table directly, so that a missing entry can be told from a present one and
  // replaced by the fallback.
  const std::string* text = table == nullptr ? nullptr : table->Find(key);
  return text != nullptr ? *text : std::string(fallback);
}

// Takes one draw per call and appends it to `prefix` to pick among the numbered wordings.
std::string Variant(std::string_view prefix, RandomSource& draws) {
  return Textos::getText(std::string(prefix) + std::to_string(draws.Range(1, 3)));
}

std::string Traits(const std::vector<SW>& traits, RandomSource& draws) {
  std::vector<std::string> words;
  words.reserve(traits.size());
  for (const SW trait : traits)
    words.push_back(Variant("txt" + std::string(ToString(trait)) + "Lapida", draws));
  return JoinAsList(words);
}

// Follows `order`, not the flags' bit values, and returns an empty list when none is set.
std::vector<SW> Present(StrengthsAndWeaknesses flags, std::span<const SW> order) {
  std::vector<SW> out;
  for (const SW trait : order) {
    if (HasFlag(flags, trait)) out.push_back(trait);
  }
  return out;
}

// A count of 0 adds nothing, 1 takes the singular key and more the plural.
void AddCompany(std::vector<std::string>& words, int count, std::string_view one, std::string_view many) {
  if (count > 0) words.push_back(Textos::getText(count == 1 ? one : many));
}
}  // namespace

std::vector<StrengthsAndWeaknesses> EpitaphStrengths(StrengthsAndWeaknesses flags) {
  return Present(flags, kStrengths);
}

std::vector<StrengthsAndWeaknesses> EpitaphWeaknesses(StrengthsAndWeaknesses flags) {
  return Present(flags, kWeaknesses);
}

EpitaphFacts EpitaphFactsOf(const LifeData& life, bool goalsAchieved) {
  EpitaphFacts facts;
  // Without a player record the flags and age keep their defaults.
  if (life.zevovaData != nullptr) {
    facts.flags = life.zevovaData->strengthsAndWeaknesses;
    facts.ageYears = life.zevovaData->ageYears;
  }
  facts.playTime = life.playTime;
  facts.mission = life.gameMode == GameMode::Mission;
  facts.goalsAchieved = goalsAchieved;
  for (const auto& record : life.zevovaList) {
    // Only the living count as company.
    if (record->died) continue;
    // Pets are told apart by their class first; a pet record with another relationship is dropped
    // and never tried as a turnip.
    if (const auto* pet = dynamic_cast<const PetData*>(record.get())) {
      if (pet->relationshipType == RelationshipTypePet::Pet) ++facts.pets;
      continue;
    }
    const auto* turnip = dynamic_cast<const ZevovaData*>(record.get());
    if (turnip == nullptr) continue;
    const RelationshipType r = turnip->relationshipType;
    // The tests are independent, so a record adds to each count whose test it passes.
    if (Constants::IsFamily(r)) ++facts.family;
    if (r == RelationshipType::Friends || r == RelationshipType::BestFriends) ++facts.friends;
    if (r == RelationshipType::Romantic) ++facts.lovers;
    if (r == RelationshipType::Partner) ++facts.partners;
  }
  return facts;
}

// With "and" as the joining word, three items give "a, b and c" and two give "a and b"; one stands
// alone and none gives an empty text.
std::string JoinAsList(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0)
      out += i + 1 == items.size() ? " " + Textos::getText("txtAnd") + " " : Mark("txtLapidaComma", ", ");
    out += items[i];
  }
  return out;
}

std::string ComposeEpitaph(const EpitaphFacts& facts, RandomSource& draws) {
  const std::string colon = Mark("txtLapidaColon", ": ");
  const std::string stop = Mark("txtLapidaStop", ".");
  const std::vector<SW> strengths = EpitaphStrengths(facts.flags);
  const std::vector<SW> weaknesses = EpitaphWeaknesses(facts.flags);

  // The limits are strict: an age of exactly 60 is long, and exactly 600 seconds of play is still
  // fast. "Many" starts at three traits, so none at all still reads as few.
  std::string text = Textos::getText(
      "txtLapida1",
      {{"duration", Textos::getText(facts.ageYears < kLongLifeYears ? "txtShort" : "txtLong")},
       {"pace", Textos::getText(facts.playTime > kSlowLifeSeconds ? "txtSlowPaced" : "txtFastPaced")},
       {"strengths", Textos::getText(strengths.size() > 2 ? "txtManyF" : "txtFewF")}});
  // The colon comes only with a list to follow it.
  if (!strengths.empty()) text += colon + Traits(strengths, draws);
  text += Textos::getText("txtLapida2",
                          {{"weaknesses", Textos::getText(weaknesses.size() > 2 ? "txtManyM" : "txtFewM")}});
  if (!weaknesses.empty()) text += colon + Traits(weaknesses, draws);
  text += stop + "\n";

  // Identity takes precedence when both flags are set; with neither, the line stays empty.
  if (HasFlag(facts.flags, SW::Identity)) {
    text += Variant("txtIdentityLapida", draws) + stop;
  } else if (HasFlag(facts.flags, SW::Confused)) {
    text += Variant("txtConfusedLapida", draws) + stop;
  }

  const int company = facts.family + facts.friends + facts.lovers + facts.partners + facts.pets;
  // A new line needs no space before its first sentence.
  if (!text.ends_with('\n')) text += " ";
  // Chosen by the sum of all groups: one relative and one pet make 2, which is already surrounded.
  text += Textos::getText(company == 0   ? "txtPassedLonely"
                          : company == 1 ? "txtPassedAccompanied"
                                         : "txtPassedSurrounded");
  std::vector<std::string> who;
  // Family has a single wording whatever its count, unlike the groups below.
  if (facts.family > 0) who.push_back(Textos::getText("txtFamily"));
  AddCompany(who, facts.friends, "txtFriend", "txtFriends");
  AddCompany(who, facts.lovers, "txtLover", "txtLovers");
  AddCompany(who, facts.partners, "txtPartner", "txtPartners");
  AddCompany(who, facts.pets, "txtPet", "txtPets");
  if (!who.empty()) text += " " + JoinAsList(who);

  // A mission ends content or not; a free life has neither.
  SW mood = facts.flags & (SW::Satisfied | SW::Dissatisfied);
  // A mission's result replaces the mood flags in the facts; outside a mission those flags stand.
  if (facts.mission) mood = facts.goalsAchieved ? SW::Satisfied : SW::Dissatisfied;
  // Satisfied is tested first, so it wins if both flags are set.
  if (HasFlag(mood, SW::Satisfied)) {
    text += " " + Textos::getText("txtAndHaving") + " " + Variant("txtSatisfiedLapida", draws) + stop;
  } else if (HasFlag(mood, SW::Dissatisfied)) {
    text += " " + Textos::getText("txtAndHaving") + " " + Variant("txtDissatisfiedLapida", draws) + stop;
  } else {
    // The sentence about company is left open until here, since a mood would continue it; without
    // one it gets its stop now.
    text += stop;
  }
  return text;
}

}  // namespace sprigel
