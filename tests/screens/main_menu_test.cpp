// The main menu through its panels, by keys and pointer: the free-life lock, continuing a stored
// life, the mission list, the value pickers of the settings, the language, the version and quitting.

#include "screens/main_menu.hpp"

#include "menus_fixture.hpp"

#include "data/mission_data.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/accessibility.hpp"
#include "screens/control_pictures.hpp"
#include "screens/item_mission.hpp"
#include "screens/items_selector.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/sprout_menu.hpp"

#include <SDL_scancode.h>

#include <cmath>

namespace sprigel {
namespace {

// Walks the main menu the way a player does and checks what each step leaves behind: the panel
// shown, the selection, the game record and the fixture's counters of saves, reloads, quits and
// lives. A test first sets the record, then opens the menu, then presses its way from panel to
// panel, so a press depends on the ones before it having brought up the right panel. The helpers
// here prepare the missions of the record and find a mission's row in the open menu.
class MainMenuRun : public testing::MenusRun {
 protected:
  // Mission ids 1 to `last` unlocked, those before `last` completed.
  void Unlock(int last) {
    // Both flags are written for each mission, so a call replaces what was set before. With last =
    // 12, missions 1 to 11 are completed, 12 is open but not completed, and 13 onwards are locked.
    for (const auto& mission : record.missions) {
      mission->locked = mission->id > last;
      mission->completed = mission->id < last;
    }
  }
  ItemMission* Item(MainMenu* menu, int id) {
    for (const auto& item : menu->listItemMissions) {
      // An entry can be empty, so it is tested before its data is read. A mission without a row
      // gives null, which callers must check before using the row.
      if (item.get() != nullptr && item->Data()->id == id) return item.get();
    }
    return nullptr;
  }
};

TEST_F(MainMenuRun, TheFreeLifeStaysLockedUntilMissionFiveIsCompleted) {
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->ShownSubScreen(), "SubMain");
  // Half faded marks the lock, yet the button still takes a press, which brings the message
  // instead of the panel.
  EXPECT_FLOAT_EQ(menu->cgBtVidaLibre->alpha(), 0.5f);
  EXPECT_EQ(menu->txtVersion->text(), "sprigel team - 9.9");
  PressShown(menu, "btVidaLibre");
  auto* popup = dynamic_cast<OverlayPopupOkKo*>(ReadyOverlay());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtMessage->text(), Textos::getText("txtFreeLifeLocked"));
  EXPECT_FALSE(popup->goBtKo->activeSelf());
  EXPECT_EQ(Selected(), popup->goBtOk.get());
  Key(SDL_SCANCODE_ESCAPE);  // a message has no harmless answer to give
  EXPECT_EQ(main->overlays().size(), 1u);
  Key(SDL_SCANCODE_RETURN);
  Run(0.8f);
  EXPECT_TRUE(main->overlays().empty());
  EXPECT_TRUE(menu->ButtonsEnabled());
  EXPECT_EQ(menu->ShownSubScreen(), "SubMain");
  EXPECT_EQ(quits, 0) << "the Escape that a message ignored does not quit";

  record.GetMissionData(MainMenu::kFreeLifeMission)->completed = true;
  // The menu is opened anew after the record changes, and the checks below read this one, not the
  // menu from before.
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FLOAT_EQ(menu->cgBtVidaLibre->alpha(), 1.0f);
  PressShown(menu, "btVidaLibre");
  EXPECT_TRUE(main->overlays().empty());
  EXPECT_EQ(menu->ShownSubScreen(), "SubFreeLife");
}

TEST_F(MainMenuRun, ContinueShowsOnlyWhenAStoredLifeLoads) {
  record.GetMissionData(MainMenu::kFreeLifeMission)->completed = true;
  // The order matters: the pass with a stored life comes last and leaves its free-life panel on
  // screen for the press after the loop.
  for (bool stored : {false, true}) {
    storedLife = stored;
    MainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // activeSelf is the button's own flag and can be read while its panel is hidden;
    // activeInHierarchy, checked after the press, also needs the panel around it to be active.
    EXPECT_EQ(menu->goBtContinueGame->activeSelf(), stored);
    PressShown(menu, "btVidaLibre");
    EXPECT_EQ(menu->goBtContinueGame->activeInHierarchy(), stored);
  }
  // The stored life was named already: continuing goes straight to the life.
  life->sprout = true;
  PressShown(main->currentScreen(), "btContinueLife");
  EXPECT_EQ(lives, 1);
}

