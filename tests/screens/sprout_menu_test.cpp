// The sprout menu by input: the wait for a key, the name field, the refusal of an empty name, the
// fresh objectives of a mission and the saved free life.

#include "screens/sprout_menu.hpp"

#include "menus_fixture.hpp"

#include "data/mission_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/ui/input_field.hpp"
#include "screens/overlay_popup_ok_ko.hpp"

#include <SDL_scancode.h>

namespace sprigel {
namespace {

class SproutMenuRun : public testing::MenusRun {
 protected:
  SproutMenu* Open(GameMode mode, int mission = 0) {
    life = std::make_unique<LifeData>();
    life->CreateLife(mode, mission > 0 ? record.GetMissionData(mission) : nullptr, record);
    main->ChangeScreen(UIMenus::SproutMenu, 1.0f, 0.2f);
    Run(0.3f);
    return dynamic_cast<SproutMenu*>(main->currentScreen());
  }
  // Any key once the curtain is gone, then the field in place.
  void Uncover(SproutMenu* menu) {
    Run(0.8f);
    ASSERT_TRUE(menu->waitingSprout());
    Key(SDL_SCANCODE_X);
    Run(1.2f);
  }
};

TEST_F(SproutMenuRun, AKeyDuringTheCurtainDoesNothingAndAnEmptyNameIsRefused) {
  SproutMenu* menu = Open(GameMode::FreeLife);
  ASSERT_NE(menu, nullptr);
  Key(SDL_SCANCODE_X);  // the curtain still fades
  EXPECT_FALSE(menu->inputName->gameObject().activeSelf());
  Uncover(menu);
  engine::ui::InputField* field = menu->inputName.get();
  ASSERT_TRUE(field->gameObject().activeInHierarchy());
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(menu->goBtContinue->activeSelf());

  field->SetText("");
  Key(SDL_SCANCODE_RETURN);
  auto* popup = dynamic_cast<OverlayPopupOkKo*>(ReadyOverlay());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtMessage->text(), Textos::getText("txtMsgEmptyName"));
  Key(SDL_SCANCODE_RETURN);
  Run(0.8f);
  EXPECT_EQ(main->currentScreen(), menu);
  EXPECT_FALSE(life->sprout);
  EXPECT_EQ(lifeSavesAsked, 0);
  EXPECT_TRUE(menu->ButtonsEnabled());
  EXPECT_TRUE(field->isFocused()) << "the field takes the keys again";

  // A name in any script, typed as the keyboard (or an input method) gives it, is kept whole.
  Frame({engine::TextInputEvent{"Mimí "}});
  Frame({engine::TextInputEvent{"蕪"}});
  Key(SDL_SCANCODE_RETURN);
  Run(0.6f);
  EXPECT_TRUE(life->sprout);
  EXPECT_EQ(life->zevovaData->name, "Mimí 蕪");
  EXPECT_EQ(lifeSavesAsked, 1) << "a free life is stored once named";
  EXPECT_EQ(lives, 1);
  EXPECT_TRUE(Logged("[SproutMenu] - ContinueToGame"));
}

TEST_F(SproutMenuRun, AMissionStartsWithFreshObjectivesAndZeroCountersAndIsNotStored) {
  auto mission = record.GetMissionData(1);
  mission->completed = true;
  for (ObjectiveData& objective : *mission->objectives) objective.isAchieved = true;
  SproutMenu* menu = Open(GameMode::Mission, 1);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(objectives.has_value());
  ASSERT_EQ(objectives->size(), mission->objectives->size());
  for (std::size_t i = 0; i < objectives->size(); ++i) {
    EXPECT_EQ((*objectives)[i].type, (*mission->objectives)[i].type);
    EXPECT_EQ((*objectives)[i].achievementValue, (*mission->objectives)[i].achievementValue);
    EXPECT_FALSE((*objectives)[i].isAchieved);
  }
  EXPECT_EQ(static_cast<const LifeCounters&>(*life), LifeCounters{});
  Uncover(menu);
  menu->inputName->SetText("Rabanito");
  Press(menu->goBtContinue.get());
  Run(0.6f);
  EXPECT_EQ(lifeSavesAsked, 0);
  EXPECT_EQ(lives, 1);
}

TEST_F(SproutMenuRun, AFailedSaveGoesBackToTheMainMenu) {
  lifeSaves = false;
  SproutMenu* menu = Open(GameMode::FreeLife);
  ASSERT_NE(menu, nullptr);
  Uncover(menu);
  menu->inputName->SetText("Nabo");
  Key(SDL_SCANCODE_RETURN);
  Run(1.5f);
  EXPECT_EQ(lives, 0);
  EXPECT_NE(dynamic_cast<MainMenu*>(main->currentScreen()), nullptr);
}

}  // namespace
}  // namespace sprigel
