/*
 * Opens the game-over card from a request, works its buttons and checks the answer string that
 * comes back when the card closes. The card's look and its answers depend on the life's mode and
 * on the booked mission result, so tests set those before opening it. The life's polaroids feed
 * the recap, whose frames are prepared from image files and then played in a loop. Buttons accept
 * input only in certain phases, which is why tests wait or poll ButtonsEnabled() before pressing.
 */
#include "game_over_fixture.hpp"

#include "engine/render/sprite.hpp"
#include "engine/ui/canvas_group.hpp"

#include <SDL_scancode.h>

namespace sprigel {
namespace {

using testing::FilePolaroidCapture;
using testing::GameOverRun;

// Builds one goal for the card's list. The value is the number shown in its text: YearsOfLife with
// 50 reads "Live to 50 years old".
ObjectiveData Goal(ObjectiveType type, std::int32_t value, bool achieved) {
  ObjectiveData goal;
  goal.type = type;
  goal.achievementValue = value;
  goal.isAchieved = achieved;
  return goal;
}

TEST_F(GameOverRun, AFreeLifeShowsItsTombstoneTakesTheDeathPolaroidAndAnswersResetByKeyboard) {
  AddPolaroid("friend.jpg", RelationshipType::Friends, 12, 0xFF0000);
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->ButtonsEnabled());
  EXPECT_EQ(TextOf(card->txtTitle), "Pip 59");
  // rfind with position 0 can match only at the start, so this is a prefix test; whatever follows
  // the colon is left unchecked.
  EXPECT_EQ(TextOf(card->txtRecap).rfind("Lived a short, unhurried life with few strengths: ", 0), 0u)
      << TextOf(card->txtRecap);
  EXPECT_EQ(TextOf(card->txtButtonRight), "New life");
  EXPECT_EQ(TextOf(card->txtButtonMenu), "Menu");
  EXPECT_EQ(TextOf(card->txtPolaroidTitle), "Rest in peace");
  EXPECT_EQ(TextOf(card->txtPolaroidNames), "Pip 59");
  EXPECT_EQ(card->imgLapida->sprite(), card->sprLapidaNormal);
  EXPECT_FALSE(card->goGoals->activeSelf());
  EXPECT_FALSE(card->goPolaroid->activeSelf());
  EXPECT_TRUE(card->goBtResumen->activeSelf());
  // The death polaroid is taken once and appended last.
  Frame();  // the keeper selects the first button
  EXPECT_EQ(capture.captures, 1);
  // One friend's picture was added above, and the card appends the death polaroid, which makes
  // two.
  ASSERT_EQ(life.polaroids.size(), 2u);
  EXPECT_EQ(life.polaroids.back().relationshipType, RelationshipType::Dead);
  EXPECT_EQ(Selected(), Child(card, "btNextOrRestart"));

