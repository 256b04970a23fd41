/*
 * Checks how a menu button grows when hovered or selected, shrinks when left or clicked, and
 * reports clicks. A shared fixture wires the button to a fake view and a fake event system, then
 * advances a loop in short real-time steps while game time stands still. Hovering goes through the
 * event system, which calls back into the button, so selection and scale are checked together.
 * Tests that need a missed notice write to the fake's fields directly.
 */
#include "input/hm_button.hpp"

#include "engine/render/sprite.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "input/input_fixture.hpp"
#include "input/ui_fakes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sprigel {
namespace {

using testing::FakeButton;
using testing::FakeEventSystem;
using testing::FakeIcon;

// Hands the fake to the engine as its selection service. The reference is taken before the move,
// as the pointer is empty afterwards, and it stays usable while the engine keeps the service.
FakeEventSystem& InstallEvents(engine::EngineContext& engine) {
  auto owned = std::make_unique<FakeEventSystem>();
  FakeEventSystem& ref = *owned;
  engine.SetService<SelectionView>(std::move(owned));
  return ref;
}

// The members are initialised in the order they are declared, and each needs earlier ones: the
// tweens need engine and loop, the view needs its object. Keep that order when adding members.
struct Buttons : ::testing::Test {
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  engine::TweenManager& tweens = engine::InstallTweens(engine, loop);
  FakeEventSystem& events = InstallEvents(engine);
  engine::GameObject& go = engine.CreateGameObject("btOk");
  FakeButton& view = go.AddComponent<FakeButton>();
  HMButton* button = nullptr;
  int selectedRaised = 0;

