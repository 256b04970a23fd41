// The tutorials of a first life played by input through the HUD: the walk, the selection with an
// arrow over every turnip, the interaction with an arrow at each button, each flag saved as it is
// learnt; none in a later life; the pictures of the device in use; a player who never does what a
// tutorial asks still plays on; tutorials taking turns; the banners keep clear of the needs panels; a
// won hat flies to its button and brings the new-hat tutorial; a walk hand in hand learnt at its goal.

#include "screens/game_menu/tutorial.hpp"

#include "game_menu_fixture.hpp"

#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "screens/game_menu/hud_parts.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace sprigel::testing {
namespace {

// What the tutorial layer shows, read from its objects as they stand.
Tutorial* TutorialOf(const GameMenu& hud) {
  return hud.gameObject().GetComponentInChildren<Tutorial>(true);
}

bool BannerShown(const Tutorial& t) {
  return t.rtBanner && t.rtBanner->gameObject().activeSelf();
}

// The drawings of the control pictures on show, by name.
std::vector<std::string> PictureNames(const Tutorial& t) {
  std::vector<std::string> names;
  for (const auto& picture : t.pictures) {
    if (picture) names.push_back(picture->gameObject().name());
  }
  return names;
}

// 0 right, 1 centre, 2 left.
bool FixedArrowShown(const Tutorial& t, int index) {
  const std::array<const engine::ui::RectTransform*, 3> arrows{t.rtArrowRight.get(), t.rtArrowCenter.get(),
                                                               t.rtArrowLeft.get()};
  const auto* arrow = arrows.at(static_cast<std::size_t>(index));
  return arrow != nullptr && arrow->gameObject().activeSelf();
}

// The arrows made for tutorials 2 and 3 still in the layer (none once hidden).
std::size_t ArrowObjectsAlive(const Tutorial& t) {
  std::size_t alive = 0;
  const engine::Transform& layer = t.transform();
  for (int i = 0; i < layer.childCount(); ++i) {
    const engine::GameObject& child = layer.GetChild(i).gameObject();
    if (child.name() == "arrowTuto2" || child.name() == "arrowTuto3") ++alive;
  }
  return alive;
}

// Where the arrow over `turnip` points, in the layer's space; false when it has none.
bool ArrowOver(const Tutorial& t, const CharacterManager& turnip, engine::Vec2& at) {
  for (const auto& [arrow, who] : t.arrownsTuto2) {
    if (who.get() == &turnip && arrow && arrow->gameObject().activeSelf()) {
      at = arrow->anchoredPosition();
      return true;
    }
  }
  return false;
}

// The won hat still flying to its button.
bool HatFlying(const GameMenu& hud) {
  for (engine::ui::Image* image : hud.goUI->GetComponentsInChildren<engine::ui::Image>()) {
    if (image->gameObject().name() == "HatWon") return true;
  }
  return false;
}

// A life being born into a game record that has taught nothing yet.
class FirstLifeRun : public GameMenuRun {
 protected:
  void PrepareRecords() override {
    game.tuto1 = game.tuto2 = game.tuto3 = game.tuto4 = game.tuto6 = false;
    game.tutoTutoIniVidaLibre = true;
    life.zevovaData->born = false;
    life.zevovaData->ageYears = 0;
  }
  void SetUp() override {
    GameMenuRun::SetUp();
    controller->Listeners().saveGame = [this] { ++gameSaves; };
    for (int i = 0; i < 600 && !controller->Player()->ControlEnabled(); ++i) Step();
    Step();
    tutorial = TutorialOf(*hud);
    ASSERT_NE(tutorial, nullptr);
  }
  // Holds the walk for `seconds`.
  void Walk(float seconds) {
    walk.walking = true;
    Seconds(seconds);
    walk.walking = false;
    Step();
  }
  std::string Banner() const { return tutorial->txtTitle ? tutorial->txtTitle->text() : ""; }

