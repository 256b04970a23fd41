// The hats panel over a life: the order of its rows and the worn hat's focus, a locked row that
// keeps it open, a change of hat told to the game with the hats before and after, and the same by
// pad and pointer (a click, a drag of the list), with the list's scroll kept in its bounds.

#include "screens/hats_panel.hpp"

#include "screens_fixture.hpp"

#include "data/game_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "lib/textos.hpp"
#include "screens/hats_panel_layout.hpp"
#include "screens/item_hat_scroll.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace sprigel {
namespace {

class HatsPanelRun : public testing::ScreensRun {
 protected:
  void SetUp() override {
    ScreensRun::SetUp();
    engine::ui::UiSystem::Of(engine).SetFallbackScreenSize({1920.0f, 1080.0f});
    Textos::SetResourceRoot(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");
    Textos::init("en", "Texts/texts-en");
    game.UnlockHat(Hats::HAT_40_Mushroom);
    game.UnlockHat(Hats::HAT_03_BowlerHat);
    player.hat = Hats::HAT_40_Mushroom;
    panel = &BuildHatsPanel(canvas);
    HatsPanel::Hooks hooks;
    hooks.onHatChanged = [this](Hats previous, Hats current) { changes.emplace_back(previous, current); };
    hooks.requestClose = [this] { panel->Hide(); };
    panel->Init(game, player, std::move(hooks));
    Frame();
  }
  void TearDown() override {
    ScreensRun::TearDown();
    Textos::Reset();
  }

  void Open() {
    panel->Show();
    Run(0.5f);
    ASSERT_TRUE(panel->isOpen);
  }
  void Key(int scancode) {
    Frame({engine::KeyEvent{scancode, true}});
    Frame({engine::KeyEvent{scancode, false}});
  }
  void Pad(int button) {
    Frame({engine::PadButtonEvent{3, button, true}});
    Frame({engine::PadButtonEvent{3, button, false}});
  }
  ItemHatScroll* Row(Hats hat) const {
    for (ItemHatScroll* row : panel->Rows()) {
      if (row->hat == hat) return row;
    }
    return nullptr;
  }
  // The centre of a row on the screen (the canvas is the screen at 1920 x 1080).
  engine::Vec2 Centre(Hats hat) const {
    const engine::Rect r = engine::ui::EnsureRectTransform(Row(hat)->gameObject()).worldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  GameData game;
  ZevovaData player;
  HatsPanel* panel = nullptr;
  std::vector<std::pair<Hats, Hats>> changes;
};

TEST_F(HatsPanelRun, ListsNoHatThenTheHatsWonThenTheOthersAndFocusesTheWornOne) {
  Open();
  std::vector<int> order;
  for (ItemHatScroll* row : panel->Rows()) order.push_back(static_cast<int>(row->hat));
  std::vector<int> expected{0, 3, 40};
  for (int hat = 1; hat <= 56; ++hat) {
    if (hat != 3 && hat != 40) expected.push_back(hat);
  }
  EXPECT_EQ(order, expected);
  ASSERT_NE(panel->SelectedRow(), nullptr);
  EXPECT_EQ(panel->SelectedRow()->hat, Hats::HAT_40_Mushroom);
  EXPECT_EQ(Selected(), &Row(Hats::HAT_40_Mushroom)->gameObject());
  for (ItemHatScroll* row : panel->Rows()) {
    EXPECT_EQ(row->IsSelect, row->hat == Hats::HAT_40_Mushroom);
    EXPECT_EQ(row->IsLocked, row->hat != Hats::NO_HAT && row->hat != Hats::HAT_03_BowlerHat &&
                                 row->hat != Hats::HAT_40_Mushroom);
    EXPECT_EQ(row->goLocked->activeSelf(), row->IsLocked);
  }
  EXPECT_EQ(Row(Hats::NO_HAT)->txtTitle->text(), "No hat");
  for (engine::ui::Text* text : panel->gameObject().GetComponentsInChildren<engine::ui::Text>()) {
    if (text->gameObject().name() == "txtHatsTitle") {
      EXPECT_EQ(text->text(), "Hats");
    }
  }
  EXPECT_EQ(Row(Hats::HAT_12_Funnel)->txtTitle->text(), Textos::getText("txtGorro12Title"));
  EXPECT_FLOAT_EQ(panel->ScrollY(), 0.0f);

  // A hat won meanwhile is listed with the others won when the panel opens again.
  Key(SDL_SCANCODE_TAB);
  Run(0.5f);
  EXPECT_FALSE(panel->isOpen);
  game.UnlockHat(Hats::HAT_12_Funnel);
  Open();
  EXPECT_EQ(panel->Rows()[2]->hat, Hats::HAT_12_Funnel);
  EXPECT_FALSE(panel->Rows()[2]->IsLocked);
}

TEST_F(HatsPanelRun, ALockedRowKeepsThePanelOpenAndAcceptingInput) {
  Open();
  Key(SDL_SCANCODE_DOWN);  // below the crown: the first hat not won
  ASSERT_EQ(panel->SelectedRow()->hat, Hats::HAT_01_Birdies);
  EXPECT_EQ(Selected(), &Row(Hats::HAT_01_Birdies)->gameObject());
  for (int key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN}) {
    Key(key);
    Run(0.5f);
    EXPECT_TRUE(panel->isOpen);
    EXPECT_TRUE(panel->buttonsEnabled);
  }
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(player.hat, Hats::HAT_40_Mushroom);
  // Still answering: up to the bowler hat, which is put on.
  Key(SDL_SCANCODE_UP);
  Key(SDL_SCANCODE_UP);
  Key(SDL_SCANCODE_SPACE);
  EXPECT_EQ(changes, (std::vector<std::pair<Hats, Hats>>{{Hats::HAT_40_Mushroom, Hats::HAT_03_BowlerHat}}));
}

TEST_F(HatsPanelRun, PickingAHatStoresItTellsTheGameAndCloses) {
  Open();
  Key(SDL_SCANCODE_UP);
  ASSERT_EQ(panel->SelectedRow()->hat, Hats::HAT_03_BowlerHat);
  Key(SDL_SCANCODE_SPACE);
  EXPECT_EQ(player.hat, Hats::HAT_03_BowlerHat);
  EXPECT_EQ(changes, (std::vector<std::pair<Hats, Hats>>{{Hats::HAT_40_Mushroom, Hats::HAT_03_BowlerHat}}));
  Run(0.5f);
  EXPECT_FALSE(panel->isOpen);
  EXPECT_FALSE(panel->cgLoader->activeSelf());
  EXPECT_NE(Selected(), &Row(Hats::HAT_03_BowlerHat)->gameObject());

  // The hat already worn closes the panel without telling the game.
  Open();
  EXPECT_EQ(panel->SelectedRow()->hat, Hats::HAT_03_BowlerHat);
  Key(SDL_SCANCODE_SPACE);
  Run(0.5f);
  EXPECT_FALSE(panel->isOpen);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(HatsPanelRun, APadMovesAndConfirmsWithWalkAndThePointerClicksAndDragsTheList) {
  Frame({engine::PadDeviceEvent{3, true, engine::PadType::Xbox, "pad"}});
  Open();
  Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
  ASSERT_EQ(panel->SelectedRow()->hat, Hats::NO_HAT);
  // The highlighted hat shows the pad's confirm picture (none without pictures installed).
  Pad(SDL_CONTROLLER_BUTTON_Y);  // Walk
  EXPECT_EQ(changes, (std::vector<std::pair<Hats, Hats>>{{Hats::HAT_40_Mushroom, Hats::NO_HAT}}));
  Run(0.5f);

  // A click on a row picks it.
  Open();
  const engine::Vec2 at = Centre(Hats::HAT_40_Mushroom);
  Frame({engine::MouseMoveEvent{at}});
  EXPECT_EQ(panel->SelectedRow()->hat, Hats::HAT_40_Mushroom);
  Frame({engine::MouseButtonEvent{1, true, at}});
  Frame({engine::MouseButtonEvent{1, false, at}});
  EXPECT_EQ(changes.back(), (std::pair<Hats, Hats>{Hats::NO_HAT, Hats::HAT_40_Mushroom}));
  Run(0.5f);
  EXPECT_FALSE(panel->isOpen);

  // Dragging the list scrolls it without picking anything.
  Open();
  const engine::Vec2 from = Centre(Hats::HAT_01_Birdies);
  Frame({engine::MouseMoveEvent{from}, engine::MouseButtonEvent{1, true, from}});
  for (float dy = 40.0f; dy <= 320.0f; dy += 40.0f) Frame({engine::MouseMoveEvent{{from.x, from.y + dy}}});
  Frame({engine::MouseButtonEvent{1, false, {from.x, from.y + 320.0f}}});
  Run(0.3f);
  EXPECT_NEAR(panel->ScrollY(), 320.0f, 40.0f);
  EXPECT_TRUE(panel->isOpen);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(HatsPanelRun, SnappingKeepsTheListBetweenItsTopAndItsLastPage) {
  Open();
  panel->SetSelectHat(*panel->Rows().back(), false);
  Run(0.4f);
  EXPECT_FLOAT_EQ(panel->ScrollY(), HatsPanel::kMaxScroll);
  panel->SetSelectHat(*panel->Rows()[4], false);  // 4 x 120 + 60 - 400
  Run(0.4f);
  EXPECT_NEAR(panel->ScrollY(), 140.0f, 0.5f);
  panel->SetSelectHat(*panel->Rows().front(), false);
  Run(0.4f);
  EXPECT_FLOAT_EQ(panel->ScrollY(), 0.0f);
}

}  // namespace
}  // namespace sprigel