TEST_F(MainMenuRun, TheMissionListSnapsToTheLastUnlockedMissionAndOnlyUnlockedOnesStart) {
  Unlock(12);
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->listItemMissions.size(), 25u);
  PressShown(menu, "btMisiones");
  EXPECT_TRUE(Logged("Button pressed: btMisiones"));
  ItemMission* twelve = Item(menu, 12);
  ASSERT_NE(twelve, nullptr);
  EXPECT_EQ(Selected(), &twelve->gameObject());
  EXPECT_TRUE(twelve->isSelected());
  EXPECT_TRUE(twelve->goBtAction->activeSelf());
  // Positions grow negative down the list, so the sign is turned before half of kHeight less 20 is
  // added, giving the distance from the list's top to the middle of the row.
  const float middle = -twelve->gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition().y +
                       (ItemMission::kHeight - 20.0f) * 0.5f;
  Run(0.2f);  // the snap ends after the slide
  // The list moves up by that distance less kSnapOffset, which leaves the middle of the row
  // kSnapOffset below the place where the unscrolled list begins.
  EXPECT_NEAR(menu->rtScrollMissions->anchoredPosition().y, middle - MainMenu::kSnapOffset, 0.5f);
  // Mission 11 is completed and offers to be played again; mission 12 is only unlocked and offers
  // a first play.
  EXPECT_EQ(Item(menu, 11)->txtBtAction->text(), Textos::getText("txtPlayAgain"));
  EXPECT_EQ(twelve->txtBtAction->text(), Textos::getText("txtPlay"));
  EXPECT_TRUE(Item(menu, 13)->goLocked->activeSelf());

  // Down to the locked mission 13: no play button, and Return starts nothing.
  Key(SDL_SCANCODE_DOWN);
  ItemMission* thirteen = Item(menu, 13);
  EXPECT_EQ(Selected(), &thirteen->gameObject());
  EXPECT_FALSE(thirteen->goBtAction->activeSelf());
  Key(SDL_SCANCODE_RETURN);
  Run(0.5f);
  // The life is made as soon as a mission is accepted, as the checks on mission 12 show below, so
  // null means that Return did nothing.
  EXPECT_EQ(life, nullptr);
  EXPECT_TRUE(menu->ButtonsEnabled());

  // Below the last mission is the way back.
  events->SetSelectedGameObject(&Item(menu, 25)->gameObject());
  Key(SDL_SCANCODE_DOWN);
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected()->name(), "btDone");
  // Back on 13, so that a single Up reaches mission 12 further down.
  events->SetSelectedGameObject(&thirteen->gameObject());

  // With a pad, the selected unlocked mission shows the prompt of its accept control.
  EXPECT_FALSE(twelve->imgIcon->gameObject().activeSelf());
  engine::Sprite walkPicture;
  // Only the address of the picture is handed over, so walkPicture must outlive the frames run
  // below. The entry's kind has to match the pad connected next.
  main->_controlImages.push_back({ControlType::Xbox, Controls::Walk, &walkPicture});
  Frame({engine::PadDeviceEvent{7, true, engine::PadType::Xbox, "pad"}});
  // Back up to 12 and Return: a mission life of mission 12, then the sprout menu.
  Key(SDL_SCANCODE_UP);
  // The prompt follows the connected pad, even though the move up came from the keyboard.
  EXPECT_TRUE(twelve->imgIcon->gameObject().activeSelf());
  EXPECT_EQ(twelve->_controlAccept, Controls::Walk);
  Key(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(Logged("OnClickItemMission -> 12"));
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->gameMode, GameMode::Mission);
  EXPECT_EQ(life->missionData->id, 12);
  // The life exists at once, but the sprout menu is on screen only after the change of screens has
  // run.
  Run(1.5f);
  EXPECT_NE(dynamic_cast<SproutMenu*>(main->currentScreen()), nullptr);
}