  Tutorial* tutorial = nullptr;
};

// A later life: every tutorial has been learnt.
class LaterLifeRun : public FirstLifeRun {
 protected:
  void PrepareRecords() override {
    FirstLifeRun::PrepareRecords();
    game.tuto1 = game.tuto2 = game.tuto3 = game.tuto4 = game.tuto5 = game.tuto6 = game.tuto7 = true;
    game.tutoFirstHat = game.tuto9 = game.tuto10 = true;
  }
};

TEST_F(FirstLifeRun, WalkingThenSelectingThenChoosingTeachesEachOnceAndSavesItsFlag) {
  ASSERT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_1_WALK));
  EXPECT_TRUE(BannerShown(*tutorial));
  EXPECT_EQ(Banner(), Textos::getText("txtTuto1"));
  // The banner slides down to the top edge.
  Seconds(Tutorial::kSlide + 0.1f);
  EXPECT_FLOAT_EQ(tutorial->rtBanner.get()->anchoredPosition().y, 0.0f);

  Walk(TutorialTriggers::kHoldToLearn - 0.3f);
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_1_WALK));
  ZevovaManager& near = AddTurnip(RelationshipType::Strangers, 2.5f);
  ZevovaManager& far = AddTurnip(RelationshipType::Strangers, 5.0f);
  const int saves = gameSaves;
  Walk(0.5f);
  EXPECT_TRUE(game.tuto1);
  EXPECT_GT(gameSaves, saves);

  // Selecting: the game waits, with an arrow over each other turnip's head.
  ASSERT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_2_SELECT));
  EXPECT_EQ(Banner(), Textos::getText("txtTuto2"));
  EXPECT_FALSE(controller->PlayingGame());
  EXPECT_FALSE(controller->Player()->ControlEnabled());
  ASSERT_EQ(tutorial->arrownsTuto2.size(), 2u);
  engine::Vec2 overNear;
  engine::Vec2 overFar;
  ASSERT_TRUE(ArrowOver(*tutorial, near, overNear));
  ASSERT_TRUE(ArrowOver(*tutorial, far, overFar));
  EXPECT_LT(overNear.x, overFar.x);
  const engine::ui::RectTransform& layer = engine::ui::EnsureRectTransform(tutorial->gameObject());
  EXPECT_NEAR(overNear.y, hud::WorldToLocal(layer, hud::HeadOf(near)).y + Tutorial::kAboveHead, 0.5f);

  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(hud->Selected(), &near);
  EXPECT_TRUE(game.tuto2);
  // Choosing: an arrow at each of the panel's three buttons; the panel stays open meanwhile.
  ASSERT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION));
  EXPECT_EQ(tutorial->arrownsTuto3.size(), 3u);
  Step();
  EXPECT_EQ(ArrowObjectsAlive(*tutorial), 3u);  // the selection's arrows are gone
  Seconds(GameMenu::kPanelTimeout + 1.0f);
  EXPECT_EQ(hud->Selected(), &near);

  Key(SDL_SCANCODE_A);  // Action1: physical contact
  EXPECT_TRUE(game.tuto3);
  EXPECT_FALSE(hud->TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION));
  EXPECT_TRUE(controller->PlayingGame());
  Step();
  EXPECT_EQ(ArrowObjectsAlive(*tutorial), 0u);
  // The first interaction after the tutorial succeeds whatever the draw.
  for (int i = 0; i < 400 && controller->InteractionInProgress(); ++i) Step();
  EXPECT_EQ(life.interactionsTotalOk, 1);
  Seconds(Tutorial::kSlide + 0.1f);
  EXPECT_FALSE(BannerShown(*tutorial));
}

