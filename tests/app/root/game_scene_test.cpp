// The game scene started end to end on the headless engine: the port layer, the record, the
// language, the error pop-up of the screen manager and the main menu.

#include "app/root/game_scene.hpp"

#include "app/global.hpp"
#include "app/root/game_art.hpp"
#include "app/root/game_scene_fixture.hpp"
#include "app/startup_fixture.hpp"
#include "data/json_fields.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "port/save_folder_lock.hpp"
#include "presentation/sound/sound_bank.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "screens/accessibility.hpp"
#include "screens/main_menu.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/sprout_menu.hpp"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace sprigel {
namespace {

namespace fs = std::filesystem;

// Plays the start of the program frame by frame and checks what the player and the save folder end
// up with. A test sets the fixture's fields, then Boot copies them into the start-up options and
// asks for the scene; the frames stepped afterwards do the work. RunToMenu steps until the menu
// takes input, after which tests read the screens, the global record and the files on disk. Global
// and Textos outlive an engine, so the tests that play a second run shut the engine down, reset
// both and boot again. Callbacks count what the game asks of its host instead of doing it.
class GameSceneRun : public testing::GameSceneTest {
 protected:
  // Set the fields before calling this: the folders, the port factory, the sounds and the window
  // flag are copied here, so a later change has no effect on this run. Only `device` is read
  // through the captured fixture when the game asks for the language. Nothing is on screen on
  // return, since the scene needs frames to load and start.
  void Boot() {
    MakeEngine();
    MainStartupOptions options;
    options.startup.assetsDir = assetsDir;
    options.startup.saveDirOverride = saves().string();
    options.systemLanguage = [this] { return device; };
    // Empty by default, and a port layer still comes up, as the first-run test checks. The
    // failed-save test puts a scripted one here.
    options.createPortLayer = portFactory;
    options.sounds = sounds;
    options.menuActions.startLife = [this] { ++freeLives; };
    options.menuActions.quit = [this] { ++quits; };
    options.setExitStatus = [this](int status) { exitStatuses.push_back(status); };
    options.hasWindow = hasWindow;
    RegisterGameScene(*engine, std::move(options));
    engine->scenes().LoadScene(kGameScene);
  }

  // Null while there is no `Main`, no screen yet or a screen of another type, so a wait can poll
  // it on every frame from the very first.
  MainMenu* Menu() const {
    Main* m = main();
    return m == nullptr ? nullptr : dynamic_cast<MainMenu*>(m->currentScreen());
  }
  // The menu up, its entrance over.
  MainMenu* RunToMenu() {
    // The result of the wait is dropped: if it runs out, the caller gets whatever `Menu()` finds
    // then, so each test checks the pointer before using it.
    RunUntil([this] { return Menu() != nullptr && Menu()->ButtonsEnabled(); });
    return Menu();
  }
  static std::string Caption(const engine::Handle<engine::ui::Text>& text) {
    return text.get() == nullptr ? std::string("<none>") : text->text();
  }
  // The caption of a button of `screen` (shown or not).
  static std::string ButtonCaption(HMScreen* screen, const std::string& button) {
    for (auto* text : screen->gameObject().GetComponentsInChildren<engine::ui::Text>(true)) {
      if (text->gameObject().name() == "txt" + button) return text->text();
    }
    return "<none>";
  }
  // Reads the language from the file and not from `Global::GameData`, so a match proves that the
  // save reached the disk. The text is decrypted before it is parsed, and one that doesn't parse
  // gives "<unreadable>" instead of stopping the test.
  std::string StoredLang() const {
    const auto json = ParseJson(Global::DecryptString(testing::ReadText(saves() / "data.dta")));
    return json.has_value() ? std::string((*json)["lang"]) : std::string("<unreadable>");
  }