TEST_F(MainMenuRun, AHazardIconBlinksEveryHalfSecond) {
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ItemMission* withHazard = nullptr;
  for (const auto& item : menu->listItemMissions) {
    const MissionData* d = item->Data();
    // The first row with a hazard is kept; the test on null stops later rows from replacing it.
    if (withHazard == nullptr && (d->topota || d->lightning || d->moths)) withHazard = item.get();
  }
  ASSERT_NE(withHazard, nullptr);
  PressShown(menu, "btMisiones");
  // The icon may be lit or dark at this moment, so the checks compare with this reading: the
  // opposite after half a second, the same again after a whole one.
  const bool before = withHazard->iconShown();
  Run(0.5f);
  EXPECT_NE(withHazard->iconShown(), before);
  Run(0.5f);
  EXPECT_EQ(withHazard->iconShown(), before);
}

TEST_F(MainMenuRun, ThePickersKeepToTheirEndsAndTheMusicIsStoredTruncated) {
  // The sound effects start less than one step of 0.1 from the top, so a step right must be cut
  // short; the music has room for a whole step left, from 0.4 to 0.3.
  record.musicVolume = 40;
  record.sfxVolume = 95;
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  PressShown(menu, "btSettings");
  PressShown(menu, "btSound");
  ItemsSelector* fx = menu->settings.selectorVolumeFx.get();
  ItemsSelector* music = menu->settings.selectorVolumeMusic.get();
  EXPECT_EQ(Selected(), &fx->gameObject());
  Key(SDL_SCANCODE_RIGHT);  // 0.95 to 1, not beyond
  EXPECT_FLOAT_EQ(fx->ValueBar(), 1.0f);
  EXPECT_EQ(record.sfxVolume, 100);
  EXPECT_EQ(fx->imgRight->color(), engine::Color::FromRgb(ItemsSelector::kArrowLit));  // lit
  EXPECT_EQ(Selected(), &fx->gameObject()) << "right changes the value, it does not leave the picker";
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Selected(), &music->gameObject());
  Key(SDL_SCANCODE_LEFT);
  EXPECT_NEAR(music->ValueBar(), 0.3f, 1e-5f);
  // The expected number is worked out from the bar and not written as 30, since a float a hair
  // below 0.3 is truncated to 29.
  EXPECT_EQ(record.musicVolume, static_cast<int>(std::trunc(music->ValueBar() * 100.0f)));
  EXPECT_GE(volumesApplied, 2);

  // Dragging along the bar: the pointer three quarters of the way gives 0.75.
  const engine::Vec2 at{960.0f + 620.0f * 0.25f, 540.0f - 138.0f};
  Frame({engine::MouseMoveEvent{at}, engine::MouseButtonEvent{1, true, at}});
  // The release comes in a frame of its own, so the press is seen as held for a frame.
  Frame({engine::MouseButtonEvent{1, false, at}});
  EXPECT_NEAR(music->ValueBar(), 0.75f, 0.01f);
  EXPECT_EQ(record.musicVolume, static_cast<int>(std::trunc(music->ValueBar() * 100.0f)));

  // Nothing is saved until the panel is left through its done button.
  EXPECT_EQ(saves, 0);
  PressShown(menu, "btDoneSettings");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(menu->ShownSubScreen(), "SubSettings");

  // A text picker at its first value stays there on left.
  PressShown(menu, "btLang");
  ItemsSelector* language = menu->settings.selectorLanguage.get();
  EXPECT_EQ(language->selectedIndex, 0);
  Key(SDL_SCANCODE_LEFT);
  EXPECT_EQ(language->selectedIndex, 0);
  EXPECT_EQ(language->text->text(), "English");
}