  Key(SDL_SCANCODE_RETURN);
  Key(SDL_SCANCODE_RETURN);  // the buttons are off from the first press
  Run(0.6f);
  EXPECT_EQ(answer, "RESET");
  EXPECT_TRUE(main->overlays().empty());
  EXPECT_NE(std::find(logs.begin(), logs.end(), "[OverlayGameOver] OnButtonPressed -> btNextOrRestart"),
            logs.end());
}

TEST_F(GameOverRun, EachWayOnAnswersAsTheModeAndTheMissionDecide) {
  // One row is one press on a fresh card. When the last mission is completed both buttons answer
  // CREDITS, although the right one still reads "Next mission"; otherwise btMenu gives MENU, and
  // the other button gives NEXT after a win and RESET after a loss or a free life.
  struct Case {
    const char* what;
    GameMode mode;
    bool goalsAchieved;
    bool lastMission;
    const char* button;
    const char* goOnLabel;
    const char* menuLabel;
    const char* expected;
  };
  const Case cases[] = {
      {"free life, menu", GameMode::FreeLife, true, false, "btMenu", "New life", "Menu", "MENU"},
      {"mission won, next", GameMode::Mission, true, false, "btNextOrRestart", "Next mission", "Menu",
       "NEXT"},
      {"mission lost, again", GameMode::Mission, false, false, "btNextOrRestart", "Try again", "Menu",
       "RESET"},
      {"mission lost, menu", GameMode::Mission, false, false, "btMenu", "Try again", "Menu", "MENU"},
      {"last mission, go on", GameMode::Mission, true, true, "btNextOrRestart", "Next mission", "Credits",
       "CREDITS"},
      {"last mission, menu", GameMode::Mission, true, true, "btMenu", "Next mission", "Credits", "CREDITS"},
  };
  for (const Case& c : cases) {
    life.gameMode = c.mode;
    // The same life is reused for all rows and opening a card adds a death polaroid to it, so the
    // list is emptied to give each row the same start.
    life.polaroids.clear();
    // A marker no button gives, so an answer left over from the previous row cannot pass for this
    // one.
    answer = "<none>";
    GameOverCard booked;
    booked.goalsAchieved = c.goalsAchieved;
    booked.missionCompleted = c.goalsAchieved;
    booked.lastMissionCompleted = c.lastMission;
    booked.missionId = c.lastMission ? 25 : 4;
    OverlayGameOver* card = Open(Request(booked));
    ASSERT_NE(card, nullptr) << c.what;
    ASSERT_TRUE(card->ButtonsEnabled()) << c.what;
    EXPECT_EQ(TextOf(card->txtButtonRight), c.goOnLabel) << c.what;
    EXPECT_EQ(TextOf(card->txtButtonMenu), c.menuLabel) << c.what;
    Click(card, c.button);
    Run(0.6f);
    EXPECT_EQ(answer, c.expected) << c.what;
    EXPECT_TRUE(main->overlays().empty()) << c.what;
  }
}

TEST_F(GameOverRun, AMissionShowsItsGoalsAndTheFreeLifePopUpHoldsTheButtonsUntilItCloses) {
  life.gameMode = GameMode::Mission;
  GameOverCard booked;
  booked.missionId = 5;
  booked.missionCompleted = true;
  booked.freeLifeUnlocked = true;
  // The order matters: goal texts and check marks are read below by the same index. Index 2 is the
  // unachieved goal, so its check mark must stay off.
  booked.goals = {Goal(ObjectiveType::YearsOfLife, 50, true), Goal(ObjectiveType::MakeFriends, 1, true),
                  Goal(ObjectiveType::MakeFriends, 3, false)};
  // Four seconds let the card finish its entrance and the unlock pop-up open above it. From then
  // on Top() gives the pop-up and Card() the card underneath.
  Open(Request(booked), 4.0f);
  OverlayGameOver* card = Card();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->ButtonsEnabled());
  ASSERT_EQ(main->overlays().size(), 2u);
  HMScreen* popup = Top();
  Run(0.6f);
  EXPECT_EQ(TextOf(dynamic_cast<OverlayPopupOkKo*>(popup)->txtMessage),
            "Free life unlocked! Now you can live any life you like.");
  Click(card, "btMenu");  // under the pop-up: nothing happens
  EXPECT_EQ(answer, "<none>");

  EXPECT_TRUE(card->goGoals->activeSelf());
  // The goals panel has slid to x 0 and faded in; the tolerances allow for an animation that ends
  // a little off its exact target.
  EXPECT_NEAR(card->rtGoals->anchoredPosition().x, 0.0f, 0.5f);
  EXPECT_NEAR(card->cgGoals->alpha(), 1.0f, 0.01f);
  EXPECT_EQ(TextOf(card->_itemGoals[0]), "Live to 50 years old");
  // A value of 1 takes the singular wording, "friend" and not "friends".
  EXPECT_EQ(TextOf(card->_itemGoals[1]), "Make 1 friend");
  EXPECT_TRUE(card->_itemGoalChecks[0]->activeSelf());
  EXPECT_FALSE(card->_itemGoalChecks[2]->activeSelf());

  Run(0.5f);  // a press beside a button takes its selection for a moment
  Click(popup, "btOk");
  Run(0.6f);
  EXPECT_TRUE(card->ButtonsEnabled());
  Click(card, "btNextOrRestart");
  Run(0.6f);
  EXPECT_EQ(answer, "NEXT");
}

TEST_F(GameOverRun, TheRecapPlaysFriendsBeforePartnersAndTheDeathLastLeavingOutWhatWillNotLoad) {
  AddPolaroid("partner.jpg", RelationshipType::Partner, 10, 0x0000FF);
  AddPolaroid("friend-late.jpg", RelationshipType::Friends, 20, 0x00FF00);
  AddPolaroid("missing.jpg", RelationshipType::Friends, 1, 0);
  AddPolaroid("friend-early.jpg", RelationshipType::Friends, 5, 0xFF0000);
  std::filesystem::create_directories(saves.path() / "polaroids");
  // This file exists but cannot be decoded, unlike missing.jpg, so both ways of failing to load
  // are covered. The temporary stream closes at the end of the statement, so the text is on disk
  // before the card opens.
  std::ofstream(saves.path() / "polaroids" / "broken.jpg") << "not a picture";
  AddPolaroid("broken.jpg", RelationshipType::BestFriends, 2, 0);
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  const auto& frames = Recap()->frames();
  std::vector<std::string> order;
  std::vector<float> times;
  for (const auto& frame : frames) {
    order.push_back(frame.data.url);
    times.push_back(frame.GetTime());
  }
  // Pictures are grouped by relationship first and ordered by their number within the group: the
  // partner at 10 comes after the friend at 20. The two that fail to load are dropped, leaving
  // three pictures and the death.
  EXPECT_EQ(order,
            (std::vector<std::string>{"friend-early.jpg", "friend-late.jpg", "partner.jpg", "death.jpg"}));
  // The closing death picture stays for 5 s, the others for 1.5 s.
  EXPECT_EQ(times, (std::vector<float>{1.5f, 1.5f, 1.5f, 5.0f}));
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Error Loading Texture missing.jpg"), logs.end());
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Error Loading Texture broken.jpg"), logs.end());
}

