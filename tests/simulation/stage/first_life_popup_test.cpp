// The pop-ups before a new life's birth: the introduction of the very first life (with the game
// stopped and the relation counters up) or a mission's hazard tutorial, each shown once; closing one
// marks it seen, saves the game record and lets the birth begin.

#include "lib/textos.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/popup_host.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace sprigel::testing {
namespace {

// Keeps each pop-up open until the test answers it.
class HeldPopups : public PopupHost {
 public:
  // Both callbacks are kept beside the texts, so a test can look at the pop-up first and press a
  // button later by calling one of them.
  struct Shown {
    std::string text, okText, koText;
    std::function<void()> onOk, onKo;
  };
  std::vector<Shown> shown;
  void ShowOverlayPopupOkKo(const std::string& text, const std::string& okText, const std::string& koText,
                            std::function<void()> onOk, std::function<void()> onKo) override {
    // The callbacks arrive by value and are moved into the record. Neither is called here, which
    // is what leaves the birth waiting.
    shown.push_back({text, okText, koText, std::move(onOk), std::move(onKo)});
  }
};

using Flags = std::array<bool, 4>;  // tutoTutoIniVidaLibre, tuto11, tuto12, tuto13

// The order here must match Flags, PopupCase::seen and the index in PopupCase::flag. Index 2, for
// example, is tuto12 in all of them.
Flags FlagsOf(const GameData& game) {
  return {game.tutoTutoIniVidaLibre, game.tuto11, game.tuto12, game.tuto13};
}

// One row describes a life before its start and the pop-up expected from it. The fields are filled
// by position in the table below, so a new field or a changed order means editing every row.
struct PopupCase {
  const char* name;
  bool mission;
  std::array<bool, 3> hazards;  // mole, moths, lightning
  Flags seen;
  const char* key;  // none when null
  // It is -1 in the rows without a pop-up. That value must not be used as an index, so those rows
  // leave the loop before the flag is looked up.
  int flag;         // the flag the pop-up sets
  bool answerKo;
};

TEST(StageFirstLifePopup, EachPopupShowsOnceThenTheBirthFollows) {
  // The rows also fix which pop-up wins. A first life shows the introduction even as a mission
  // with all three hazards, and a mole already seen (tuto11 true) lets the moths have their turn
  // with txtTuto12. A free life with the introduction seen shows nothing, whatever its hazards.
  const PopupCase cases[] = {
      {"first free life",
       false,
       {false, false, false},
       {false, false, false, false},
       "txtIntroInfo",
       0,
       false},
      {"first life is a mission",
       true,
       {true, true, true},
       {false, false, false, false},
       "txtIntroInfo",
       0,
       true},
      {"mole", true, {true, false, false}, {true, false, false, false}, "txtTuto11", 1, false},
      {"moths after the mole", true, {true, true, false}, {true, true, false, false}, "txtTuto12", 2, true},
      {"lightning", true, {false, false, true}, {true, false, false, false}, "txtTuto13", 3, false},
      {"free life ignores hazards",
       false,
       {true, true, true},
       {true, false, false, false},
       nullptr,
       -1,
       false},
      {"all seen", true, {true, true, true}, {true, true, true, true}, nullptr, -1, false},
  };
  // The expectations below compare the shown texts with their keys, so the texts must not be left
  // over from an earlier test.
  Textos::Reset();
  for (const PopupCase& row : cases) {
    SCOPED_TRACE(row.name);
    StageFixture f;
    // The mode, the hazards and the seen flags are all written before Prepare and InitGame, so the
    // choice of pop-up is made from this row's values.
    f.life.gameMode = row.mission ? GameMode::Mission : GameMode::FreeLife;
    f.life.topota = row.hazards[0];
    f.life.moths = row.hazards[1];
    f.life.lightning = row.hazards[2];
    f.game.tutoTutoIniVidaLibre = row.seen[0];
    f.game.tuto11 = row.seen[1];
    f.game.tuto12 = row.seen[2];
    f.game.tuto13 = row.seen[3];
    HeldPopups popups;
    GameController& c = f.Prepare();
    int saves = 0;
    c.Listeners().saveGame = [&] { ++saves; };
    c.SetPopups(&popups);
    c.InitGame(nullptr);
    // Flag 0 is the introduction, the one pop-up that stops the game time and touches the relation
    // counters.
    const bool first = row.flag == 0;

    if (row.key == nullptr) {
      EXPECT_TRUE(popups.shown.empty());
      // With nothing to answer, the start delay runs first and the sparkles follow. The extra 0.1
      // carries the clock just past the change to the birth animation.
      f.Seconds(GameController::kStartDelay + CharacterTimings::kBirthSparkles + 0.1);
      EXPECT_EQ(c.Player()->Anim(), CharacterAnim::Birth);
      EXPECT_EQ(saves, 0);
      EXPECT_EQ(FlagsOf(f.game), row.seen);
      continue;
    }
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].text, row.key);
    EXPECT_EQ(popups.shown[0].okText, "txtOk");
    EXPECT_EQ(popups.shown[0].koText, "");
    EXPECT_EQ(f.engine.time().timeScale(), first ? 0.0f : 1.0f);
    // Comparing whole lists checks the number of calls too: one call with false for the
    // introduction, none for a hazard tutorial.
    EXPECT_EQ(f.hud.relationCounters, first ? std::vector<bool>{false} : std::vector<bool>{});
    // Nothing goes on while it is open.
    f.Seconds(5);
    EXPECT_EQ(c.Player()->Anim(), CharacterAnim::PreBorn);
    EXPECT_EQ(saves, 0);

