// The in-game HUD played by input: choosing a character by keys, pad and pointer, the panel's
// chances, an interaction chosen from the panel with its bubble and bar, counter-reactions answered
// and timed out, milestones with their polaroid, banners, warnings, the mole hiding the HUD, items.

#include "game_menu_fixture.hpp"

#include "data/polaroid_data.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "input/sprigel_input_manager.hpp"
#include "screens/game_menu/polaroid_photo.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/stage/clickable_character.hpp"
#include "simulation/stage/collectable_item_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel::testing {
namespace {

bool Shown(const engine::Handle<engine::ui::CanvasGroup>& group) {
  return group && group->gameObject().activeSelf();
}

TEST_F(GameMenuRun, SelectsByKeysPadAndPointerWithinTheLimitsAndWraps) {
  ZevovaManager& near = AddTurnip(RelationshipType::Strangers, 3);
  ZevovaManager& far = AddTurnip(RelationshipType::Strangers, 6);
  AddTurnip(RelationshipType::Strangers, 40);  // off the screen
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(hud->Selected(), &near);
  EXPECT_TRUE(Shown(hud->cgInteractionsPanel));
  EXPECT_EQ(hud->OtherBarsOf(), &near);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(hud->Selected(), &far);
  // Nobody further right within the limits: back to the farthest on the left.
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(hud->Selected(), &near);
  // The pad's left bumper goes left; with nobody left of the nearest it wraps to the farthest.
  PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(hud->Selected(), &far);
  Click(near);
  EXPECT_EQ(hud->Selected(), &near);
  // The panel closes by itself eight seconds (real time) after the selection.
  Seconds(GameMenu::kPanelTimeout + 0.3f);
  EXPECT_EQ(hud->Selected(), nullptr);
  EXPECT_EQ(hud->OtherBarsOf(), nullptr);
}

TEST_F(GameMenuRun, ThePointerPicksByTheTouchableAreaTheFrontOneAndNeverTheDeadTheUnbornOrTheGround) {
  ZevovaManager& alone = AddTurnip(RelationshipType::Strangers, 2);
  ZevovaManager& front = AddTurnip(RelationshipType::Strangers, 5);
  ZevovaManager& back = AddTurnip(RelationshipType::Strangers, 5.3f);
  ZevovaManager& dying = AddTurnip(RelationshipType::Strangers, 7);
  life.AddZevova(0, RelationshipType::Strangers, 0, 0, true, 8.5f, Hats::NO_HAT);
  life.zevovaList.back()->born = false;
  CharacterManager& unborn = *controller->AddZevovaFromData(*life.zevovaList.back());
  Step();
  const auto above = [](const CharacterManager& m, float dx, float dy) {
    engine::Vec3 at = m.transform().position();
    return engine::Vec3{at.x + dx, at.y + dy, 0};
  };
  // Empty ground between two of them, and the air above a head, pick nobody.
  ClickAt(above(alone, 1.4f, 0.3f));
  EXPECT_EQ(hud->Selected(), nullptr);
  ClickAt(above(alone, 0, 2.4f));
  EXPECT_EQ(hud->Selected(), nullptr);
  // The top of the head picks its turnip.
  const engine::Rect head = alone.Clickable().Bounds();
  ClickAt({head.center().x + 0.25f, head.yMax() - 0.35f, 0});
  EXPECT_EQ(hud->Selected(), &alone);
  // Where two overlap, the one drawn in front (the higher sprite order) is picked, whichever it is.
  ASSERT_GT(front.SpriteOrder(), back.SpriteOrder());
  ClickAt(above(front, 0.15f, 0.5f));
  EXPECT_EQ(hud->Selected(), &front);
  const int frontOrder = front.SpriteOrder();
  front.SetSpriteOrder(back.SpriteOrder());
  back.SetSpriteOrder(frontOrder);
  ClickAt(above(front, 0.15f, 0.5f));
  EXPECT_EQ(hud->Selected(), &back);
  // The dead and the unborn are never picked.
  dying.DoDie(false);
  Step();
  ClickAt(above(dying, 0, 0.5f));
  EXPECT_EQ(hud->Selected(), &back);
  ClickAt(above(unborn, 0, 0.3f));
  EXPECT_EQ(hud->Selected(), &back);
}

// A look that only keeps whether its selection points show.
class PointsLook : public CharacterLookQueries {
 public:
  explicit PointsLook(const CharacterManager& m) : _m(&m) {}
  engine::Vec2 PositionHead() const override {
    const engine::Vec3 at = _m->transform().position();
    return {at.x, at.y + 1.5f};
  }
  engine::Vec3 GetHatPosition() const override { return _m->transform().position(); }
  std::shared_ptr<const engine::Sprite> GetSpriteHat() const override { return nullptr; }
  void EnablePoints() override { shown = true; }
  void DisablePoints() override { shown = false; }
  bool shown = false;