TEST_F(FirstLifeRun, APlayerWhoNeverSelectsStillPlaysOn) {
  AddTurnip(RelationshipType::Strangers, 3.0f);
  Walk(TutorialTriggers::kHoldToLearn + 0.2f);
  ASSERT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_2_SELECT));
  Seconds(GameMenu::kTutorialPatience + 0.5f);
  EXPECT_FALSE(hud->TutorialShowing(TutorialType::TUTORIAL_2_SELECT));
  EXPECT_FALSE(hud->TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION));
  EXPECT_TRUE(controller->PlayingGame());
  EXPECT_TRUE(controller->Player()->ControlEnabled());
  EXPECT_FALSE(game.tuto2);
  EXPECT_EQ(ArrowObjectsAlive(*tutorial), 0u);
  // The life goes on: the walk moves the clock again.
  const float years = life.timeYears;
  Walk(1.0f);
  EXPECT_GT(life.timeYears, years);
}

// The walking tutorial holds the choosing of anyone; a player who never holds the walk long enough
// gets past it all the same, and on to choosing.
TEST_F(FirstLifeRun, APlayerWhoNeverHoldsTheWalkStillGetsToChooseSomeone) {
  ZevovaManager& other = AddTurnip(RelationshipType::Strangers, 3.0f);
  ASSERT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_1_WALK));
  Seconds(GameMenu::kTutorialPatience + 0.5f);
  EXPECT_FALSE(game.tuto1);
  ASSERT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_2_SELECT));
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(hud->Selected(), &other);
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION));
}

TEST_F(LaterLifeRun, ALifeAfterTheTutorialsWereLearntShowsNone) {
  AddTurnip(RelationshipType::Strangers, 3.0f);
  bool shown = false;
  walk.walking = true;
  for (int i = 0; i < 400; ++i) {
    Step();
    shown = shown || BannerShown(*tutorial) || tutorial->Type() != TutorialType::NONE;
  }
  walk.walking = false;
  EXPECT_FALSE(shown);
  EXPECT_TRUE(controller->Player()->ControlEnabled());
}

// The pictures by the device in use (the pad attached, else the keyboard): its keys or its pad's
// buttons, and none where the tutorial points at the screen instead.
TEST_F(GameMenuRun, EachDeviceShowsItsOwnPictures) {
  Tutorial* tutorial = TutorialOf(*hud);
  ASSERT_NE(tutorial, nullptr);
  struct Case {
    TutorialType type;
    engine::PadType pad;  // Other: the keyboard
    std::vector<std::string> pictures;
    int fixedArrow;  // -1: none
  };
  const std::vector<Case> cases{
      {TutorialType::TUTORIAL_1_WALK, engine::PadType::Other, {"control_keyboard_walk"}, -1},
      {TutorialType::TUTORIAL_1_WALK, engine::PadType::Xbox, {"control_xbox_walk"}, -1},
      {TutorialType::TUTORIAL_4_RUN, engine::PadType::Switch, {"control_switch_walk"}, -1},
      {TutorialType::TUTORIAL_3_INTERACTION,
       engine::PadType::Other,
       {"control_keyboard_action1", "control_keyboard_action2", "control_keyboard_action3"},
       -1},
      {TutorialType::TUTORIAL_3_INTERACTION,
       engine::PadType::PlayStation,
       {"control_playstation_action1", "control_playstation_action2", "control_playstation_action3"},
       -1},
      {TutorialType::TUTORIAL_5_NEW_HAT, engine::PadType::Other, {}, 2},
      {TutorialType::TUTORIAL_5_NEW_HAT, engine::PadType::Switch, {"control_switch_hats"}, -1},
      {TutorialType::TUTORIAL_7_ROMANCE, engine::PadType::Xbox, {}, -1},
      // No wearer remembered: no arrow.
      {TutorialType::TUTORIAL_8_FIRST_HAT_SEEN, engine::PadType::Other, {}, -1},
  };
  int device = kPad;
  for (const Case& c : cases) {
    Step({engine::PadDeviceEvent{device, false, engine::PadType::Xbox, "pad"}});
    if (c.pad != engine::PadType::Other) Step({engine::PadDeviceEvent{++device, true, c.pad, "pad"}});
    hud->StartTutorial(c.type);
    EXPECT_EQ(PictureNames(*tutorial), c.pictures) << ToString(c.type) << " " << static_cast<int>(c.pad);
    for (int arrow = 0; arrow < 3; ++arrow)
      EXPECT_EQ(FixedArrowShown(*tutorial, arrow), arrow == c.fixedArrow) << ToString(c.type) << " " << arrow;
    // Ended, with whatever followed it.
    for (TutorialType shown = c.type; shown != TutorialType::NONE; shown = tutorial->Type())
      hud->EndTutorial(shown);
    Step();
  }
}