  void SetUp() override {
    // Set before the button is added, because the button takes the scale it finds as its original.
    // With z at 1 and x at 2, a test can tell scaling by a factor from setting one fixed size.
    go.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    button = &go.AddComponent<HMButton>();
    button->OnButtonSelected.push_back([this](HMButton&) { ++selectedRaised; });
    engine.time().SetTimeScale(0.0f);  // the game is paused: buttons still move
  }
  // The sound action is static and the tests store lambdas that refer to their own locals, so it
  // must be cleared before the next test runs.
  void TearDown() override { HMButton::playClickAction = nullptr; }
  void Seconds(float s) {
    // Steps of 0.05 s. The small margin absorbs float rounding, so Seconds(0.15f) runs three steps
    // and not a fourth.
    for (float t = 0.0f; t < s - 1e-4f; t += 0.05f) loop.Step(0.05, false);
  }
  float scale() const { return go.transform().localScale().x; }
};

TEST_F(Buttons, HoverGrowsOnRealTimeAndLeavingShrinksBack) {
  EXPECT_EQ(button->OriginalLocalScale().x, 2.0f);
  button->OnPointerEnter();
  EXPECT_TRUE(button->hovered());
  EXPECT_EQ(events.selected, &go);  // hovering selects it
  EXPECT_EQ(selectedRaised, 1);
  Seconds(0.1f);
  // Partly grown after 0.1 s, which shows that the change is gradual.
  EXPECT_GT(scale(), 2.0f);
  Seconds(0.15f);
  // The full size is 1.05 times the original: 2.0 becomes 2.1, and z goes from 1 to 1.05.
  EXPECT_FLOAT_EQ(scale(), 2.1f);
  EXPECT_FLOAT_EQ(go.transform().localScale().z, 1.05f);
  button->OnPointerExit();
  EXPECT_FALSE(button->hovered());
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(scale(), 2.0f);
}

TEST_F(Buttons, LeftWhileAnotherObjectTakesTheSelectionItReturnsAtOnce) {
  engine::GameObject& other = engine.CreateGameObject("other");
  button->OnPointerEnter();
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(scale(), 2.1f);
  events.SetSelectedGameObject(&other);
  // Raised by hand to imitate leaving the button while the event system is still changing the
  // selection, since the fake lowers the flag before its own call returns.
  events.selecting = true;
  button->OnPointerExit();
  events.selecting = false;
  // No step has run since the pointer left, so the scale must have been set directly and not by a
  // tween.
  EXPECT_EQ(scale(), 2.0f);
  EXPECT_FALSE(tweens.IsTweening(go.transform()));
  // The button was switched off for a moment of real time.
  EXPECT_FALSE(view.buttonEnabled);
  Seconds(0.1f);
  EXPECT_TRUE(view.buttonEnabled);
}

TEST_F(Buttons, SelectionMovedElsewhereWithoutNoticeResetsOnTheNextFrame) {
  engine::GameObject& other = engine.CreateGameObject("other");
  events.SetSelectedGameObject(&go);
  Seconds(0.3f);
  // Writing the field skips the notices that SetSelectedGameObject would send, so the button has
  // to find out by itself during the next step.
  events.selected = &other;  // no deselect notice reached the button
  Seconds(0.05f);
  EXPECT_FALSE(button->hovered());
  EXPECT_EQ(scale(), 2.0f);
  EXPECT_EQ(view.deselected, 1);
}

TEST_F(Buttons, EnablingAndDisabling) {
  // Also written directly, so the one selection notice counted below comes from EnableButton.
  events.selected = &go;
  button->EnableButton();
  EXPECT_EQ(selectedRaised, 1);  // the current selection is announced again
  EXPECT_TRUE(button->hovered());
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(scale(), 2.1f);

  button->DisableButton();
  EXPECT_FALSE(view.isInteractable);
  EXPECT_FALSE(button->hovered());
  EXPECT_EQ(scale(), 2.0f);
  // While disabled, the button must ignore both a pointer and a selection notice: it does not
  // hover and the count stays at 1.
  button->OnPointerEnter();
  button->OnSelect();
  EXPECT_FALSE(button->hovered());
  EXPECT_EQ(selectedRaised, 1);
  int sounds = 0;
  HMButton::playClickAction = [&] { ++sounds; };
  view.Click();
  EXPECT_EQ(sounds, 0);  // no click feel while disabled

  events.selected = nullptr;
  button->EnableButton();
  button->EnableButton();  // enabling twice still clicks once
  EXPECT_EQ(view.deselected, 2);
  view.Click();
  EXPECT_EQ(sounds, 1);
}

TEST_F(Buttons, ClickShrinksThenSpringsBackAndPlaysTheSound) {
  int sounds = 0;
  HMButton::playClickAction = [&] { ++sounds; };
  std::vector<HMButton*> clicked;
  button->AddButtonListener([&](HMButton& b) { clicked.push_back(&b); });
  events.SetSelectedGameObject(&go);
  button->EnableButton();
  Seconds(0.3f);
  view.Click();
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(clicked, std::vector<HMButton*>{button});
  // One step into the click. The size passes 2.1 before it drops to 2.0 at 0.15 s, and 0.15 s
  // later it is back at 2.1 because the button is still selected.
  Seconds(0.05f);
  EXPECT_GT(scale(), 2.1f);  // the back-in curve first swells a little
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(scale(), 2.0f);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(scale(), 2.1f);

  // Sound and scaling can be turned off separately from the listener, which still receives this
  // second click. The third click comes after its removal, so the list ends at two.
  button->playClickSound = false;
  button->scaleButton = false;
  view.Click();
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(tweens.IsTweening(go.transform()));
  button->RemoveButtonListener();
  view.Click();
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(Buttons, IconShowsTheSpriteAtItsSizeOrHides) {
  engine::GameObject& iconGo = engine.CreateGameObject("icon");
  auto& icon = iconGo.AddComponent<FakeIcon>();
  button->imgIcon = &iconGo;
  engine::Sprite sprite;
  button->SetIcon(&sprite);
  EXPECT_TRUE(iconGo.activeSelf());
  EXPECT_EQ(icon.sprite, &sprite);
  // The native size is applied once, for the real sprite. Passing null clears the sprite and hides
  // the object.
  EXPECT_EQ(icon.nativeSized, 1);
  button->SetIcon(nullptr);
  EXPECT_FALSE(iconGo.activeSelf());
  EXPECT_EQ(icon.sprite, nullptr);
}

TEST_F(Buttons, AnotherObjectCanBeTheOneThatScales) {
  engine::GameObject& holder = engine.CreateGameObject("holder");
  holder.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
  engine::GameObject& label = engine.CreateGameObject("label", &holder.transform());
  label.SetActive(false);  // set up as a scene would, before it wakes
  label.AddComponent<FakeButton>();
  auto& b = label.AddComponent<HMButton>();
  b.objToScale = &holder;
  label.SetActive(true);
  // The original scale is read from the holder, so growth goes from 3.0 to 3.15 there while the
  // label keeps its own scale of 1.
  EXPECT_EQ(b.OriginalLocalScale().x, 3.0f);
  events.SetSelectedGameObject(&label);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(holder.transform().localScale().x, 3.15f);
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 1.0f);
}

TEST_F(Buttons, DestroyedMidTweenNothingIsTouched) {
  button->OnPointerEnter();
  button->OnDeselect();  // leaves a delayed re-enable behind
  // After this, go, view and button must not be used, so the final check looks at the tween
  // manager, which outlives them.
  engine.Destroy(go);
  Seconds(0.5f);  // ASan reports any access to the freed button
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace sprigel