    // Either button has to give the same result, so the rows mix the two and everything below is
    // expected of both.
    const auto& answer = row.answerKo ? popups.shown[0].onKo : popups.shown[0].onOk;
    answer();
    Flags expected = row.seen;
    // One flag changes and the rest stay as they were. For the moths row, {true, true, false,
    // false} becomes {true, true, true, false}.
    expected[static_cast<std::size_t>(row.flag)] = true;
    EXPECT_EQ(FlagsOf(f.game), expected);
    EXPECT_EQ(saves, 1);
    // The counters are hidden once on closing, also after a hazard tutorial that never showed
    // them.
    EXPECT_EQ(f.hud.relationCountersHidden, 1);
    EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
    // The start delay is not waited for here: once the pop-up is answered, only the sparkles stand
    // before the birth.
    f.Seconds(CharacterTimings::kBirthSparkles + 0.1);
    EXPECT_EQ(c.Player()->Anim(), CharacterAnim::Birth);
    // Closing one pop-up must not open the next. The first mission row still has tuto11, tuto12
    // and tuto13 unseen at this point, yet the count stays at one.
    EXPECT_EQ(popups.shown.size(), 1u);
  }
}

TEST(StageFirstLifePopup, AHeadlessLifeAnswersAtOnceAndALifeWithoutPopupsGoesStraightToTheBirth) {
  for (const bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "answered at once" : "no pop-ups");
    StageFixture f;
    ImmediatePopupHost popups;
    GameController& c = f.Prepare();
    int saves = 0;
    c.Listeners().saveGame = [&] { ++saves; };
    if (immediate) c.SetPopups(&popups);
    c.InitGame(nullptr);
    // Without a host the introduction is not marked as seen and nothing is saved, although the
    // life starts all the same.
    EXPECT_EQ(f.game.tutoTutoIniVidaLibre, immediate);
    EXPECT_EQ(saves, immediate ? 1 : 0);
    EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
    // Answered at once, the birth starts a second later; without pop-ups, a second after that.
    f.Seconds(CharacterTimings::kBirthSparkles + 0.1);
    // The two runs differ by kStartDelay. After the sparkles alone the answered life is being
    // born, while the other still has most of that delay to go.
    EXPECT_EQ(c.Player()->Anim(), immediate ? CharacterAnim::Birth : CharacterAnim::PreBorn);
    f.Seconds(GameController::kStartDelay);
    EXPECT_EQ(c.Player()->Anim(), CharacterAnim::Birth);
  }
}

}  // namespace
}  // namespace sprigel::testing