TEST_F(GameOverRun, TheRecapLoopsItsPicturesInRealTimeAndGoesBack) {
  AddPolaroid("friend.jpg", RelationshipType::Friends, 10, 0xFF0000);
  AddPolaroid("partner.jpg", RelationshipType::Partner, 20, 0x00FF00);
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  engine.time().SetTimeScale(0);  // the game is paused behind the card; the recap runs in real time
  Click(card, "btResumen");
  // The waiting overlay comes, the pictures are ready, it goes and the recap fades in.
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<OverlayWaiting*>(Top()) != nullptr; }, 2.0f));
  EXPECT_EQ(TextOf(dynamic_cast<OverlayWaiting*>(Top())->txtMessage), "Gathering your memories…");
  ASSERT_TRUE(RunUntil([&] { return Recap()->gameObject().activeSelf(); }, 5.0f));
  EXPECT_FALSE(card->goButtons->activeSelf());
  EXPECT_TRUE(Recap()->goBtSave->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return card->ButtonsEnabled(); }, 2.0f));  // shown and playing
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Textures prepared"), logs.end());

  auto shown = [&] { return Recap()->imgLifeRecap->texture(); };
  const auto& frames = Recap()->frames();
  ASSERT_EQ(frames.size(), 3u);
  std::vector<int> sequence;
  std::vector<float> changes;
  float t = 0;
  // `last` starts as the picture already on show, frame 0, so the first recorded change is the
  // move to frame 1. The loop stops at 17.7 s, shortly after the seventh change is due.
  for (auto last = shown(); t < 17.7f; t += 0.02f) {
    Frame();
    if (shown() == last) continue;
    last = shown();
    changes.push_back(t);
    // The texture on show is matched to its frame by identity, which turns each change into an
    // index for the sequence check.
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (frames[i].texture == last) sequence.push_back(static_cast<int>(i));
    }
  }
  EXPECT_EQ(sequence, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
  ASSERT_EQ(changes.size(), 7u);
  // Each step waits for the frame after its time, so steps drift by up to a frame each.
  const float expected[] = {1.5f, 3.0f, 8.0f, 9.5f, 11.0f, 16.0f, 17.5f};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(changes[i], expected[i], 0.025f * (i + 1)) << i;

  Click(Child(card, "btVolver"));
  Run(0.7f);
  EXPECT_FALSE(Recap()->gameObject().activeSelf());
  EXPECT_TRUE(card->goButtons->activeSelf());
  EXPECT_TRUE(card->ButtonsEnabled());
}

TEST_F(GameOverRun, ALifeWithoutALoadablePolaroidHidesTheRecap) {
  AddPolaroid("missing.jpg", RelationshipType::Friends, 1, 0);
  GameOverRequest request = Request();
  // Without a capture no death polaroid is made, and the one remaining picture has no file, so the
  // recap ends up with no frames. The button that opens it is then hidden, while the menu button
  // stays usable.
  request.capture = nullptr;
  OverlayGameOver* card = Open(std::move(request));
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->ButtonsEnabled());
  EXPECT_TRUE(Recap()->frames().empty());
  EXPECT_FALSE(card->goBtResumen->activeSelf());
  EXPECT_TRUE(Child(card, "btMenu")->activeInHierarchy());
}

TEST_F(GameOverRun, JapaneseHasItsOwnTombstone) {
  // The language has to be set before the card opens, because the card chooses its tombstone
  // sprite then. A single inline text is enough here, since no caption is checked.
  Textos::initFromText("jp", "<textos><texto key=\"txtMenu\">メニュー</texto></textos>");
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->sprLapidaJP, nullptr);
  EXPECT_EQ(card->imgLapida->sprite(), card->sprLapidaJP);
  // If both fields held the same sprite, the check above would pass even with the normal tombstone
  // showing.
  EXPECT_NE(card->sprLapidaJP, card->sprLapidaNormal);
}

}  // namespace
}  // namespace sprigel