TEST_F(MainMenuRun, ChoosingTheLanguageSetReloadsNothingAndAnotherReloadsEveryOpenScreen) {
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  PressShown(menu, "btSettings");
  PressShown(menu, "btLang");
  // An overlay open in front follows the language too.
  main->ShowOverlay(UIOverlays::OverlayWaiting);
  Run(0.2f);
  // Put on the overlay before the language changes, this component counts how often the overlay is
  // told to reset its texts.
  auto& counting = main->overlays().back()->gameObject().AddComponent<testing::CountingText>();
  ItemsSelector* language = menu->settings.selectorLanguage.get();
  // The picker is called directly, so the overlay in front plays no part in the input.
  language->OnClickLeft();  // "en" again
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(counting.resets, 0);
  EXPECT_EQ(ButtonCaption(menu, "btDoneSettings"), "Done");

  language->OnClickRight();
  EXPECT_EQ(record.lang, "es");
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(counting.resets, 1);
  EXPECT_EQ(ButtonCaption(menu, "btDoneSettings"), Textos::getText("txtDone"));
  // The check above would also pass if the English table were still loaded, as both sides would
  // read "Done"; this one rules that out.
  EXPECT_NE(ButtonCaption(menu, "btDoneSettings"), "Done");
  EXPECT_EQ(language->text->text(), "Español");
  EXPECT_EQ(language->txtTitle->text(), "Idioma");
  // A missing row gives an empty string, which fails the comparison instead of dereferencing null.
  EXPECT_EQ(Item(menu, 1) == nullptr ? "" : Item(menu, 1)->txtTitle->text(),
            Textos::getText("txtMission") + " 1");
}

TEST_F(MainMenuRun, EscapeQuitsFromTheMainListOnlyAndNextOpensTheMissions) {
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  PressShown(menu, "btSettings");
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(quits, 0);
  PressShown(menu, "btDone");
  EXPECT_EQ(menu->ShownSubScreen(), "SubMain");
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(quits, 1);

  menu = OpenMenu({std::string("NEXT")});
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->ShownSubScreen(), "SubMissions");
  PressShown(menu, "btDone");
  PressShown(menu, "btExit");
  // The counter runs on from the Escape in the earlier menu, so 2 means that the exit button quit
  // once.
  EXPECT_EQ(quits, 2);
}

TEST_F(MainMenuRun, EachAccessibilitySettingAndAChosenKeyTakeEffectAtOnce) {
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  auto* canvasOf = canvas.GetComponent<engine::ui::Canvas>();
  EXPECT_FLOAT_EQ(canvasOf->textScale(), 1.0f);
  PressShown(menu, "btSettings");
  PressShown(menu, "btAcces");
  SettingsPanels& s = menu->settings;
  EXPECT_EQ(Selected(), &s.selectorTextSize->gameObject());
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(record.textSize, 2);
  // The size stored in the record is the index into kTextScales.
  EXPECT_FLOAT_EQ(canvasOf->textScale(), accessibility::kTextScales[2]);
  // Down goes to the next picker, so these steps rely on the panel's order: text size, reduced
  // motion, colour blindness, hold to run.
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_TRUE(record.reducedMotion);
  EXPECT_FLOAT_EQ(menu->panels.slideSeconds, accessibility::kReducedSlideSeconds);
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_TRUE(record.colorBlind);
  // The bar belongs to the sound panel, which is not the one shown, so the new colour must reach
  // pickers out of sight too.
  const engine::Color fill = s.selectorVolumeMusic->imgBar->color();
  EXPECT_EQ(fill, engine::Color::FromRgb(accessibility::kBarFillColorBlind));
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_TRUE(record.holdToRun);
  EXPECT_EQ(s.selectorHoldToRun->text->text(), "On");
  PressShown(menu, "btDoneSettings");
  EXPECT_EQ(saves, 1);

  // Reduced motion: the mission list's hazard warning stays lit.
  PressShown(menu, "btDone");
  PressShown(menu, "btMisiones");
  for (const auto& item : menu->listItemMissions) {
    const MissionData* d = item->Data();
    if (!(d->topota || d->lightning || d->moths)) continue;
    // Four looks 0.3 s apart span 0.9 s. An icon changing every half second would be dark at one
    // of them at least.
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(item->iconShown());
      Run(0.3f);
    }
    break;
  }

  // A new key for walking: the button waits, K answers, and the walk follows K and no longer Space.
  PressShown(menu, "btDone");
  PressShown(menu, "btSettings");
  PressShown(menu, "btControls");
  PressShown(menu, "btKeyWalk");
  EXPECT_EQ(ButtonCaption(menu, "btKeyWalk"), Textos::getText("txtPressAKey"));
  // While the menu waits for the new key its buttons are off; they come back once K has been
  // taken.
  EXPECT_FALSE(menu->ButtonsEnabled());
  Key(SDL_SCANCODE_K);
  EXPECT_EQ(record.keyBindings["Walk"], "K");
  EXPECT_EQ(ButtonCaption(menu, "btKeyWalk"), "K");
  EXPECT_TRUE(menu->ButtonsEnabled());
  SprigelInputManager& input = SprigelInputManager::Instance(engine);
  // Walk is read between the press and the release, while the key is down. The release is sent
  // before returning, so the key does not count as held in the next call.
  auto walkOn = [&](int scancode) {
    Frame({engine::KeyEvent{scancode, true}});
    const bool walked = input.Walk();
    Frame({engine::KeyEvent{scancode, false}});
    return walked;
  };
  EXPECT_TRUE(walkOn(SDL_SCANCODE_K));
  EXPECT_FALSE(walkOn(SDL_SCANCODE_SPACE));
  PressShown(menu, "btResetControls");
  // Resetting empties the stored bindings instead of writing the default keys into them; with
  // nothing stored, walking is on Space.
  EXPECT_TRUE(record.keyBindings.empty());
  EXPECT_EQ(ButtonCaption(menu, "btKeyWalk"), "Space");
  EXPECT_TRUE(walkOn(SDL_SCANCODE_SPACE));
}