TEST_F(GameMenuRun, ShowingTheSelectionWithNobodyAroundShowsTheBannerAloneAndHidingLeavesNoArrow) {
  Tutorial* tutorial = TutorialOf(*hud);
  hud->StartTutorial(TutorialType::TUTORIAL_2_SELECT);
  EXPECT_TRUE(BannerShown(*tutorial));
  EXPECT_EQ(tutorial->arrownsTuto2.size(), 0u);
  hud->EndTutorial(TutorialType::TUTORIAL_2_SELECT);  // the interaction's follows, with its arrows
  hud->EndTutorial(TutorialType::TUTORIAL_3_INTERACTION);
  AddTurnip(RelationshipType::Strangers, 3.0f);
  hud->StartTutorial(TutorialType::TUTORIAL_2_SELECT);
  EXPECT_EQ(tutorial->arrownsTuto2.size(), 1u);
  hud->EndTutorial(TutorialType::TUTORIAL_2_SELECT);
  hud->EndTutorial(TutorialType::TUTORIAL_3_INTERACTION);
  Step();
  EXPECT_EQ(ArrowObjectsAlive(*tutorial), 0u);
  Seconds(Tutorial::kSlide + 0.1f);
  EXPECT_FALSE(BannerShown(*tutorial));
}

// A tutorial that waits for the player is not pushed aside by one that does not; that one shows after.
// One that does not wait (the run's, which may stay all life) gives way, and comes back after.
TEST_F(GameMenuRun, TheFirstHatSeenWaitsForTheSelectionButNotForTheRun) {
  Tutorial* tutorial = TutorialOf(*hud);
  ZevovaManager& wearer = AddTurnip(RelationshipType::Strangers, 3.0f, Hats::HAT_26_Cyberpunk);
  hud->StartTutorial(TutorialType::TUTORIAL_2_SELECT);
  controller->Hud().StartTutorial(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN);
  controller->Hud().SetZevovaTutoFirstHatSeen(wearer.Data());
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_2_SELECT));
  hud->EndTutorial(TutorialType::TUTORIAL_2_SELECT);
  hud->EndTutorial(TutorialType::TUTORIAL_3_INTERACTION);
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN));
  Step();
  EXPECT_TRUE(FixedArrowShown(*tutorial, 1));
  controller->Hud().EndTutorial(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN);

  hud->StartTutorial(TutorialType::TUTORIAL_4_RUN);
  controller->Hud().StartTutorial(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN);
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN));
  EXPECT_FALSE(controller->TutorialShowing(TutorialType::TUTORIAL_4_RUN));
  controller->Hud().EndTutorial(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN);
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_4_RUN));
  EXPECT_TRUE(controller->TutorialShowing(TutorialType::TUTORIAL_4_RUN));
}