 private:
  const CharacterManager* _m;
};

TEST_F(GameMenuRun, TheChosenCharacterAloneShowsItsSelectionPoints) {
  ZevovaManager& near = AddTurnip(RelationshipType::Strangers, 3);
  ZevovaManager& far = AddTurnip(RelationshipType::Strangers, 6);
  PointsLook nearLook(near), farLook(far);
  near.SetLook(&nearLook);
  far.SetLook(&farLook);
  Key(SDL_SCANCODE_RIGHT);
  ASSERT_EQ(hud->Selected(), &near);
  Step();
  EXPECT_TRUE(nearLook.shown);
  EXPECT_FALSE(farLook.shown);
  Click(far);
  ASSERT_EQ(hud->Selected(), &far);
  Step();
  EXPECT_FALSE(nearLook.shown);
  EXPECT_TRUE(farLook.shown);
  Seconds(GameMenu::kPanelTimeout + 0.3f);
  ASSERT_EQ(hud->Selected(), nullptr);
  EXPECT_FALSE(farLook.shown);
  near.SetLook(nullptr);
  far.SetLook(nullptr);
}

TEST_F(GameMenuRun, ThePanelShowsTheRulesChancesAndHidesThemUnderTheKamikazeHat) {
  ZevovaManager& other = AddTurnip(RelationshipType::Known, 3);
  Key(SDL_SCANCODE_RIGHT);
  ASSERT_EQ(hud->Selected(), &other);
  const ZevovaData& player = controller->Player()->Zevova();
  for (InteractionType type :
       {InteractionType::PhysicalContact, InteractionType::Intimacy, InteractionType::Belonging}) {
    EXPECT_EQ(hud->ChanceShown(type),
              GetPercentPossibilityOfGoodInteraction(player, other.Data(), type, controller->CurrentSeason()))
        << ToString(type);
  }
  controller->Player()->Zevova().hat = Hats::HAT_14_Kamikaze;
  Step();
  EXPECT_EQ(hud->ChanceShown(InteractionType::Intimacy), -1);
}

TEST_F(GameMenuRun, AHatWearerTheHatOfWhichIsNotOwnedGetsRockPaperScissors) {
  ZevovaManager& wearer = AddTurnip(RelationshipType::Strangers, 3, Hats::HAT_26_Cyberpunk);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_TRUE(wearer.Zevova().isRockPaperScissors);
  EXPECT_TRUE(hud->goButtonsRockPaperScissors->activeSelf());
  EXPECT_FALSE(hud->goButtonsInteractions->activeSelf());
  hud->HideInteractionPanel(true);
  game.unlockedHats.push_back(Hats::HAT_26_Cyberpunk);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_FALSE(wearer.Zevova().isRockPaperScissors);
  EXPECT_TRUE(hud->goButtonsInteractions->activeSelf());
}

TEST_F(GameMenuRun, AnInteractionChosenFromThePanelPlaysAndShowsItsBubbleAndBar) {
  ZevovaManager& other = AddTurnip(RelationshipType::Known, 3);
  bool bubble = false;
  bool bar = false;
  // A neutral result moves no points: play again until one does.
  int played = 0;
  for (; played < 5 && !(bubble && bar); ++played) {
    Key(SDL_SCANCODE_RIGHT);
    ASSERT_EQ(hud->Selected(), &other);
    Key(SDL_SCANCODE_W);  // Action2: intimacy
    EXPECT_EQ(hud->Selected(), nullptr);
    EXPECT_TRUE(controller->InteractionInProgress());
    for (int i = 0; i < 800 && (controller->InteractionInProgress() ||
                                !controller->Player()->ControlEnabled() || i < 250);
         ++i) {
      Step();
      bubble = bubble || hud->ReactionOf() == &other;
      bar = bar || !hud->RelationshipBars().empty();
      if (controller->CounterReactionOffered()) Key(SDL_SCANCODE_W);
    }
  }
  EXPECT_TRUE(bubble);
  EXPECT_TRUE(bar);
  EXPECT_EQ(life.interactionsTotalOk + life.interactionsTotalNeutral + life.interactionsTotalKo, played);
}

TEST_F(GameMenuRun, ACounterReactionIsAnsweredByKeyOrTimesOut) {
  ZevovaManager& other = AddTurnip(RelationshipType::Strangers, 3);
  ASSERT_TRUE(PlayUntilOffered(other));
  EXPECT_TRUE(Shown(hud->cgCounterReactionPanel));
  Key(SDL_SCANCODE_D);  // Action3: sorry
  EXPECT_FALSE(controller->CounterReactionOffered());
  Seconds(3.0f);
  EXPECT_EQ(controller->CounterReactionsAnswered(), 1);
  EXPECT_FALSE(Shown(hud->cgCounterReactionPanel));
  EXPECT_TRUE(controller->Player()->ControlEnabled());

  ASSERT_TRUE(PlayUntilOffered(other));
  Seconds(GameMenu::kPanelTimeout + 0.5f);
  EXPECT_FALSE(Shown(hud->cgCounterReactionPanel));
  EXPECT_EQ(controller->CounterReactionsAnswered(), 1);
  EXPECT_TRUE(controller->Player()->ControlEnabled());
}

TEST_F(GameMenuRun, AFirstFriendshipShowsItsPolaroidSavedAsASquarePngAndListedInTheLife) {
  ZevovaManager& friendly = AddTurnip(RelationshipType::Friends, 3);
  // Beside the player, as after a meeting.
  friendly.transform().SetPosition(controller->Player()->transform().position() + engine::Vec3{1.2f, 0, 0});
  // As the rules tell it: through the stage, which keeps the records and asks for the polaroid.
  controller->Hud().OnRelationshipChanged(friendly.Data(), RelationshipType::Known,
                                          RelationshipType::Friends);
  Step();
  EXPECT_TRUE(Shown(hud->cgPolaroid));
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_FALSE(controller->Player()->ControlEnabled());
  // The card's window shows what a camera of its own films between the two friends.
  const engine::ui::RawImage* photo = hud->polaroidPhoto->gameObject().GetComponent<engine::ui::RawImage>();
  ASSERT_NE(photo, nullptr);
  EXPECT_NE(photo->texture(), nullptr);
  const engine::GameObject* eye = engine.scenes().Find("cameraPolaroid");
  ASSERT_NE(eye, nullptr);
  EXPECT_NEAR(eye->transform().position().x,
              (controller->Player()->PositionX() + friendly.PositionX()) / 2.0f, 1e-3f);
  for (int i = 0; i < 400 && Shown(hud->cgPolaroid); ++i) {
    Step();
    RunUntilIdle(porting->currentPorting());
  }
  EXPECT_FALSE(Shown(hud->cgPolaroid));
  EXPECT_EQ(photo->texture(), nullptr);
  EXPECT_EQ(engine.scenes().Find("cameraPolaroid"), nullptr);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  ASSERT_EQ(life.polaroids.size(), 1u);
  EXPECT_EQ(life.polaroids[0].relationshipType, RelationshipType::Friends);
  EXPECT_EQ(lifeSaves, 1);
  EXPECT_EQ(game.totalFriends, 1);
  std::optional<engine::Image> png;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (entry.path().filename() == life.polaroids[0].url) png = engine::Image::LoadPng(entry.path().string());
  }
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width(), 1080);
  EXPECT_EQ(png->height(), 1080);
  EXPECT_TRUE(Shown(hud->cgRelationCounters));
  // The second time the same turnip becomes a friend only the counters show.
  hud->OnRelationshipChanged(friendly.Data(), RelationshipType::Known, RelationshipType::Friends);
  Step();
  EXPECT_FALSE(Shown(hud->cgPolaroid));
  EXPECT_EQ(game.totalFriends, 1);

  // Another friend within the same second (the clock stands still here) gets a file of its own.
  ZevovaManager& second = AddTurnip(RelationshipType::Friends, 5);
  controller->Hud().OnRelationshipChanged(second.Data(), RelationshipType::Known, RelationshipType::Friends);
  for (int i = 0; i < 400 && (i == 0 || Shown(hud->cgPolaroid)); ++i) {
    Step();
    RunUntilIdle(porting->currentPorting());
  }
  ASSERT_EQ(life.polaroids.size(), 2u);
  EXPECT_NE(life.polaroids[0].url, life.polaroids[1].url);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    files += entry.path().parent_path().filename() == "polaroids" ? 1 : 0;
  EXPECT_EQ(files, 2);
}

