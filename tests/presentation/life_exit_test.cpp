/*
 * Drives the two ways out of a life. The pause key opens a question and stops time until it is
 * answered, while a death is counted and saved first and leads to the menu some time later.
 * ExitStage joins LifeExit to plain flags and counters, so a test sets the pause flag, runs
 * frames, answers through HeldPopups when it chooses and then reads the counts.
 */
#include "presentation/life_exit.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/popup_host.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sprigel::presentation {
namespace {

using sprigel::testing::StageFixture;

// Keeps the pop-up open until the test answers it.
class HeldPopups : public PopupHost {
 public:
  void ShowOverlayPopupOkKo(const std::string&, const std::string&, const std::string& koText,
                            std::function<void()> onOk, std::function<void()> onKo) override {
    ++shown;
    ko = koText;
    ok_ = std::move(onOk);
    ko_ = std::move(onKo);
  }
  // Both callbacks are taken out and cleared before the chosen one runs. A callback that opens
  // another question therefore keeps its new answers, and a second Answer without a new question
  // does nothing.
  void Answer(bool ok) {
    auto chosen = ok ? std::move(ok_) : std::move(ko_);
    ok_ = nullptr;
    ko_ = nullptr;
    if (chosen) chosen();
  }
  int shown = 0;
  std::string ko;

 private:
  std::function<void()> ok_, ko_;
};

struct ExitStage {
  StageFixture f;
  HeldPopups popups;
  bool pause = false;
  int left = 0, saved = 0;
  LifeExit* exit = nullptr;

  // The hooks capture this and LifeExit gets the address of popups, so an ExitStage must stay
  // where it was built. With canLeave false the leave hook stays empty, which stands for having no
  // menu.
  explicit ExitStage(bool canLeave = true) {
    GameController& c = f.PrepareEmptyStage(20);
    c.Listeners().saveGame = [this] { ++saved; };
    LifeExit::Hooks hooks;
    // Reading the flag also resets it, so one set flag counts as one press however many frames
    // follow.
    hooks.pausePressed = [this] { return std::exchange(pause, false); };
    if (canLeave) hooks.leave = [this] { ++left; };
    exit = &c.gameObject().AddComponent<LifeExit>(c, &popups, std::move(hooks));
  }
};

TEST(LifeExit, ThePauseKeyAsksAndTheGameWaitsForTheAnswer) {
  ExitStage s;
  s.pause = true;
  s.f.Frames(1);
  ASSERT_EQ(s.popups.shown, 1);
  EXPECT_EQ(s.exit->State(), LifeExitState::Asking);
  EXPECT_EQ(s.f.engine.time().timeScale(), 0);
  s.pause = true;  // asked once only while the question is open
  s.f.Frames(2);
  EXPECT_EQ(s.popups.shown, 1);

  s.popups.Answer(false);  // "Continue"
  EXPECT_EQ(s.f.engine.time().timeScale(), 1);
  EXPECT_EQ(s.exit->State(), LifeExitState::Living);
  EXPECT_EQ(s.left, 0);

  s.pause = true;
  s.f.Frames(1);
  s.popups.Answer(true);  // "Menu"
  EXPECT_EQ(s.left, 1);
  EXPECT_EQ(s.f.engine.time().timeScale(), 1);
  EXPECT_EQ(s.exit->State(), LifeExitState::Left);
}

TEST(LifeExit, WithNoMenuToGoBackToThePauseKeyDoesNothing) {
  ExitStage s(false);
  s.pause = true;
  s.f.Frames(2);
  EXPECT_EQ(s.popups.shown, 0);
  EXPECT_EQ(s.f.engine.time().timeScale(), 1);
}

TEST(LifeExit, AnEndedLifeIsCountedSavedAndLeftForTheMenu) {
  ExitStage s;
  const int lives = s.f.game.totalDifferentLifes;
  s.f.controller->Player()->DoDie(false);
  s.f.Seconds(5);  // the death clip, the sinking and the grave
  ASSERT_FALSE(s.f.controller->Player()->gameObject().activeSelf());
  // Ended is not yet Left: the life is counted and saved by now, but the leave hook runs only
  // after kMenuAfterGrave more seconds.
  EXPECT_EQ(s.exit->State(), LifeExitState::Ended);
  EXPECT_EQ(s.f.game.totalDifferentLifes, lives + 1);
  EXPECT_EQ(s.f.game.totalYears, 20);
  EXPECT_EQ(s.saved, 1);
  EXPECT_EQ(s.left, 0);
  s.f.Seconds(LifeExit::kMenuAfterGrave);
  EXPECT_EQ(s.left, 1);
  // Going to the menu must not save a second time.
  EXPECT_EQ(s.saved, 1);
}

}  // namespace
}  // namespace sprigel::presentation