  fs::path assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
  SystemLanguage device = SystemLanguage::English;
  std::function<std::unique_ptr<Porting>()> portFactory;
  std::shared_ptr<const presentation::SoundBank> sounds;
  // Goes up for a life of either kind: the mission test waits on it as well.
  int freeLives = 0;
  int quits = 0;
  bool hasWindow = true;
  // A list and not the last value, so that a status set twice or not at all fails the comparison.
  std::vector<int> exitStatuses;
};

TEST_F(GameSceneRun, AFirstRunSavesAFreshRecordInTheDeviceLanguageAndOpensTheMenu) {
  device = SystemLanguage::Spanish;
  Boot();
  Frame();  // the scene loads at the end of the frame
  Frame();  // and starts up in the next
  ASSERT_NE(main(), nullptr);
  EXPECT_NE(Porting::Instance(), nullptr) << "the port layer is made when none exists";
  EXPECT_TRUE(main()->IsLoaderShown()) << "the loader covers the start-up";

  MainMenu* menu = RunToMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(main()->IsLoaderShown());
  EXPECT_EQ(Global::GameData->lang, "es");
  // The line above checks the record in memory and this one the file, since either could be right
  // without the other.
  EXPECT_EQ(StoredLang(), "es");
  EXPECT_EQ(ButtonCaption(menu, "btNewLife"), "Nueva vida");
  EXPECT_EQ(ButtonCaption(menu, "btExit"), "Salir");
  // The keeper hands the first button to the keyboard and pads.
  Frame();
  EXPECT_EQ(MainStartup::Instance()->state(), StartupState::MenuShown);
  EXPECT_TRUE(main()->overlays().empty()) << "nothing to tell after a first run";
  ASSERT_NE(engine::ui::EventSystem::Of(*engine), nullptr);
  EXPECT_EQ(engine::ui::EventSystem::Of(*engine)->currentSelectedGameObject(),
            menu->firstButtonToSelect.get());

  // Called inside the test, while the checks below can still see that both singletons are gone.
  Shutdown();
  EXPECT_EQ(MainStartup::Instance(), nullptr);
  EXPECT_EQ(Porting::Instance(), nullptr) << "the port layer leaves with the engine";
}

// The first run stores "en" from the default device language. The device then turns Spanish, so an
// "en" in the second run can only come from the saved record.
TEST_F(GameSceneRun, AStoredLanguageWinsOverTheDeviceOnTheNextRun) {
  Boot();
  ASSERT_NE(RunToMenu(), nullptr);
  Shutdown();

  Global::ResetState();
  Textos::Reset();
  device = SystemLanguage::Spanish;
  sounds = std::make_shared<const presentation::SoundBank>();
  Boot();
  MainMenu* menu = RunToMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Global::GameData->lang, "en");
  EXPECT_EQ(ButtonCaption(menu, "btNewLife"), "New life");
  EXPECT_EQ(StoredLang(), "en");
  // With sounds, the root's sound component plays the menu's music.
  ASSERT_NE(presentation::SoundManager::Instance(), nullptr);
  EXPECT_EQ(presentation::SoundManager::Instance()->CurrentMusic(), sounds->sndMusicMenu);
}

TEST_F(GameSceneRun, ReadingSettingsAndAChosenKeySurviveARestartOfTheProgram) {
  Boot();
  ASSERT_NE(RunToMenu(), nullptr);
  Global::GameData->textSize = 2;
  Global::GameData->reducedMotion = true;
  Global::GameData->keyBindings["Walk"] = "K";
  bool saved = false;
  // The save reports through a callback some frames later. The test waits for it before shutting
  // down, because the second run must find the finished file.
  Global::SaveData([&saved](const TaskResult& r) { saved = r.Status; });
  ASSERT_TRUE(RunUntil([&saved] { return saved; }));
  Shutdown();

  Global::ResetState();
  Textos::Reset();
  Boot();
  MainMenu* menu = RunToMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Global::GameData->textSize, 2);
  EXPECT_TRUE(Global::GameData->reducedMotion);
  auto* canvas = menu->gameObject().GetComponentInParent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // The stored size is an index: 2 picks the third entry of `kTextScales`. Checking the canvas
  // shows that the setting was applied to the menu and not merely loaded.
  EXPECT_FLOAT_EQ(canvas->textScale(), accessibility::kTextScales[2]);
  EXPECT_FLOAT_EQ(menu->panels.slideSeconds, accessibility::kReducedSlideSeconds);
  SprigelInputManager* input = SprigelInputManager::Instance();
  ASSERT_NE(input, nullptr);
  // The binding is stored as the key name "K" and comes back as a scancode. The list must hold
  // that one key alone, so the chosen key replaces others for Walk and doesn't join them.
  EXPECT_EQ(input->CharacterControl().Walk.keys(), (std::vector<int>{SDL_SCANCODE_K}));
}

TEST_F(GameSceneRun, WithNoStoredLifeTheMenuDeletesEveryPolaroid) {
  fs::create_directories(saves() / "polaroids");
  // The content is no real picture; the sweep has to go by the files no life lists, not by what is
  // in them.
  for (const char* name : {"1700000000.jpg", "1700000100.jpg"})
    testing::WriteText(saves() / "polaroids" / name, "png");
  Boot();
  MainMenu* menu = RunToMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->goBtContinueGame->activeSelf());
  // `is_empty` throws for a path that doesn't exist, so this also needs the folder itself to stay.
  EXPECT_TRUE(fs::is_empty(saves() / "polaroids"));
}

