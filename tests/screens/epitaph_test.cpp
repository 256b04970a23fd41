/*
 * Checks the epitaphs composed from a life's facts. MakeLife turns a few counts and flags into a
 * LifeData, ComposeEpitaph words it under many seeds, and each result must be among the texts that
 * Expand unfolds from the case's pattern. Further tests cover the order of the traits and the
 * punctuation of another language. The words come from the shared Textos table, so a test that
 * composes text loads the table first and resets it afterwards.
 */
#include "screens/epitaph.hpp"

#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "lib/random_source.hpp"
#include "lib/textos.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace sprigel {
namespace {

using SW = StrengthsAndWeaknesses;

// Every text "{a|b}" stands for: each alternative of each brace in turn.
std::set<std::string> Expand(const std::string& pattern) {
  // Handles the first brace only and leaves the rest of the pattern to the recursive call, joining
  // each choice with each expansion of that rest. "{a|b} {c|d}" gives four texts: "a c", "a d", "b
  // c" and "b d". Braces cannot be nested, because the first '}' after the opening one ends the
  // choices.
  const std::size_t open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  const std::size_t close = pattern.find('}', open);
  std::set<std::string> out;
  const std::string choices = pattern.substr(open + 1, close - open - 1);
  // Has no condition, because the last choice has no bar after it and must still be added before
  // the break.
  for (std::size_t start = 0;;) {
    const std::size_t bar = choices.find('|', start);
    const std::string choice =
        choices.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    for (const std::string& rest : Expand(pattern.substr(close + 1)))
      out.insert(pattern.substr(0, open) + choice + rest);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

// How many companions of each kind a life has; a case names only those it needs and the others
// stay 0.
struct Company {
  int family = 0, friends = 0, deadFriends = 0, lovers = 0, partners = 0, pets = 0, strangers = 0;
};

// The returned life owns its turnips and pets. Family members are made as brothers and living
// friends as best friends, while dead friends are plain friends marked as died.
LifeData MakeLife(GameMode mode, float age, float playTime, SW flags, const Company& company) {
  LifeData life;
  life.gameMode = mode;
  life.playTime = playTime;
  life.zevovaData = std::make_unique<ZevovaData>();
  life.zevovaData->ageYears = age;
  life.zevovaData->strengthsAndWeaknesses = flags;
  auto add = [&](int count, RelationshipType relation, bool died) {
    for (int i = 0; i < count; ++i) {
      auto turnip = std::make_unique<ZevovaData>();
      turnip->relationshipType = relation;
      turnip->died = died;
      life.zevovaList.push_back(std::move(turnip));
    }
  };
  add(company.family, RelationshipType::Brother, false);
  add(company.friends, RelationshipType::BestFriends, false);
  add(company.deadFriends, RelationshipType::Friends, true);
  add(company.lovers, RelationshipType::Romantic, false);
  add(company.partners, RelationshipType::Partner, false);
  add(company.strangers, RelationshipType::Strangers, false);
  // Pets go into the same list as the turnips but are PetData with a relationship type of their
  // own, so add cannot make them.
  for (int i = 0; i < company.pets; ++i) {
    auto pet = std::make_unique<PetData>();
    pet->relationshipType = RelationshipTypePet::Pet;
    life.zevovaList.push_back(std::move(pet));
  }
  return life;
}

// One life and the pattern of texts allowed for it, with the choices written as Expand reads them.
struct EpitaphCase {
  const char* what;
  GameMode mode;
  float age;
  float playTime;
  SW flags;
  Company company;
  bool goalsAchieved;
  const char* expected;
};

// GoogleTest finds this by its name and prints a failing case by its label instead of dumping the
// struct's bytes.
void PrintTo(const EpitaphCase& c, std::ostream* out) {
  *out << c.what;
}

class EpitaphTable : public ::testing::TestWithParam<EpitaphCase> {
 protected:
  void SetUp() override {
    Textos::initFromFile("en", std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets/texts/texts-en.xml");
  }
  // The texts are shared state, so they are cleared after each case to keep English from leaking
  // into other tests.
  void TearDown() override { Textos::Reset(); }
};

TEST_P(EpitaphTable, ReadsOneOfItsCombinationsAndUsesEveryVariant) {
  const EpitaphCase& c = GetParam();
  const LifeData life = MakeLife(c.mode, c.age, c.playTime, c.flags, c.company);
  const std::set<std::string> allowed = Expand(c.expected);
  std::set<std::string> seen;
  // The number of different texts asked for after the loop depends on the pattern: the won mission
  // has one brace with two choices, so both must turn up, while the first life has 2 * 2 * 2 * 2 =
  // 16 texts and needs only four of them.
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    RandomSource draws(seed);
    const std::string text = ComposeEpitaph(EpitaphFactsOf(life, c.goalsAchieved), draws);
    EXPECT_TRUE(allowed.contains(text)) << c.what << ":\n" << text;
    seen.insert(text);
  }
  // Each draw is made anew, so the variants mix.
  EXPECT_GE(seen.size(), std::min<std::size_t>(allowed.size(), 4)) << c.what;
}

// The cases sit close to the limits: 59.9 years is short and 60 is long, 600 seconds is whirlwind
// and 700 unhurried, two traits are few and three are many. Identity and Confused add a sentence
// of their own and are not counted as traits. Only missions close with a phrase about their goals,
// so the flag leaves no mark on the free lives.
INSTANTIATE_TEST_SUITE_P(
    Lives, EpitaphTable,
    ::testing::Values(
        EpitaphCase{
            "a free life ending at 59.9 after 700 s with one friend", GameMode::FreeLife, 59.9f, 700,
            SW::Confident | SW::Sociable | SW::Selfish | SW::Identity, Company{.friends = 1}, true,
            "Lived a short, unhurried life with few strengths: {confidence|self-belief} and "
            "{charm|friendliness}, and few weaknesses: {selfishness|greed}.\n{Stayed true to itself to the "
            "very end|Always knew exactly who it was}. Left this world in the company of a friend."},
        EpitaphCase{
            "sixty is long; three strengths are many; the dead and strangers are no company",
            GameMode::FreeLife, 60, 600, SW::Confident | SW::Courageous | SW::Generous,
            Company{.deadFriends = 2, .strangers = 3}, true,
            "Lived a long, whirlwind life with many strengths: {confidence|self-belief}, "
            "{courage|bravery} and {generosity|a big heart}, and few weaknesses.\nLeft this world alone."},
        EpitaphCase{
            "a mission won among family, friends, a partner and pets", GameMode::Mission, 80, 100, SW::None,
            Company{.family = 1, .friends = 2, .partners = 1, .pets = 2}, true,
            "Lived a long, whirlwind life with few strengths, and few weaknesses.\nLeft this world "
            "surrounded by family, friends, a partner and pets and {at peace with everything|with every "
            "dream come true}."},
        EpitaphCase{
            "a mission lost, confused, with many weaknesses and a sweetheart", GameMode::Mission, 30, 900,
            SW::Distrustful | SW::Fearful | SW::Sullen | SW::Confused, Company{.lovers = 1}, false,
            "Lived a short, unhurried life with few strengths, and many weaknesses: {distrust|suspicion}, "
            "{fear|timidity} and {grumpiness|gloom}.\n{Never quite found its own path|Spent a lifetime "
            "searching for itself}. Left this world in the company of a sweetheart and {with a few "
            "regrets|with dreams still left to chase}."},
        EpitaphCase{
            "two sweethearts and two partners are plural", GameMode::FreeLife, 70, 10,
            SW::Productive | SW::Insecure | SW::SelfConscious, Company{.lovers = 2, .partners = 2}, true,
            "Lived a long, whirlwind life with few strengths: {hard work|drive}, and few weaknesses: "
            "{insecurity|self-doubt} and {shyness|awkwardness}.\nLeft this world surrounded by sweethearts "
            "and partners."}));

TEST(Epitaph, TraitsAreNamedInTheTombstonesOrder) {
  // The flags are combined in a mixed order, which a set of bits does not keep, so the order of
  // the result has to come from the functions. Identity is set too and must appear in neither
  // list.
  const SW flags = SW::Generous | SW::Confident | SW::Sociable | SW::Selfish | SW::Distrustful | SW::Identity;
  EXPECT_EQ(EpitaphStrengths(flags), (std::vector{SW::Confident, SW::Sociable, SW::Generous}));
  EXPECT_EQ(EpitaphWeaknesses(flags), (std::vector{SW::Distrustful, SW::Selfish}));
}

TEST(Epitaph, PunctuationComesFromTheLanguageWhenItHasIt) {
  // Defines just three texts. The others come out as their own keys, which is why the checks below
  // look for txtLapida2 and txtPassedLonely.
  Textos::initFromText("cn", R"(<textos><texto key="txtAnd">和</texto><texto key="txtLapidaComma">、</texto>
      <texto key="txtLapidaStop">。</texto></textos>)");
  // The language's comma joins without a space after it, but the word for "and" still has one on
  // each side.
  EXPECT_EQ(JoinAsList({"a", "b", "c"}), "a、b 和 c");
  const LifeData life = MakeLife(GameMode::FreeLife, 10, 10, SW::None, {});
  RandomSource draws(1);
  const std::string text = ComposeEpitaph(EpitaphFactsOf(life, true), draws);
  EXPECT_NE(text.find("txtLapida2。\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("txtPassedLonely。")) << text;
  // A plain TEST has no TearDown, so the table is reset by hand; the EXPECT checks above carry on
  // after a failure, so this line is still reached.
  Textos::Reset();
}

}  // namespace
}  // namespace sprigel