engine::Rect CanvasRect(const engine::ui::RectTransform& rect) {
  return rect.worldRect();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The stage's banner and the tutorial's both keep clear of the two needs panels, on a wide screen
// beside them and on a narrow one under them.
TEST_F(GameMenuRun, BannersNeverCoverTheNeedsPanels) {
  AddTurnip(RelationshipType::Known, 3.0f);
  for (engine::Vec2 screen : {engine::Vec2{1920, 1080}, engine::Vec2{1280, 720}, engine::Vec2{1440, 1080}}) {
    engine::ui::UiSystem::Of(engine).SetFallbackScreenSize(screen);
    Key(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(hud->cgNeedsPanelOther->gameObject().activeSelf());
    hud->ShowBanner(Stages::Youth);
    hud->StartTutorial(TutorialType::TUTORIAL_7_ROMANCE);
    Seconds(0.7f);
    const engine::Rect banner = CanvasRect(engine::ui::EnsureRectTransform(hud->cgBanner->gameObject()));
    const engine::Rect tutorial = CanvasRect(*TutorialOf(*hud)->rtBanner.get());
    const engine::Rect screenRect{0, 0, screen.x, screen.y};
    for (const engine::ui::RectTransform* panel :
         {hud->_rtNeedsPanel.get(), &engine::ui::EnsureRectTransform(hud->cgNeedsPanelOther->gameObject())}) {
      EXPECT_FALSE(Overlap(banner, CanvasRect(*panel))) << screen.x << "x" << screen.y;
      EXPECT_FALSE(Overlap(tutorial, CanvasRect(*panel))) << screen.x << "x" << screen.y;
    }
    for (const engine::Rect& r : {banner, tutorial}) {
      EXPECT_GE(r.x, 0.0f) << screen.x;
      EXPECT_LE(r.xMax(), screenRect.xMax()) << screen.x;
    }
    hud->EndTutorial(TutorialType::TUTORIAL_7_ROMANCE);
    Seconds(6.0f);
  }
}

// What a look tells of a hat: where it sits and its drawing.
class HatLook : public CharacterLookQueries {
 public:
  explicit HatLook(const CharacterManager& wearer) : _wearer(&wearer) {
    sprite->page = std::make_shared<engine::Image>(60, 40, 0xFF3050E0u);
    sprite->rect = {0, 0, 60, 40};
  }
  engine::Vec2 PositionHead() const override {
    const engine::Vec3 at = _wearer->transform().position();
    return {at.x, at.y + 1.6f};
  }
  engine::Vec3 GetHatPosition() const override {
    const engine::Vec2 head = PositionHead();
    return {head.x, head.y + 0.2f, 0.0f};
  }
  std::shared_ptr<const engine::Sprite> GetSpriteHat() const override { return sprite; }
  void EnablePoints() override {}
  void DisablePoints() override {}

  std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>();

 private:
  const CharacterManager* _wearer;
};

TEST_F(GameMenuRun, AWonHatFliesToTheHatsButtonThenTheNewHatTutorialWaitsForIt) {
  ZevovaManager& wearer = AddTurnip(RelationshipType::Strangers, 3.0f, Hats::HAT_26_Cyberpunk);
  HatLook look(wearer);
  wearer.SetLook(&look);
  controller->Hud().OnHatWin(wearer.Data());
  ASSERT_TRUE(HatFlying(*hud));
  EXPECT_EQ(game.unlockedHats.size(), 1u);
  engine::GameObject* hat = nullptr;
  for (engine::ui::Image* image : hud->goUI->GetComponentsInChildren<engine::ui::Image>()) {
    if (image->gameObject().name() == "HatWon") hat = &image->gameObject();
  }
  ASSERT_NE(hat, nullptr);
  const engine::ui::RectTransform& ui = engine::ui::EnsureRectTransform(*hud->goUI);
  const engine::Vec2 start = engine::ui::EnsureRectTransform(*hat).anchoredPosition();
  EXPECT_NEAR(start.x, hud::WorldToLocal(ui, look.GetHatPosition()).x, 1.0f);
  // Over the middle of the screen, grown.
  Seconds(2.5f);
  EXPECT_NEAR(engine::ui::EnsureRectTransform(*hat).anchoredPosition().x, 0.0f, 1.0f);
  EXPECT_NEAR(hat->transform().localScale().x, 1.5f, 0.01f);
  // Then at the hats button, which shows, and the new-hat tutorial stops the time.
  Seconds(2.3f);
  EXPECT_GT(engine::ui::EnsureRectTransform(*hat).anchoredPosition().x, 600.0f);
  Seconds(0.4f);
  EXPECT_FALSE(HatFlying(*hud));
  EXPECT_TRUE(hud->goBtHats->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_5_NEW_HAT));
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_FALSE(controller->Player()->ControlEnabled());
  // The hats key opens the panel: the tutorial is learnt and the game goes on.
  Key(SDL_SCANCODE_TAB);
  EXPECT_FALSE(hud->TutorialShowing(TutorialType::TUTORIAL_5_NEW_HAT));
  EXPECT_TRUE(game.tuto5);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_TRUE(controller->Player()->ControlEnabled());
  wearer.SetLook(nullptr);
}

// A hat landing while an item waits for its recipient: the item is given first, by the keys, and only
// then does the new-hat tutorial stop the time.
TEST_F(GameMenuRun, TheNewHatTutorialWaitsForAnItemBeingGiven) {
  ZevovaManager& wearer = AddTurnip(RelationshipType::Strangers, 3.0f, Hats::HAT_26_Cyberpunk);
  CollectableItemData& item = life.collectableItemList.emplace_back();
  item.itemType = CollectableItemType::Apple;
  item.active = true;
  item.posX = controller->Player()->transform().localPosition().x + 1.0f;
  controller->AddCollectableItem(item);
  walk.walking = true;
  for (int i = 0; i < 300 && !hud->SelectingForObject(); ++i) Step();
  walk.walking = false;
  ASSERT_TRUE(hud->SelectingForObject());
  controller->Hud().OnHatWin(wearer.Data());
  Seconds(6.0f);  // the flight has landed
  EXPECT_FALSE(HatFlying(*hud));
  EXPECT_FALSE(hud->TutorialShowing(TutorialType::TUTORIAL_5_NEW_HAT));
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  // The recipient is still chosen by the keys: left from the first candidate is the player.
  Key(SDL_SCANCODE_RIGHT);
  Key(SDL_SCANCODE_LEFT);
  ASSERT_EQ(hud->Selected(), controller->Player());
  Key(SDL_SCANCODE_A);
  Seconds(0.8f);
  Key(SDL_SCANCODE_LEFT);
  Key(SDL_SCANCODE_RETURN);
  Seconds(1.5f);
  EXPECT_TRUE(item.consumed);
  EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_5_NEW_HAT));
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

// Walking hand in hand explains itself the first time; only a walk that reaches its goal makes it
// learnt, so one broken off explains itself again next time.
TEST_F(GameMenuRun, AWalkHandInHandIsLearntOnceItReachesItsGoal) {
  ZevovaManager& love = AddTurnip(RelationshipType::Romantic, 3.0f);
  for (bool achieved : {false, true}) {
    const int saves = gameSaves;
    controller->Hud().ShowWalkInHandToRomance(love.Data());
    EXPECT_TRUE(hud->TutorialShowing(TutorialType::TUTORIAL_7_ROMANCE)) << achieved;
    controller->Hud().HideWalkInHandToRomanceOrPet(achieved);
    EXPECT_FALSE(hud->TutorialShowing(TutorialType::TUTORIAL_7_ROMANCE)) << achieved;
    EXPECT_EQ(game.tuto7, achieved);
    EXPECT_EQ(gameSaves, saves + (achieved ? 1 : 0));
  }
  controller->Hud().ShowWalkInHandToRomance(love.Data());
  EXPECT_FALSE(hud->TutorialShowing(TutorialType::TUTORIAL_7_ROMANCE));
}

}  // namespace
}  // namespace sprigel::testing