TEST_F(GameMenuRun, ABannerDropsInAndAWarningBlinksThreeTimes) {
  hud->ShowBanner(Stages::Youth);
  Seconds(0.6f);
  ASSERT_TRUE(Shown(hud->cgBanner));
  EXPECT_FLOAT_EQ(engine::ui::EnsureRectTransform(hud->cgBanner->gameObject()).anchoredPosition().y, -330.0f);
  Seconds(6.0f);
  EXPECT_FALSE(Shown(hud->cgBanner));

  hud->ShowWarning(WarningType::Moths);
  engine::GameObject* sign = hud->goWarnings[1].get();
  int blinks = 0;
  bool was = false;
  for (int i = 0; i < 200; ++i) {
    Step();
    if (sign->activeSelf() && !was) ++blinks;
    was = sign->activeSelf();
  }
  EXPECT_EQ(blinks, 3);
  EXPECT_FALSE(hud->WarningRunning(WarningType::Moths));
}

TEST_F(GameMenuRun, TheMoleHidesTheHud) {
  hud->HideUI();
  EXPECT_FALSE(hud->goUI->activeSelf());
}

TEST_F(GameMenuRun, AnItemIsOfferedToTheChosenRecipientAndConsumedOnOk) {
  ZevovaManager& other = AddTurnip(RelationshipType::Friends, 4);
  CollectableItemData& item = life.collectableItemList.emplace_back();
  item.itemType = CollectableItemType::Apple;
  item.active = true;
  item.posX = controller->Player()->transform().localPosition().x + 1.0f;  // a step ahead
  controller->AddCollectableItem(item);
  walk.walking = true;
  for (int i = 0; i < 300 && !hud->SelectingForObject(); ++i) Step();
  walk.walking = false;
  ASSERT_TRUE(hud->SelectingForObject());
  EXPECT_TRUE(Shown(hud->cgCollectableObjectsMessage));
  // The player is a candidate too: right picks the friend, left from there the player.
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(hud->Selected(), &other);
  Key(SDL_SCANCODE_LEFT);
  EXPECT_EQ(hud->Selected(), controller->Player());
  Key(SDL_SCANCODE_RIGHT);
  Key(SDL_SCANCODE_A);
  Seconds(0.8f);
  ASSERT_EQ(main->overlays().size(), 1u);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  // The question starts on Cancel, which goes back to choosing; OK gives it.
  Key(SDL_SCANCODE_RETURN);
  Seconds(0.8f);
  EXPECT_TRUE(hud->SelectingForObject());
  Click(other);
  Seconds(0.8f);
  ASSERT_EQ(main->overlays().size(), 1u);
  Key(SDL_SCANCODE_LEFT);
  Key(SDL_SCANCODE_RETURN);
  Seconds(1.0f);
  EXPECT_TRUE(item.consumed);
  EXPECT_FALSE(hud->SelectingForObject());
  EXPECT_FALSE(Shown(hud->cgCollectableObjectsMessage));
  EXPECT_TRUE(controller->Player()->ControlEnabled());
}

TEST_F(GameMenuRun, TheOnScreenWalkButtonWalksWhileThePointerHoldsIt) {
  SprigelInputManager& input = SprigelInputManager::Instance(engine);
  const engine::Rect area = engine::ui::EnsureRectTransform(*hud->goBtWalk).worldRect();
  const engine::Vec2 at{area.x + area.width / 2, area.y + area.height / 2};
  Step({engine::MouseMoveEvent{at}, engine::MouseButtonEvent{1, true, at}});
  Step();
  EXPECT_TRUE(input.WalkPressed());
  Step({engine::MouseButtonEvent{1, false, at}});
  Step();
  EXPECT_FALSE(input.WalkPressed());
}

TEST_F(GameMenuRun, ThePauseKeyOpensThePausePopUpAndContinueGivesPlayBack) {
  Key(SDL_SCANCODE_ESCAPE);
  Seconds(0.6f);
  ASSERT_EQ(main->overlays().size(), 1u);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  Key(SDL_SCANCODE_RETURN);
  Seconds(0.8f);
  EXPECT_TRUE(main->overlays().empty());
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_TRUE(controller->Player()->ControlEnabled());
}

}  // namespace
}  // namespace sprigel::testing
