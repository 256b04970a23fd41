// The shipped text tables: each of the ten languages keeps the rules of every table (the keys of
// keys.txt, each with a text, and English's placeholders and line breaks), and holds every key the
// game composes from its enumerations.

#include "data/enums.hpp"
#include "data/journal_entry.hpp"
#include "lib/text_languages.hpp"
#include "lib/text_table_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sprigel {
namespace {

// Built on the first call and kept for the whole run, so the tests and Table() share one folder
// object.
const TextTableFolder& Folder() {
  static const TextTableFolder folder(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "texts");
  return folder;
}

// The parsed table of `lang`, or nothing when it is absent or unreadable (which the rules test reports).
const std::optional<TextTable>& Table(std::string_view lang) {
  // std::less<> lets find() take the string_view without making a string. A map's nodes stay where
  // they are, so a reference handed out for one language is still good after another is added.
  static std::map<std::string, std::optional<TextTable>, std::less<>> tables;
  auto it = tables.find(lang);
  if (it == tables.end()) {
    // Check() fills `table` only through the pointer. An empty result is stored too, so a language
    // that fails is checked once here and not on every call; its report is dropped.
    std::optional<TextTable> table;
    Folder().Check(lang, &table);
    // The key is copied into a string of its own, because the caller's view may not last as long
    // as the static map.
    it = tables.emplace(std::string(lang), std::move(table)).first;
  }
  return it->second;
}

// Every key the game builds from its enumerations and numbers.
std::vector<std::string> ComposedKeys() {
  // The list is used only to look keys up, so its order is free and a key that came up twice would
  // merely be checked twice.
  std::vector<std::string> keys;
  auto add = [&keys](std::string key) { keys.push_back(std::move(key)); };
  for (RelationshipType r : EnumTraits<RelationshipType>::values) {
    if (r == RelationshipType::Dead) continue;  // a snapshot marker, never a character's relation
    add("txtRol" + std::string(ToString(r)));
    add("txtRol" + std::string(ToString(r)) + "Counter");
  }
  for (RelationshipTypePet r : EnumTraits<RelationshipTypePet>::values) {
    add("txtRolPet" + std::string(ToString(r)));
    // The counter key leaves out "Pet", unlike the key above it, so a pet's counter shares the
    // prefix of the character relations' counters.
    add("txtRol" + std::string(ToString(r)) + "Counter");
  }
  for (ObjectiveType t : EnumTraits<ObjectiveType>::values) {
    add("txtGoal_" + std::string(ToString(t)));
    // Each objective needs two texts: YearsOfLife gives txtGoal_YearsOfLife and
    // txtGoal_YearsOfLife_p.
    add("txtGoal_" + std::string(ToString(t)) + "_p");
  }
  for (Achievements a : EnumTraits<Achievements>::values) {
    add("txtAchievement_" + std::string(ToString(a)));
    add("txtAchievementDesc_" + std::string(ToString(a)));
  }
  for (Stages s : EnumTraits<Stages>::values) {
    add("txt" + std::string(ToString(s)) + "Title");
    add("txt" + std::string(ToString(s)) + "SubTitle");
  }
  for (StrengthsAndWeaknesses f : EnumTraits<StrengthsAndWeaknesses>::values) {
    // None is skipped so that no table has to carry txtNone, txtMsgNone and their two Lapida
    // lines.
    if (f == StrengthsAndWeaknesses::None) continue;
    const std::string name(ToString(f));
    add("txt" + name);
    add("txtMsg" + name);
    add("txt" + name + "Lapida1");
    add("txt" + name + "Lapida2");
  }
  for (Hats h : EnumTraits<Hats>::values) {
    // Hats are keyed by number, not by name: renaming one changes no key, but renumbering ties a
    // hat to a different pair of texts.
    add("txtGorro" + std::to_string(ToInt(h)) + "Title");
    add("txtGorro" + std::to_string(ToInt(h)) + "Description");
  }
  for (TutorialType t : EnumTraits<TutorialType>::values) {
    if (t != TutorialType::NONE) add("txtTuto" + std::to_string(ToInt(t)));
  }
  for (CollectableItemType c : EnumTraits<CollectableItemType>::values) {
    const std::string name(ToString(c));
    add("txtCollectableMessage" + name);
    add("txtConsumeOwn" + name);
    add("txtConsumeOther" + name);
  }
  for (Controls c : EnumTraits<Controls>::values) add("txtControl" + std::string(ToString(c)));
  // The bound is inclusive, txtMissionDescription_1 to txtMissionDescription_25. It is written
  // here rather than taken from an enumeration, so a further mission is not covered until this
  // number grows.
  for (int mission = 1; mission <= 25; ++mission) add("txtMissionDescription_" + std::to_string(mission));
  // Since every table is held to this list, each language must have a name for every language, its
  // own included.
  for (std::string_view code : kTextLanguages) add("txt_" + std::string(code));
  // The game-over card's journal: one line a kind, a death by its cause, a hazard by its warning.
  for (JournalKind k : EnumTraits<JournalKind>::values) {
    const std::string name(ToString(k));
    // These two kinds are asked for once per cause, as in txtJournalDied_ followed by the cause's
    // name; the bare txtJournalDied is not asked for.
    if (k == JournalKind::LovedOneDied || k == JournalKind::Died) {
      for (DeathCause c : EnumTraits<DeathCause>::values)
        add("txtJournal" + name + "_" + std::string(ToString(c)));
    } else if (k == JournalKind::HazardSurvived) {
      for (WarningType w : EnumTraits<WarningType>::values)
        add("txtJournal" + name + "_" + std::string(ToString(w)));
    } else {
      add("txtJournal" + name);
    }
  }
  return keys;
}

// Keys the game names as they stand.
const std::vector<std::string> kFixedKeys = {
    "txtOk",
    "txtCancel",
    "txtLoading",
    "txtPreparing",
    "txtErrorFsCorrupted",
    "txtErrorFsNoSpace",
    "txtErrorFsGenericTryAgain",
    "txtMsgEmptyName",
    "txtFreeLifeLocked",
    "txtFreeLifeUnlocked",
    "txtIntroInfo",
    "txtMission",
    "txtPlay",
    "txtPlayAgain",
    "txtLanguage",
    "txtResolution",
    "txtQuality",
    "txtVolumeFx",
    "txtVolumeMusic",
    "txtyear",
    "txtyears",
    "txtPhysicalContact",
    "txtBelonging",
    "txtIntimacy",
    "txtLifeExpectancy",
    "txtGentleness",
    "txtSubmission",
    "txtSociability",
    "txtHat",
    "txtProcreate",
    "txtChooseRecipient",
    "txtLapida1",
    "txtLapida2",
    "txtShort",
    "txtLong",
    "txtSlowPaced",
    "txtFastPaced",
    "txtManyF",
    "txtFewF",
    "txtManyM",
    "txtFewM",
    "txtAnd",
    "txtPassedLonely",
    "txtPassedAccompanied",
    "txtPassedSurrounded",
    "txtFamily",
    "txtFriend",
    "txtFriends",
    "txtLover",
    "txtLovers",
    "txtPartner",
    "txtPartners",
    "txtPet",
    "txtPets",
    "txtAndHaving",
    "txtPolaroidDeath",
    "txtResetLife",
    "txtResetMission",
    "txtNext",
    "txtQ_Low",
    "txtQ_Medium",
    "txtQ_High",
    "txtScreenshotSaved",
    "txtScreenshotFailed",
    "txtPageCard",
    "txtPageJournal",
    "txtPageFamily",
    "txtSeed",
    "txtReplayLife",
    "txtAlive",
    "txtDiedAt",
    "txtJournalEmpty",
    "txtJournalMore",
    "txtJournalObjectiveMetPlain",
};

// The placeholders each caller fills; every other text has none.
std::set<std::string> AllowedPlaceholders(const std::string& key) {
  // The sets are upper limits: a text that uses a name outside its set fails, while one that
  // leaves a name out passes this check.
  if (key == "txtErrorFsGenericTryAgain") return {"error"};
  if (key == "txtErrorFsCannotSave" || key == "txtErrorFsCannotRead") return {"folder", "error"};
  if (key == "txtNoticeSaveKeptAside") return {"file"};
  if (key == "txtLapida1") return {"duration", "pace", "strengths"};
  if (key == "txtLapida2") return {"weaknesses"};
  // The prefix covers both forms of each goal, with and without "_p".
  if (key.starts_with("txtGoal_")) return {"value"};
  if (key.starts_with("txtConsumeOther")) return {"name"};
  if (key == "txtVideoSaved") return {"path"};
  if (key == "txtScreenshotSaved") return {"file"};
  if (key == "txtMissionResultBest") return {"value", "total"};
  if (key == "txtSeed") return {"seed"};
  if (key == "txtDiedAt") return {"age"};
  if (key == "txtJournalMore") return {"count"};
  if (key == "txtJournalHatWon") return {"name", "hat"};
  if (key == "txtJournalObjectiveMet") return {"goal"};
  // This prefix test has to stay below the exact txtJournal names. Above them, it would answer for
  // txtJournalMore first and refuse its %count%.
  if (key.starts_with("txtJournal")) return {"name"};
  return {};
}

TEST(TextKeys, EveryLanguageHasATableThatKeepsTheRules) {
  // An assertion rather than an expectation, because the next line dereferences the pointer.
  ASSERT_NE(Folder().Keys(), nullptr);
  const std::set<std::string> listed(Folder().Keys()->begin(), Folder().Keys()->end());
  // The set drops repeats, so a key listed twice leaves it smaller than the list: three lines with
  // one repeated give 2 against 3.
  EXPECT_EQ(listed.size(), Folder().Keys()->size()) << "keys.txt lists a key twice";
  for (std::string_view lang : kTextLanguages) {
    const TextTableReport report = Folder().Check(lang);
    // Each problem becomes a failure of its own and the loop goes on, so one run shows everything
    // wrong in all the languages.
    for (const std::string& problem : report.Describe()) ADD_FAILURE() << problem;
  }
}

TEST(TextKeys, EveryKeyTheGameAsksForExists) {
  std::vector<std::string> wanted = ComposedKeys();
  wanted.insert(wanted.end(), kFixedKeys.begin(), kFixedKeys.end());
  for (std::string_view lang : kTextLanguages) {
    // A language without a table is passed over, as dereferencing the empty optional would be
    // undefined; EveryLanguageHasATableThatKeepsTheRules is the test that fails for it.
    if (!Table(lang)) continue;
    // An expectation, so one run names every missing key and not just the first.
    for (const std::string& key : wanted) EXPECT_TRUE(Table(lang)->Contains(key)) << lang << " lacks " << key;
  }
}

TEST(TextKeys, OnlyTheTextsWhoseCallersFillAPlaceholderHaveOne) {
  for (std::string_view lang : kTextLanguages) {
    if (!Table(lang)) continue;
    for (const auto& entry : Table(lang)->Entries()) {
      const std::set<std::string> allowed = AllowedPlaceholders(entry.key);
      // The names come without their percent signs. For txtDiedAt the set is {"age"}: a text with
      // %age% passes, and one with %name% fails.
      for (const std::string& name : TextPlaceholders(entry.text)) {
        EXPECT_TRUE(allowed.contains(name)) << lang << " " << entry.key << " uses %" << name << "%";
      }
    }
    // Texts whose value is the point of the text must show it.
    for (const char* key :
         {"txtErrorFsGenericTryAgain", "txtConsumeOtherApple", "txtGoal_YearsOfLife_p", "txtGoal_MakeSons_p",
          "txtGoal_MakeExactPartners", "txtVideoSaved", "txtMissionResultBest"}) {
      const std::string* text = Table(lang)->Find(key);
      // The pointer is dereferenced below, so a missing key has to stop here; that ends the whole
      // test, later languages included.
      ASSERT_NE(text, nullptr) << lang << " " << key;
      // One placeholder is enough: txtMissionResultBest passes with %value% alone. The loop above
      // has already checked that whatever is used is an allowed name.
      EXPECT_FALSE(TextPlaceholders(*text).empty()) << lang << " " << key;
    }
  }
}

TEST(TextKeys, TextsAreTidy) {
  for (std::string_view lang : kTextLanguages) {
    if (!Table(lang)) continue;
    for (const auto& entry : Table(lang)->Entries()) {
      const std::string& text = entry.text;
      // txtLapida2 follows the strengths directly and brings its own separator.
      if (entry.key != "txtLapida2") {
        EXPECT_NE(text.front(), ' ') << lang << " " << entry.key;
      }
      // The tombstone's separators end in the language's space, if it has one.
      if (entry.key != "txtLapidaColon" && entry.key != "txtLapidaComma") {
        EXPECT_NE(text.back(), ' ') << lang << " " << entry.key;
      }
      // This holds for the exempt keys too, so a separator may begin or end with one space but not
      // with two.
      EXPECT_EQ(text.find("  "), std::string::npos) << lang << " " << entry.key;
      EXPECT_EQ(text.find('\t'), std::string::npos) << lang << " " << entry.key;
    }
  }
}

}  // namespace
}  // namespace sprigel
