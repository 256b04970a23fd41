// Lives in the game scene played by the input-driven player: it answers the first life's pop-up by
// the pointer, walks by the bound walk key and meets people through the HUD's panel by the selection
// and action keys, answers counter-reactions and gives what it finds, all by input handed to the
// next frame, never by calling the stage.

#include "app/root/autoplay_player.hpp"

#include "app/global.hpp"
#include "app/root/game_scene.hpp"
#include "app/root/game_scene_fixture.hpp"
#include "app/root/life_stage.hpp"
#include "app/root/main_startup.hpp"
#include "data/collectable_item_data.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input.hpp"
#include "lib/random.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "port/porting.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace sprigel {
namespace {

class AutoplayRun : public testing::GameSceneTest {
 protected:
  // The game opened straight on a new life, with the player looking after every frame's update.
  void Boot(GameMode mode, int mission, std::uint64_t seed) {
    MakeEngine();
    MainStartupOptions options;
    options.startup.assetsDir = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets";
    options.startup.saveDirOverride = saves().string();
    options.systemLanguage = [] { return SystemLanguage::English; };
    options.gameActions = GameMenuActions({});
    options.firstScreen = [mode, mission, seed](Main& m) { OpenNewLife(m, mode, mission, seed); };
    RegisterGameScene(*engine, std::move(options));
    engine->scenes().LoadScene(kGameScene);
    // The in-house generator's clock seeds come from the frames' clock, as in a headless run.
    Random::SetClock([this] { return static_cast<std::int64_t>(engine->time().realtimeSinceStartup()); });
    player = std::make_unique<AutoplayPlayer>(
        [this](const engine::InputEvent& event) { coming.push_back(event); }, AutoplayPlayer::Options{});
    loop->AddFrameHook([this](engine::EngineContext& e) { player->Frame(e); });
  }
  // One frame at 60 per second, fed with what the player pressed in the last.
  void Frame() {
    engine->input().BeginFrame();
    for (const engine::InputEvent& event : coming) engine->input().Apply(event);
    coming.clear();
    loop->Step(1.0 / 60.0, false);
    if (Porting* porting = Porting::Instance()) testing::Frame(porting->currentPorting());
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Frames until `done` holds; false when it never does within `frames`.
  template <typename Done>
  bool RunUntil(Done done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  // A free life of seed 5 once the player has control, with an item of `type` laid just ahead of it;
  // nullptr when control never came.
  CollectableItemData* ItemAheadOnceInControl(CollectableItemType type) {
    Boot(GameMode::FreeLife, 1, 5);
    const bool inControl = RunUntil(
        [this] {
          return Stage() != nullptr && Stage()->Player() != nullptr && Stage()->Player()->ControlEnabled();
        },
        900);
    if (!inControl) return nullptr;
    GameController& stage = *Stage();
    CollectableItemData& item = Global::LifeData->collectableItemList.emplace_back();
    item.itemType = type;
    item.active = true;
    item.posX = stage.Player()->transform().localPosition().x + 0.5f;
    stage.AddCollectableItem(item);
    return &item;
  }
  GameController* Stage() const {
    Main* m = main();
    auto* hud = m == nullptr ? nullptr : dynamic_cast<GameMenu*>(m->currentScreen());
    return hud == nullptr ? nullptr : hud->Controller();
  }

  void TearDown() override {
    Random::SetClock({});
    GameSceneTest::TearDown();
  }

  std::unique_ptr<AutoplayPlayer> player;
  std::vector<engine::InputEvent> coming;
};

TEST_F(AutoplayRun, AFreeLifeIsPlayedByTheKeysThroughTheHudAndKeptWhileItPlays) {
  Boot(GameMode::FreeLife, 1, 3);
  Run(5400);  // a minute and a half
  GameController* stage = Stage();
  ASSERT_NE(stage, nullptr) << "the first life's pop-up was not answered";
  ASSERT_NE(player->Life(), nullptr);
  // It walked by the bound walk key: the years went by and the world scrolled.
  EXPECT_GT(Global::LifeData->zevovaData->ageYears, 0.5f);
  // It met people through the panel, and the meetings were played on stage.
  EXPECT_GT(player->Life()->Meetings(), 3);
  EXPECT_GT(stage->InteractionsPlayed(), 3);
  EXPECT_EQ(stage->CounterReactionsAnswered(), player->Life()->Answers());
  std::cout << "meetings " << player->Life()->Meetings() << " answers " << player->Life()->Answers()
            << " played " << stage->InteractionsPlayed() << "\n";
  EXPECT_TRUE(std::filesystem::exists(saves() / "life.dta"));
  EXPECT_FALSE(player->Finished());
  // It learnt the walk by holding it, and learns the run (shown from the first birthday) by running.
  EXPECT_TRUE(Global::GameData->tuto1);
  EXPECT_TRUE(RunUntil([] { return Global::GameData->tuto4; }, 36000));
}

// What the player did in a stretch of a life, to compare two runs of it.
struct Played {
  float age = 0;
  long meetings = 0;
  int interactions = 0;
  long answers = 0;        // the counter-reaction panel answered by its keys
  int answersOnStage = 0;  // the answers the stage took
  std::size_t characters = 0;
  bool operator==(const Played&) const = default;
};

TEST_F(AutoplayRun, TheSameSeedPlaysTheSameLifeWithItsMeetingsAndAnswers) {
  auto play = [this] {
    Boot(GameMode::Mission, 4, 7);
    Run(3000);
    Played played;
    if (GameController* stage = Stage(); stage != nullptr && player->Life() != nullptr) {
      played = {Global::LifeData->zevovaData->ageYears,
                player->Life()->Meetings(),
                stage->InteractionsPlayed(),
                player->Life()->Answers(),
                stage->CounterReactionsAnswered(),
                Global::LifeData->zevovaList.size()};
    }
    // The program quits; the next run starts on a fresh save folder, as the first did.
    Shutdown();
    Global::ResetState();
    Textos::Reset();
    std::filesystem::remove_all(saves());
    return played;
  };
  const Played first = play();
  EXPECT_GT(first.meetings, 0);
  EXPECT_EQ(first.answersOnStage, first.answers);
  EXPECT_EQ(play(), first);
}

TEST_F(AutoplayRun, AnAppleFoundIsEatenByThePlayerChosenByKeysAndGivenOnThePopUpsOk) {
  CollectableItemData* found = ItemAheadOnceInControl(CollectableItemType::Apple);
  ASSERT_NE(found, nullptr);
  CollectableItemData& item = *found;
  GameController& stage = *Stage();
  const int apples = Global::GameData->totalApples;
  // It walks onto it, picks itself among whoever is on screen, confirms and answers the question.
  ASSERT_TRUE(RunUntil([&] { return item.consumed; }, 1800));
  EXPECT_EQ(player->Life()->ItemsGiven(), 1);
  EXPECT_EQ(Global::GameData->totalApples, apples + 1);
  EXPECT_TRUE(RunUntil([&] { return stage.Player()->ControlEnabled() && main()->overlays().empty(); }, 120));
}

TEST_F(AutoplayRun, ABottleFoundNeverPoisonsThePlayerWhileSomeoneElseIsWithinReach) {
  CollectableItemData* found = ItemAheadOnceInControl(CollectableItemType::Bottle);
  ASSERT_NE(found, nullptr);
  CollectableItemData& item = *found;
  // Only the parents stand by at the start: the HUD wants a recipient, and one of them gets it.
  ASSERT_TRUE(RunUntil([&] { return item.consumed; }, 1800));
  EXPECT_FALSE(Global::LifeData->zevovaData->died);
  EXPECT_EQ(player->Life()->ItemsGiven(), 1);
}

}  // namespace
}  // namespace sprigel
