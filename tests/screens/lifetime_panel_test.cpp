// The main menu's lifetime page through the menu, by keys, pad and pointer: its figures are the game
// record's, its list scrolls, and it is left the way it was opened.

#include "screens/lifetime_panel.hpp"

#include "menus_fixture.hpp"

#include "data/mission_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "lib/enum_traits.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <map>

namespace sprigel {
namespace {

class LifetimeRun : public testing::MenusRun {
 protected:
  void SetUp() override {
    MenusRun::SetUp();
    record.totalDifferentLifes = 7;
    record.totalYears = 311;
    record.totalFriends = 12;
    record.totalPartners = 3;
    record.totalPets = 4;
    record.totalSons = 9;
    record.totalApples = 21;
    record.totalDiesFromLightning = 2;
    record.UnlockHat(Hats::HAT_40_Mushroom);
    record.UnlockHat(Hats::HAT_02_CupidsArrow);
    record.lifeYears = {10, 55, 140};
    record.GetMissionData(1)->completed = true;
    record.GetMissionData(2)->locked = false;
    record.GetMissionData(2)->bestGoals = 2;
    unlockedAchievements = {Achievements::L04_Miseta};
  }

  static engine::Vec2 CentreOf(engine::GameObject& object) {
    const auto corners = engine::ui::EnsureRectTransform(object).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // A button of the panel shown.
  static engine::GameObject& Shown(MainMenu& menu, const std::string& name) {
    engine::GameObject* found = nullptr;
    for (HMButton* b : menu.gameObject().GetComponentsInChildren<HMButton>(false)) {
      if (b->gameObject().name() == name) found = &b->gameObject();
    }
    EXPECT_NE(found, nullptr) << name;
    return found != nullptr ? *found : menu.gameObject();
  }
  void Click(engine::GameObject& object) {
    const engine::Vec2 at = CentreOf(object);
    Frame({engine::MouseMoveEvent{at}, engine::MouseButtonEvent{1, true, at}});
    Frame({engine::MouseButtonEvent{1, false, at}});
    Run(0.9f);
  }
  // A component of the page by its object's name, or none.
  template <typename T>
  static T* Named(MainMenu& menu, const std::string& name) {
    for (T* found : menu.gameObject().GetComponentsInChildren<T>(true)) {
      if (found->gameObject().name() == name) return found;
    }
    return nullptr;
  }
  static std::string TextOf(MainMenu& menu, const std::string& name) {
    const engine::ui::Text* text = Named<engine::ui::Text>(menu, name);
    return text != nullptr ? text->text() : "<no " + name + ">";
  }
  static float Offset(const engine::ui::ScrollRect& list) {
    return (1.0f - list.verticalNormalizedPosition()) * list.scrollableHeight();
  }
  void Pad(int button) {
    Frame({engine::PadButtonEvent{3, button, true}});
    Frame({engine::PadButtonEvent{3, button, false}});
  }
  void Hold(int scancode, float seconds) {
    Frame({engine::KeyEvent{scancode, true}});
    Run(seconds);
    Frame({engine::KeyEvent{scancode, false}});
  }
};

TEST_F(LifetimeRun, ThePageShowsTheGameRecordsFiguresAndIsOpenedAndLeftByKeysAndPad) {
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_DOWN);
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected()->name(), "btLifetime");
  Key(SDL_SCANCODE_RETURN);
  Run(0.9f);
  ASSERT_EQ(menu->ShownSubScreen(), LifetimePanel::kPanelName);