// The controls panel puts each action's button on the pad beside its key: the connected pad's
// kind, the plain pad's buttons while none is connected.
TEST_F(MainMenuRun, TheControlsPanelShowsEachActionsPadButtonForThePadInUse) {
  engine::SpriteLibrary::Options options;
  options.artFolder = ControlPictures::FolderIn(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");
  options.threads = 2;
  // The pictures are installed before the menu opens, as the checks below compare the names of the
  // sprites its images hold.
  ControlPictures::Install(engine, options);
  MainMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  PressShown(menu, "btSettings");
  PressShown(menu, "btControls");
  // Only active images are searched. The answer tells three cases apart: the sprite's name, "none"
  // for an image without a sprite, and "hidden" when no active image has that name.
  auto shown = [&](Controls control) {
    for (auto* image : menu->gameObject().GetComponentsInChildren<engine::ui::Image>(false)) {
      if (image->gameObject().name() == "imgPad" + std::string(ToString(control)))
        return image->sprite() ? image->sprite()->name : std::string("none");
    }
    return std::string("hidden");
  };
  struct Case {
    engine::PadType pad;  // Other: no pad
    ControlType kind;
  };
  Frame();
  // The first case runs with no pad and expects the Xbox pictures. The others plug in a pad with
  // id 1 and unplug it at the end of the pass, so that the next kind is not shown beside an older
  // pad.
  for (const Case& c :
       {Case{engine::PadType::Other, ControlType::Xbox},
        Case{engine::PadType::PlayStation, ControlType::Playstation},
        Case{engine::PadType::Switch, ControlType::Switch}, Case{engine::PadType::Xbox, ControlType::Xbox}}) {
    SCOPED_TRACE(ToString(c.kind));
    if (c.pad != engine::PadType::Other) Frame({engine::PadDeviceEvent{1, true, c.pad, "pad"}});
    // The loop covers the whole enum, so a control added without an image on the panel is reported
    // as "hidden".
    for (Controls control : EnumTraits<Controls>::values) {
      EXPECT_EQ(shown(control), ControlPictures::SpriteName(c.kind, control)) << ToString(control);
    }
    if (c.pad != engine::PadType::Other) Frame({engine::PadDeviceEvent{1, false, c.pad, {}}});
  }
  // The keys stay beside them.
  EXPECT_EQ(ButtonCaption(menu, "btKeyWalk"), "Space");
}

}  // namespace
}  // namespace sprigel
