#include "app/root/autoplay_player.hpp"

#include "app/root/main_startup.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_game_over.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/overlay_waiting.hpp"
#include "screens/sprout_menu.hpp"

#include <SDL_scancode.h>

namespace sprigel {

namespace {
// Seconds between two clicks of the player.
constexpr float kClickGap = 0.3f;
// The name typed in the sprout menu.
constexpr const char* kName = "Sprout";
}  // namespace

void AutoplayPlayer::Frame(engine::EngineContext& engine) {
  _hands.BeginFrame();
  const float realDt = engine.time().unscaledDeltaTime();
  _cooldown -= realDt;
  MainStartup* root = MainStartup::Current();
  Main* main = root != nullptr ? root->main() : nullptr;
  if (main == nullptr) return _hands.LetGoAll();
  if (Finished()) {
    const auto* hud = dynamic_cast<GameMenu*>(main->currentScreen());
    const bool nextLife =
        hud != nullptr && main->overlays().empty() && _life != nullptr && !_life->Plays(hud->Controller());
    if (!_options.playOn || !nextLife) return _hands.LetGoAll();
    _outcome = Outcome::Playing;
    _card = Card::Shown;
  }
  const AutoplayLife::Keys keys = AutoplayLife::Keys::Of(SprigelInputManager::Instance(engine));
  if (const std::vector<HMScreen*> overlays = main->overlays(); !overlays.empty()) {
    if (_life) _life->LetGo(_hands, keys);
    return OnOverlay(*overlays.back());
  }
  HMScreen* screen = main->currentScreen();
  if (auto* hud = dynamic_cast<GameMenu*>(screen)) {
    GameController* controller = hud->Controller();
    if (controller == nullptr) return;
    if (_life == nullptr || !_life->Plays(controller))
      _life = std::make_unique<AutoplayLife>(*controller, hud->objectives);
    return _life->Frame(*hud, _hands, keys, realDt);
  }
  if (auto* sprout = dynamic_cast<SproutMenu*>(screen)) OnSproutMenu(*sprout);
}

void AutoplayPlayer::OnSproutMenu(SproutMenu& sprout) {
  // Any key wakes the sprout; then the name is typed and sent.
  if (_cooldown > 0) return;
  _cooldown = kClickGap;
  if (sprout.waitingSprout()) return _hands.Tap(SDL_SCANCODE_SPACE);
  const engine::ui::InputField* field = sprout.inputName.get();
  if (field == nullptr || !field->isFocused() || !sprout.ButtonsEnabled()) return;
  if (field->text().empty()) return _hands.Type(kName);
  _hands.Tap(SDL_SCANCODE_RETURN);
}

void AutoplayPlayer::OnOverlay(HMScreen& overlay) {
  if (auto* card = dynamic_cast<OverlayGameOver*>(&overlay)) return OnGameOver(*card);
  if (auto* popup = dynamic_cast<OverlayPopupOkKo*>(&overlay)) return OnPopup(*popup);
  // The waiting overlay closes by itself; any other (the pause menu, the hats panel) is closed as a
  // player would, by the un-pause key.
  if (dynamic_cast<OverlayWaiting*>(&overlay) != nullptr || !overlay.ButtonsEnabled() || _cooldown > 0)
    return;
  _cooldown = 1.0f;
  _hands.Tap(SDL_SCANCODE_ESCAPE);
}

void AutoplayPlayer::OnGameOver(OverlayGameOver& card) {
  if (!card.ButtonsEnabled()) return;
  if (!_options.saveVideo) {
    _outcome = Outcome::AtGameOver;
    return;
  }
  switch (_card) {
    case Card::Shown:
      if (Press(card, "btResumen")) _card = Card::Watching;
      return;
    case Card::Watching:
      if (Press(card, "btGuardar")) _card = Card::Saving;
      return;
    case Card::Saving:
      return;
  }
}

void AutoplayPlayer::OnPopup(OverlayPopupOkKo& popup) {
  if (!popup.ButtonsEnabled()) return;
  if (_card == Card::Saving) {
    // The video told saved asks whether to open its folder (no, back); a failure has OK alone.
    const bool saved = popup.goBtKo && popup.goBtKo->activeInHierarchy();
    if (Press(popup, saved ? "btKo" : "btOk")) _outcome = saved ? Outcome::VideoSaved : Outcome::VideoFailed;
    return;
  }
  // The life's own pop-ups and the item's question: the recipient was chosen on purpose.
  Press(popup, "btOk");
}

bool AutoplayPlayer::Press(HMScreen& screen, std::string_view name) {
  if (_cooldown > 0) return false;
  for (HMButton* button : screen.gameObject().GetComponentsInChildren<HMButton>(false)) {
    if (button->gameObject().name() != name || !IsSelectableNow(button->gameObject())) continue;
    Press(button->gameObject());
    return true;
  }
  return false;
}

void AutoplayPlayer::Press(engine::GameObject& button) {
  // Interface rectangles live in screen points: the middle of its corners is where to click.
  const auto corners = engine::ui::EnsureRectTransform(button).GetWorldCorners();
  _hands.Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  _cooldown = kClickGap;
}

}  // namespace sprigel