TEST_F(GameSceneRun, KeysReachMissionOneAndItsNamedSproutFromAFreshSave) {
  Boot();
  MainMenu* menu = RunToMenu();
  ASSERT_NE(menu, nullptr);
  // Steps one frame by hand so that the events land between `BeginFrame` and the loop's step,
  // where the game reads them as this frame's input. It goes around the fixture's `Frame`, so it
  // has to step the port layer as well.
  auto input = [this](std::initializer_list<engine::InputEvent> events) {
    engine->input().BeginFrame();
    for (const engine::InputEvent& e : events) engine->input().Apply(e);
    loop->Step(0.02, false);
    if (Porting* porting = Porting::Instance()) testing::Frame(porting->currentPorting());
  };
  // Press and release take a frame each. Without the release, the second Return further down would
  // be a key still held and not a new press.
  auto key = [&input](int scancode) {
    input({engine::KeyEvent{scancode, true}});
    input({engine::KeyEvent{scancode, false}});
  };
  // Gives the menu a frame to select its first button, so that Down has a place to move from.
  Frame();
  key(SDL_SCANCODE_DOWN);
  key(SDL_SCANCODE_RETURN);
  ASSERT_TRUE(RunUntil([&] { return menu->ShownSubScreen() == "SubMissions" && menu->ButtonsEnabled(); }));
  key(SDL_SCANCODE_RETURN);
  // Looks the screen up again on each call, as the current one changes while the test waits.
  auto sprout = [this] { return dynamic_cast<SproutMenu*>(main()->currentScreen()); };
  ASSERT_TRUE(RunUntil([&] { return sprout() != nullptr && sprout()->waitingSprout(); }));
  key(SDL_SCANCODE_X);
  ASSERT_TRUE(RunUntil([&] { return sprout()->ButtonsEnabled(); }));
  input({engine::TextInputEvent{"Mimi"}});
  key(SDL_SCANCODE_RETURN);
  // `startLife` only counts here, so no stage is built and the life stays as the menus set it up,
  // ready for the checks below.
  ASSERT_TRUE(RunUntil([this] { return freeLives == 1; }));
  ASSERT_NE(Global::LifeData, nullptr);
  EXPECT_EQ(Global::LifeData->gameMode, GameMode::Mission);
  EXPECT_EQ(Global::LifeData->missionData->id, 1);
  EXPECT_EQ(Global::LifeData->zevovaData->name, "Mimi");
  ASSERT_TRUE(Global::currentObjectives.has_value());
  EXPECT_EQ(Global::currentObjectives->size(), 3u);
  EXPECT_FALSE(fs::exists(saves() / "life.dta")) << "a mission life is not stored";
}

TEST_F(GameSceneRun, AFailedSaveAsksThroughThePopUpAndTheMenuOpensUnsaved) {
  testing::ScriptedPort* scripted = nullptr;
  // Runs during start-up, not here, so `scripted` stays null until frames have passed. The raw
  // pointer is taken before the port is moved away; `Porting` owns it from then on, and the
  // pointer must not be used after a shutdown.
  portFactory = [this, &scripted] {
    PortFolders folders;
    folders.saveDirOverride = saves().string();
    auto port = std::make_unique<testing::ScriptedPort>("sprigel", folders);
    port->saveFailures = {ErrorCode::FS_NO_SPACE};
    scripted = port.get();
    return Porting::Create(std::move(port), "ScriptedPort");
  };
  Boot();
  // Waits for the buttons too, because the pop-up is listed before its entrance is over and it
  // takes a press.
  auto popupReady = [this] {
    Main* m = main();
    return m != nullptr && m->overlays().size() == 1 && m->overlays()[0]->ButtonsEnabled();
  };
  ASSERT_TRUE(RunUntil(popupReady));
  ASSERT_NE(scripted, nullptr);
  auto* popup = dynamic_cast<OverlayPopupOkKo*>(main()->overlays()[0]);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Caption(popup->txtMessage), Textos::getText("txtErrorFsNoSpace"));
  EXPECT_EQ(Caption(popup->txtBtKo), Textos::getText("txtCancel"));
  EXPECT_FALSE(main()->IsLoaderShown()) << "the dialog stands in front of a hidden loader";
  EXPECT_EQ(main()->currentScreen(), nullptr);

  // "Cancel": play on with the record in memory.
  popup->goBtKo->GetComponent<engine::ui::Button>()->Press();
  MainMenu* menu = RunToMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(main()->overlays().empty());
  EXPECT_EQ(scripted->resets, 0);
  ASSERT_NE(Global::GameData, nullptr);
  // The record exists in memory while the file doesn't: Cancel went on without writing one.
  EXPECT_FALSE(fs::exists(saves() / "data.dta"));
}

