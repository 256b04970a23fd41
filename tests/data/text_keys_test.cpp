// The shipped text tables: both parse, hold the same keys as keys.txt, and
// hold every key the game composes from its enumerations.

#include "data/enums.hpp"
#include "lib/text_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sprigel {
namespace {

const std::filesystem::path kTextsDir = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "texts";
// The tables written so far, of the ten codes the game offers.
const std::vector<std::string> kShippedLangs = {"en", "es"};
const std::vector<std::string> kAllLangs = {"en", "es", "it", "pt", "fr", "de", "cn", "jp", "ca", "ru"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

const TextTable& Table(const std::string& lang) {
  static std::map<std::string, TextTable> tables;
  auto it = tables.find(lang);
  if (it == tables.end()) {
    auto parsed = TextTable::Parse(ReadFile(kTextsDir / ("texts-" + lang + ".xml")));
    if (!parsed) ADD_FAILURE() << "texts-" << lang << ".xml does not parse";
    it = tables.emplace(lang, parsed ? std::move(*parsed) : TextTable{}).first;
  }
  return it->second;
}

std::vector<std::string> KeyList() {
  std::vector<std::string> keys;
  std::istringstream in(ReadFile(kTextsDir / "keys.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() != '#') keys.push_back(line);
  }
  return keys;
}

// The names of the %name% placeholders of a text.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> names;
  std::size_t open = text.find('%');
  while (open != std::string::npos) {
    const std::size_t close = text.find('%', open + 1);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open + 1, close - open - 1);
    const bool isName = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (isName) names.insert(name);
    open = isName ? text.find('%', close + 1) : close;
  }
  return names;
}

// Every key the game builds from its enumerations and numbers.
std::vector<std::string> ComposedKeys() {
  std::vector<std::string> keys;
  auto add = [&keys](std::string key) { keys.push_back(std::move(key)); };
  for (RelationshipType r : EnumTraits<RelationshipType>::values) {
    if (r == RelationshipType::Dead) continue;  // a snapshot marker, never a character's relation
    add("txtRol" + std::string(ToString(r)));
    add("txtRol" + std::string(ToString(r)) + "Counter");
  }
  for (RelationshipTypePet r : EnumTraits<RelationshipTypePet>::values) {
    add("txtRolPet" + std::string(ToString(r)));
    add("txtRol" + std::string(ToString(r)) + "Counter");
  }
  for (ObjectiveType t : EnumTraits<ObjectiveType>::values) {
    add("txtGoal_" + std::string(ToString(t)));
    add("txtGoal_" + std::string(ToString(t)) + "_p");
  }
  for (Stages s : EnumTraits<Stages>::values) {
    add("txt" + std::string(ToString(s)) + "Title");
    add("txt" + std::string(ToString(s)) + "SubTitle");
  }
  for (StrengthsAndWeaknesses f : EnumTraits<StrengthsAndWeaknesses>::values) {
    if (f == StrengthsAndWeaknesses::None) continue;
    const std::string name(ToString(f));
    add("txt" + name);
    add("txtMsg" + name);
    add("txt" + name + "Lapida1");
    add("txt" + name + "Lapida2");
  }
  for (Hats h : EnumTraits<Hats>::values) {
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
  for (int mission = 1; mission <= 25; ++mission) add("txtMissionDescription_" + std::to_string(mission));
  for (const std::string& code : kAllLangs) add("txt_" + code);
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
};

// The placeholders each caller fills; every other text has none.
std::set<std::string> AllowedPlaceholders(const std::string& key) {
  if (key == "txtErrorFsGenericTryAgain") return {"error"};
  if (key == "txtLapida1") return {"duration", "pace", "strengths"};
  if (key == "txtLapida2") return {"weaknesses"};
  if (key.starts_with("txtGoal_")) return {"value"};
  if (key.starts_with("txtConsumeOther")) return {"name"};
  if (key == "txtScreenshotSaved") return {"file"};
  return {};
}

TEST(TextKeys, TablesHoldExactlyTheListedKeys) {
  const std::vector<std::string> listed = KeyList();
  const std::set<std::string> listedSet(listed.begin(), listed.end());
  EXPECT_EQ(listedSet.size(), listed.size()) << "keys.txt lists a key twice";
  for (const std::string& lang : kShippedLangs) {
    const TextTable& table = Table(lang);
    std::set<std::string> keys;
    for (const auto& entry : table.Entries()) keys.insert(entry.key);
    EXPECT_EQ(keys.size(), table.Size());
    for (const std::string& key : listedSet) EXPECT_TRUE(keys.contains(key)) << lang << " lacks " << key;
    for (const std::string& key : keys)
      EXPECT_TRUE(listedSet.contains(key)) << lang << " has unlisted " << key;
  }
}

TEST(TextKeys, EveryKeyTheGameAsksForExists) {
  std::vector<std::string> wanted = ComposedKeys();
  wanted.insert(wanted.end(), kFixedKeys.begin(), kFixedKeys.end());
  for (const std::string& lang : kShippedLangs) {
    for (const std::string& key : wanted) EXPECT_TRUE(Table(lang).Contains(key)) << lang << " lacks " << key;
  }
}

TEST(TextKeys, PlaceholdersMatchAcrossLanguagesAndCallers) {
  const TextTable& english = Table("en");
  for (const std::string& lang : kShippedLangs) {
    for (const auto& entry : Table(lang).Entries()) {
      const std::set<std::string> names = Placeholders(entry.text);
      const std::set<std::string> allowed = AllowedPlaceholders(entry.key);
      for (const std::string& name : names) {
        EXPECT_TRUE(allowed.contains(name)) << lang << " " << entry.key << " uses %" << name << "%";
      }
      if (const std::string* text = english.Find(entry.key)) {
        EXPECT_EQ(names, Placeholders(*text)) << lang << " " << entry.key << " differs from English";
      }
    }
  }
  // Texts whose value is the point of the text must show it.
  for (const std::string& lang : kShippedLangs) {
    for (const char* key : {"txtErrorFsGenericTryAgain", "txtConsumeOtherApple", "txtGoal_YearsOfLife_p",
                            "txtGoal_MakeSons_p", "txtGoal_MakeExactPartners"}) {
      const std::string* text = Table(lang).Find(key);
      ASSERT_NE(text, nullptr) << lang << " " << key;
      EXPECT_FALSE(Placeholders(*text).empty()) << lang << " " << key;
    }
  }
}

TEST(TextKeys, TextsAreTidy) {
  for (const std::string& lang : kShippedLangs) {
    for (const auto& entry : Table(lang).Entries()) {
      const std::string& text = entry.text;
      // txtLapida2 follows the strengths directly and brings its own separator.
      if (entry.key != "txtLapida2") {
        EXPECT_NE(text.front(), ' ') << lang << " " << entry.key;
      }
      EXPECT_NE(text.back(), ' ') << lang << " " << entry.key;
      EXPECT_EQ(text.find("  "), std::string::npos) << lang << " " << entry.key;
      EXPECT_EQ(text.find('\t'), std::string::npos) << lang << " " << entry.key;
    }
  }
}

}  // namespace
}  // namespace sprigel