  const std::map<std::string, std::string> expected = {
      {"txtLifetimeLives", "7"},    {"txtLifetimeYears", "311"}, {"txtLifetimeFriends", "12"},
      {"txtLifetimePartners", "3"}, {"txtLifetimePets", "4"},    {"txtLifetimeChildren", "9"},
      {"txtLifetimeApples", "21"},  {"txtLifetimeHats", "2"},    {"txtLifetimeLightning", "2"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(TextOf(*menu, "val" + key), value) << key;

  // One bar per life listed, as tall as its years (a century fills the chart).
  const float heights[] = {0.10f, 0.55f, 1.0f};
  for (std::size_t i = 0; i < GameData::kLifeYearsKept; ++i) {
    SCOPED_TRACE(i);
    const engine::ui::Image* image = Named<engine::ui::Image>(*menu, "imgBar" + std::to_string(i));
    ASSERT_NE(image, nullptr);
    engine::GameObject& bar = image->gameObject();
    ASSERT_EQ(bar.activeSelf(), i < 3);
    if (i < 3) {
      EXPECT_NEAR(engine::ui::EnsureRectTransform(bar).sizeDelta().y,
                  heights[i] * LifetimePanel::kChartHeight, 0.01f);
    }
  }

  // Every achievement with its name, its description and whether the platform holds it unlocked.
  for (Achievements achievement : EnumTraits<Achievements>::values) {
    const std::string name(ToString(achievement));
    SCOPED_TRACE(name);
    EXPECT_EQ(TextOf(*menu, "lbltxtAchievement_" + name), Textos::getText("txtAchievement_" + name));
    EXPECT_EQ(TextOf(*menu, "desctxtAchievement_" + name), Textos::getText("txtAchievementDesc_" + name));
    EXPECT_EQ(TextOf(*menu, "statetxtAchievement_" + name),
              Textos::getText(achievement == Achievements::L04_Miseta ? "txtAchievementUnlocked"
                                                                      : "txtAchievementLocked"));
  }
  // Each mission's best: done, the most goals a life met, or still locked.
  EXPECT_EQ(TextOf(*menu, "lblMission25"), "Mission 25");
  EXPECT_EQ(TextOf(*menu, "result1"), Textos::getText("txtMissionResultCompleted"));
  EXPECT_EQ(TextOf(*menu, "result2"), "Best: 2 of 3 goals");
  EXPECT_EQ(TextOf(*menu, "result3"), Textos::getText("txtMissionResultLocked"));

  // Another language shows the same figures in its own words.
  record.lang = "jp";
  Textos::init("jp", "Texts/texts-jp");
  main->ResetTexts();
  EXPECT_EQ(TextOf(*menu, "statetxtAchievement_L04_Miseta"), "達成");
  EXPECT_EQ(TextOf(*menu, "result2"), "最高：3個中2個の目標");
  EXPECT_EQ(TextOf(*menu, "valtxtLifetimeYears"), "311");

  // The way back is the one button, and Return takes it.
  EXPECT_EQ(Selected()->name(), "btDone");
  Key(SDL_SCANCODE_RETURN);
  Run(0.9f);
  EXPECT_EQ(menu->ShownSubScreen(), "SubMain");

  // A pad's d-pad and confirm button open and leave it alike.
  Frame({engine::PadDeviceEvent{3, true, engine::PadType::Xbox, "pad"}});
  Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Selected()->name(), "btLifetime");
  Pad(SDL_CONTROLLER_BUTTON_A);
  Run(0.9f);
  EXPECT_EQ(menu->ShownSubScreen(), LifetimePanel::kPanelName);
  Pad(SDL_CONTROLLER_BUTTON_A);
  Run(0.9f);
  EXPECT_EQ(menu->ShownSubScreen(), "SubMain");
}

TEST_F(LifetimeRun, TheListScrollsByWheelAndHeldKeysAndThePageOpensAndClosesByPointer) {
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  Click(Shown(*menu, "btLifetime"));
  ASSERT_EQ(menu->ShownSubScreen(), LifetimePanel::kPanelName);
  engine::ui::ScrollRect* list = Named<engine::ui::ScrollRect>(*menu, "scrollLifetime");
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->scrollableHeight(), 1000.0f) << "twelve achievements and 25 missions outgrow the view";
  EXPECT_FLOAT_EQ(Offset(*list), 0.0f);

  const engine::Vec2 over = CentreOf(list->gameObject());
  Frame({engine::MouseMoveEvent{over}, engine::MouseWheelEvent{{0.0f, -2.0f}}});
  EXPECT_NEAR(Offset(*list), 240.0f, 1.0f);

  // Held down, the list runs on at its pace and stops at its end; held up, it comes back.
  Hold(SDL_SCANCODE_DOWN, 0.5f);
  EXPECT_NEAR(Offset(*list), 240.0f + 0.5f * LifetimePanel::kScrollSpeed, 40.0f);
  Hold(SDL_SCANCODE_DOWN, 10.0f);
  EXPECT_FLOAT_EQ(Offset(*list), list->scrollableHeight());
  Hold(SDL_SCANCODE_UP, 10.0f);
  EXPECT_FLOAT_EQ(Offset(*list), 0.0f);
  EXPECT_EQ(Selected()->name(), "btDone") << "scrolling does not move the selection";

  Click(Shown(*menu, "btDone"));
  EXPECT_EQ(menu->ShownSubScreen(), "SubMain");
}

}  // namespace
}  // namespace sprigel