TEST_F(GameSceneRun, StartUpWithNoArtFolderStillReachesTheMenu) {
  // The game's texts and settings, but no drawings.
  assetsDir = folder.path() / "assets";
  fs::create_directories(assetsDir);
  for (const char* part : {"texts", "settings"}) {
    // Links only these two folders into an otherwise empty assets folder, so the game finds its
    // real texts and settings but no art.
    fs::create_directory_symlink(fs::path(SPRIGEL_SOURCE_DIR) / "assets" / part, assetsDir / part);
  }
  Boot();
  GameArtOptions art;
  art.assetsDir = assetsDir;
  // Called after Boot because it needs the engine, yet before the first frame, so the missing art
  // is already settled when the scene loads.
  const GameArtResult installed = InstallGameArt(*engine, art);
  EXPECT_FALSE(installed.sprites);
  EXPECT_FALSE(installed.controls);
  MainMenu* menu = RunToMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ButtonCaption(menu, "btNewLife"), "New life");
}

TEST_F(GameSceneRun, ADamagedSaveIsToldOnceOverTheMenu) {
  testing::WriteText(saves() / "data.dta", "garbage {");
  Boot();
  // `m` needs no null check of its own: `Menu()` is non-null only when there is a `Main`, and it
  // is tested first.
  auto popupOverMenu = [this] {
    Main* m = main();
    return Menu() != nullptr && m->overlays().size() == 1 && m->overlays()[0]->ButtonsEnabled();
  };
  ASSERT_TRUE(RunUntil(popupOverMenu));
  EXPECT_FALSE(main()->IsLoaderShown()) << "the menu shows behind the pop-up";
  fs::path kept;
  for (const auto& entry : fs::directory_iterator(saves())) {
    // `rfind` with position 0 can match only at the start, which makes this a prefix test. What
    // follows the prefix is not fixed, so the folder is searched instead of building the name.
    if (entry.path().filename().string().rfind("data.dta.unreadable-", 0) == 0) kept = entry.path();
  }
  ASSERT_FALSE(kept.empty());
  auto* popup = dynamic_cast<OverlayPopupOkKo*>(main()->overlays()[0]);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Caption(popup->txtMessage), Textos::getText("txtNoticeSaveKeptAside", {{"file", kept.string()}}));
  popup->goBtOk->GetComponent<engine::ui::Button>()->Press();
  ASSERT_TRUE(RunUntil([this] { return main()->overlays().empty() && Menu() != nullptr; }));
  EXPECT_EQ(testing::ReadText(kept), "garbage {");

  // The game scene again (back from a life): nothing more to tell.
  engine->scenes().LoadScene(kGameScene);
  // The load happens at the end of a frame. Without this step the wait below would find the old
  // menu, still up with its buttons on, and return at once.
  Frame();
  ASSERT_NE(RunToMenu(), nullptr);
  // A condition that is never true uses up the whole limit of 30, which gives a late second pop-up
  // time to appear before the check.
  RunUntil([] { return false; }, 30);
  EXPECT_TRUE(main()->overlays().empty());
}

TEST_F(GameSceneRun, ASecondCopyOfTheGameSaysItIsRunningAndEnds) {
  for (const bool window : {true, false}) {
    SCOPED_TRACE(window ? "with a window" : "headless");
    Shutdown();
    Global::ResetState();
    exitStatuses.clear();
    quits = 0;
    hasWindow = window;
    // The first copy holds the save folder.
    fs::create_directories(saves());
    // Lives to the end of the pass, so the folder is held through the whole boot and shutdown
    // below, and is free again for the next pass.
    const SaveFolderLock first(saves());
    ASSERT_EQ(first.state(), SaveFolderLockState::Held);
    ::testing::internal::CaptureStderr();
    Boot();
    if (window) {
      auto popupReady = [this] {
        Main* m = main();
        return m != nullptr && m->overlays().size() == 1 && m->overlays()[0]->ButtonsEnabled();
      };
      ASSERT_TRUE(RunUntil(popupReady));
      auto* popup = dynamic_cast<OverlayPopupOkKo*>(main()->overlays()[0]);
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(Caption(popup->txtMessage), Textos::getText("txtErrorAlreadyRunning"));
      EXPECT_EQ(quits, 0) << "the player reads it first";
      popup->goBtOk->GetComponent<engine::ui::Button>()->Press();
    }
    // With a window the quit follows the press on OK; headless there is nobody to press, so it has
    // to come by itself.
    RunUntil([this] { return quits > 0; });
    // Ends the capture, which must happen in each pass before the next one starts its own.
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(exitStatuses, std::vector<int>{kAlreadyRunningExitStatus});
    EXPECT_NE(stderrText.find("the game is already running"), std::string::npos) << stderrText;
    EXPECT_EQ(MainStartup::Instance()->state(), StartupState::AlreadyRunning);
    EXPECT_EQ(Global::GameData, nullptr) << "no record was loaded";
    // Checked while the lock is still held, so the lock may leave no entry in the folder either.
    EXPECT_TRUE(fs::is_empty(saves())) << "nothing was written";
    Shutdown();
  }
}

}  // namespace
}  // namespace sprigel
