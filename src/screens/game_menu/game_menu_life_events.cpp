// GameMenu: what the life announces: milestones and their polaroids, the relation counters and
// goals, banners, warnings, floating texts, hats won and the deaths, the player's last.

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/bar_relation_points.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/hud_texts.hpp"
#include "screens/game_menu/item_goal.hpp"
#include "screens/game_menu/line_relations_counter.hpp"
#include "screens/game_menu/polaroid_capture.hpp"
#include "screens/game_menu/polaroid_photo.hpp"
#include "screens/game_menu/text_overlay.hpp"
#include "screens/game_menu/tutorial.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

namespace sprigel {

namespace {
// kBannerY is where the banner rests when it fits beside the needs panels. kBannerAbove is both
// where ShowBanner starts the drop and where HideBanner ends the rise, so changing it moves both
// ends of the trip.
constexpr float kBannerY = -330.0f;
constexpr float kBannerAbove = 145.0f;
constexpr float kBannerHeight = 170.0f;
constexpr float kBannerMaxWidth = 900.0f;
constexpr float kBannerMinWidth = 560.0f;
constexpr float kBannerRightReserve = 450.0f;  // the relation counters
constexpr float kBannerGap = 20.0f;
constexpr float kCountersSlide = 0.35f;
// The counters panel waits at 500 and rests at -220, so a slide covers 720 units in kCountersSlide
// seconds, in either direction.
constexpr float kCountersOutX = 500.0f;
constexpr float kPolaroidFade = 0.25f;
constexpr float kWarningOn = 0.7f;
constexpr float kWarningOff = 0.5f;
constexpr float kPauseHomeX = -85.0f;
constexpr float kPauseHomeY = -85.0f;
constexpr float kPauseAsideX = -490.0f;  // clear of this layout's wider panel
// In a mission the pause button also changes height when it steps aside, from -85 to -52. In other
// modes only its x changes.
constexpr float kPauseAsideMissionY = -52.0f;
constexpr float kPauseMove = 0.25f;

// A relation without a sticker of its own gives an empty name, which ShowPolaroid reads as "hide
// the sticker" and not as art to load.
std::string_view StickerOf(RelationshipType relation) {
  switch (relation) {
    case RelationshipType::Enemies:
      return "hud_sticker_enemy";
    case RelationshipType::Friends:
      return "hud_sticker_friend";
    case RelationshipType::BestFriends:
      return "hud_sticker_bestfriend";
    case RelationshipType::Romantic:
      return "hud_sticker_romance";
    case RelationshipType::Partner:
      return "hud_sticker_partner";
    case RelationshipType::Pet:
      return "hud_sticker_pet";
    case RelationshipType::Son:
      return "hud_sticker_son";
    case RelationshipType::Dead:
      return "hud_sticker_death";
    default:
      return "";
  }
}

// The local calendar date of a wall-clock time, as "YYYY-MM-DD".
std::string CalendarDate(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A time that can't be converted gives an empty date. Time 0, which callers pass when there is
  // no wall clock, still converts: it reads 1970-01-01, or 1969-12-31 in zones behind UTC.
  if (localtime_r(&t, &local) == nullptr) return "";
  // "YYYY-MM-DD" needs 10 characters and the terminator, so 16 leaves room to spare.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}
}  // namespace

// ---- Relationship milestones ----

// The stage keeps the records of a change and asks for its polaroid or the counters itself; the HUD
// only notes it.
void GameMenu::OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                                     RelationshipType newRelation) {
  // A change back to Strangers is left out of the log.
  if (newRelation == RelationshipType::Strangers) return;
  Main::Log("[GameMenu] OnRelationshipChanged: " + character.name +
            " old: " + std::string(ToString(oldRelation)) + " new: " + std::string(ToString(newRelation)));
}

void GameMenu::OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                                     RelationshipTypePet newRelation) {
  // Same rule as for the other characters. The "Pet" prefix in the log tells the two kinds of
  // relation apart, since their names can be the same, as with Strangers.
  if (newRelation == RelationshipTypePet::Strangers) return;
  Main::Log("[GameMenu] OnRelationshipChanged: " + pet.name + " old: Pet" +
            std::string(ToString(oldRelation)) + " new: Pet" + std::string(ToString(newRelation)));
}

// ---- Polaroids ----

void GameMenu::ShowPolaroid(const std::string& title, const std::string& subtitle, RelationshipType relation,
                            std::function<void()> onComplete) {
  engine::ui::CanvasGroup* card = cgPolaroid.get();
  GameController* controller = _controller.get();
  // With no card or no stage the callback still runs at once, so whoever waits for the polaroid to
  // finish isn't left hanging.
  if (card == nullptr || controller == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  // Control, buttons and time are all taken away here and given back in the close step at the end
  // of the chain. An early return added between the two would leave the game stopped.
  if (ZevovaManager* player = Player()) player->DisableControl();
  DisableButtons();
  SetPausedTime(true);
  if (engine::ui::Image* sticker = imgSticker.get()) {
    const std::string_view art = StickerOf(relation);
    // The sticker object is reused from one polaroid to the next, so it has to be switched on
    // again as well as off.
    sticker->gameObject().SetActive(!art.empty());
    if (!art.empty()) hud::SetArt(*sticker, art, 0xF2C14E);
  }
  if (txtPolaroidTitle) txtPolaroidTitle->SetText(title);
  if (txtPolaroidNames) txtPolaroidNames->SetText(subtitle);
  if (cgUI) hud::Fade(*cgUI, 0.0f, kPolaroidFade);
  card->gameObject().SetActive(true);
  card->SetAlpha(0.0f);
  // Aim is paired with the Release in the close step. It comes before the fade and the capture, so
  // the photo is set up by the time the card is saved as a picture.
  if (PolaroidPhoto* photo = polaroidPhoto.get()) photo->Aim(*controller);
  engine::Handle<GameMenu> self(this);
  // The rest is a chain: fade in, sound and capture, hold for kPolaroidShown, save, fade out,
  // close. Each link moves onComplete into the next and looks the menu up again through its
  // handle. If the menu has been destroyed meanwhile the chain stops there and onComplete isn't
  // called.
  hud::Fade(*card, 1.0f, kPolaroidFade, [self, relation, onComplete = std::move(onComplete)]() mutable {
    GameMenu* me = self.get();
    if (me == nullptr) return;
    me->PlayFx(SoundFx::Polaroid);
    me->CapturePolaroid(relation, [self, onComplete = std::move(onComplete)]() mutable {
      GameMenu* m = self.get();
      if (m == nullptr) return;
      // The hold starts only once the capture reports back, so kPolaroidShown doesn't include the
      // time the capture takes. It counts unscaled time because the menu has set the paused time
      // for the whole polaroid.
      m->engine().scheduler().Invoke(
          kPolaroidShown,
          [self, onComplete = std::move(onComplete)]() mutable {
            GameMenu* g = self.get();
            if (g == nullptr) return;
            // Only a free life is saved at this point, after the capture has finished. In other
            // modes this step writes nothing.
            if (g->_controller && g->_controller->Life().gameMode == GameMode::FreeLife)
              g->Save(g->actions.saveLife);
            if (g->cgUI) hud::Fade(*g->cgUI, 1.0f, kPolaroidFade);
            engine::ui::CanvasGroup* polaroid = g->cgPolaroid.get();
            // Close undoes the setup of ShowPolaroid. If the player's life ended while the card
            // was up, control and buttons stay off, but the time is released all the same.
            // onComplete comes last, so it finds the menu already restored and may open another
            // polaroid.
            auto close = [self, onComplete = std::move(onComplete)] {
              GameMenu* h = self.get();
              if (h == nullptr) return;
              if (h->cgPolaroid) h->cgPolaroid->gameObject().SetActive(false);
              if (PolaroidPhoto* photo = h->polaroidPhoto.get()) photo->Release();
              if (ZevovaManager* player = h->Player(); player != nullptr && !h->_lifeEnded)
                player->EnableControl();
              if (!h->_lifeEnded) h->EnableButtons();
              h->SetPausedTime(false);
              if (onComplete) onComplete();
            };
            // The card may have gone during the hold. Closing directly still releases the time and
            // reports completion, which a fade with no target couldn't do.
            if (polaroid == nullptr) {
              close();
            } else {
              hud::Fade(*polaroid, 0.0f, kPolaroidFade, std::move(close));
            }
          },
          engine::TimeMode::Unscaled, self);
    });
  });
}

// Saves the card's rectangle as the picture of the given relation. When it can't, onSaved runs at
// once all the same, because ShowPolaroid's chain waits for it before it closes the card.
void GameMenu::CapturePolaroid(RelationshipType relation, std::function<void()> onSaved) {
  engine::ui::RectTransform* rect = rtPolaroidToCapture.get();
  GameController* controller = _controller.get();
  if (rect == nullptr || controller == nullptr) {
    if (onSaved) onSaved();
    return;
  }
  const std::int64_t seconds = actions.wallClock ? actions.wallClock() : 0;
  SavePolaroid(engine(), *rect, controller->Life(), relation, seconds, std::move(onSaved));
}

// ---- Relation counters and goals ----

void GameMenu::ShowRelationCounters(bool autoHide) {
  // The pending hide is cancelled first, so a second call starts the countdown afresh, and a call
  // without autoHide keeps an open panel from being closed by an earlier timer.
  engine().scheduler().Cancel(_countersHide);
  engine::ui::CanvasGroup* panel = cgRelationCounters.get();
  if (panel == nullptr) return;
  engine::Handle<GameMenu> self(this);
  // Goals and counters are refreshed together. The goal sound plays once, however many goals
  // changed in the same refresh.
  auto refresh = [self] {
    GameMenu* me = self.get();
    if (me == nullptr) return;
    if (me->UpdateGoalsUI()) me->PlayFx(SoundFx::LifeGoal);
    me->CheckRelationCounters(false);
  };
  // An open panel is refreshed at once. A closed one slides in first and refreshes on arrival, so
  // the numbers change while the player can see them.
  if (panel->gameObject().activeSelf()) {
    refresh();
  } else {
    // The pause button steps aside for the panel.
    const bool mission = _controller && _controller->Life().gameMode == GameMode::Mission;
    MovePauseButton({kPauseAsideX, mission ? kPauseAsideMissionY : kPauseHomeY});
    // The panel is put at its outer position and made transparent before the tweens start.
    // Otherwise it would appear for a moment where it was last left.
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(panel->gameObject());
    rect.SetAnchoredPositionX(kCountersOutX);
    panel->gameObject().SetActive(true);
    panel->SetAlpha(0.0f);
    hud::Fade(*panel, 1.0f, 0.15f);
    PlayFx(SoundFx::LateralIn);
    // Without a tween manager the panel jumps to its place and refreshes straight away, so the
    // counters are brought up to date either way.
    if (engine::TweenManager* tweens = engine::Tweens(engine())) {
      engine::ui::DoAnchorPosX(*tweens, rect, -220.0f, kCountersSlide)
          .SetEase(engine::Ease::OutQuad)
          .SetUnscaled()
          .SetLink(*this)
          .OnComplete(refresh);
    } else {
      rect.SetAnchoredPositionX(-220.0f);
      refresh();
    }
  }
  if (autoHide) {
    // The countdown starts with the call and not when the slide ends, so the slide's 0.35 seconds
    // are part of kCountersAutoHide. It's unscaled, so it goes on while the game time is paused.
    _countersHide = engine().scheduler().Invoke(
        kCountersAutoHide,
        [self] {
          if (GameMenu* me = self.get()) me->HideRelationsCounters();
        },
        engine::TimeMode::Unscaled, self);
  }
}

void GameMenu::HideRelationsCounters() {
  engine::ui::CanvasGroup* panel = cgRelationCounters.get();
  // A hidden panel returns before anything else happens, so a repeated call neither plays the
  // sound nor moves the pause button.
  if (panel == nullptr || !panel->gameObject().activeSelf()) return;
  MovePauseButton({kPauseHomeX, kPauseHomeY});
  PlayFx(SoundFx::LateralOut);
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(panel->gameObject());
  // The end of the slide needs only the panel object, so it keeps a handle to that and not to the
  // menu.
  engine::Handle<engine::GameObject> object(&panel->gameObject());
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr) {
    panel->gameObject().SetActive(false);
    return;
  }
  // The fade waits 0.2 seconds and lasts 0.15, so it ends at 0.35 together with the slide. Change
  // kCountersSlide and these two numbers need changing with it.
  engine::ui::DoFade(*tweens, *panel, 0.0f, 0.15f).SetDelay(0.2f).SetUnscaled();
  engine::ui::DoAnchorPosX(*tweens, rect, kCountersOutX, kCountersSlide)
      .SetEase(engine::Ease::InQuad)
      .SetUnscaled()
      .OnComplete([object] {
        if (engine::GameObject* o = object.get()) o->SetActive(false);
      });
}

// Both the opening and the closing of the counters go through here. The move is unscaled so that
// it keeps pace with the panel, and without a tween manager the button is placed at once.
void GameMenu::MovePauseButton(engine::Vec2 to) {
  engine::GameObject* button = goBtPause.get();
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (button == nullptr) return;
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(*button);
  if (tweens == nullptr) {
    rect.SetAnchoredPosition(to);
    return;
  }
  engine::ui::DoAnchorPos(*tweens, rect, to, kPauseMove).SetUnscaled().SetLink(*this);
}

// Each line is counted afresh from the stage's list, so nothing can drift from earlier events.
// With three living friends on stage the Friends line gets 3, and after one of them dies the next
// check gives it 2.
void GameMenu::CheckRelationCounters(bool isInitial) {
  GameController* controller = _controller.get();
  if (controller == nullptr) return;
  for (const auto& handle : lineRelationCounters) {
    LineRelationsCounter* line = handle.get();
    if (line == nullptr) continue;
    int count = 0;
    for (const CharacterManager* c : controller->ListZevovas()) {
      const CharacterData& d = c->Data();
      // The player, the dead, those that can't move and those of the wrong kind for the line, pet
      // or not, aren't counted.
      if (c->IsPlayer() || !d.canMove || d.died || c->IsPet() != line->isPet) continue;
      // Pets and the others climb separate ladders, so the line's own kind decides which of its
      // two relation fields is compared.
      if (line->isPet ? hud::PetRung(d) == line->relationshipTypePet
                      : hud::TurnipRelation(d) == line->relationshipType)
        ++count;
    }
    line->Set(count, isInitial);
  }
}

bool GameMenu::UpdateGoalsUI() {
  bool changed = false;
  for (const auto& goal : _itemGoals) {
    // UpdateGoal stands on the left of the "or" on purpose. The other way round, the first changed
    // goal would cut the evaluation short and the goals after it would not be updated.
    if (goal && goal->gameObject().activeSelf()) changed = goal->UpdateGoal() || changed;
  }
  return changed;
}

// ---- Banners ----

void GameMenu::ShowBanner(Stages stage) {
  // The walking tutorial has the screen to itself, so a stage banner is dropped while it shows,
  // not kept for later.
  if (TutorialShowing(TutorialType::TUTORIAL_1_WALK)) return;
  const std::string name(ToString(stage));
  // The text keys are built from the stage's name: "txt", the name, then "Title" or "SubTitle". A
  // renamed or new stage needs matching keys.
  ShowBanner(Textos::getText("txt" + name + "Title"), Textos::getText("txt" + name + "SubTitle"), 0.5f,
             nullptr, colorBannerNormal);
}

void GameMenu::ShowBanner(const std::string& title, const std::string& subtitle, float time,
                          std::function<void()> onComplete, std::uint32_t color) {
  engine::ui::CanvasGroup* banner = cgBanner.get();
  engine::TweenManager* tweens = engine::Tweens(engine());
  // A banner that can't be shown counts as finished, so a step waiting on onComplete still goes
  // ahead.
  if (banner == nullptr || tweens == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  // The fade belongs to the canvas group and the slide to its rectangle, so both targets are
  // cleared. Otherwise the delayed rise of an earlier banner could carry the new one off.
  tweens->Kill(*banner);
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(banner->gameObject());
  tweens->Kill(rect);
  // The colour carries no opacity of its own. 204 out of 255 makes the background 80 percent
  // opaque.
  if (imgBanner) imgBanner->SetTint(engine::Color::FromRgb(color, 204.0f / 255.0f));
  // PlaceBanner also sets the banner's size and x, so it's more than a lookup. It leaves y alone,
  // which the next line sets to the start of the drop.
  const float bannerY = PlaceBanner();
  rect.SetAnchoredPositionY(kBannerAbove);
  banner->SetAlpha(0.0f);
  banner->gameObject().SetActive(true);
  if (txtBannerTitle) txtBannerTitle->SetText(title);
  if (txtBannerSubTitle) txtBannerSubTitle->SetText(subtitle);
  engine::ui::DoFade(*tweens, *banner, 1.0f, time);
  engine::Handle<GameMenu> self(this);
  engine::ui::DoAnchorPosY(*tweens, rect, bannerY, time)
      .SetEase(engine::Ease::OutExpo)
      .OnComplete([self, color, onComplete = std::move(onComplete)]() mutable {
        GameMenu* me = self.get();
        if (me == nullptr) return;
        // The colour doubles as the outcome: the ok and ko colours choose the sound, and other
        // colours land silently. onComplete is handed on to HideBanner, so it runs when the banner
        // has gone again and not when it has landed.
        if (color == colorBannerOk) me->PlayFx(SoundFx::StageOk);
        if (color == colorBannerKo) me->PlayFx(SoundFx::StageKo);
        me->HideBanner(5.0f, std::move(onComplete));
      });
}

// The banner keeps clear of the needs panels (the player's and the other's) and of the relation
// counters: beside the panels where the screen is wide enough, else under them. Its height when shown.
float GameMenu::PlaceBanner() {
  engine::ui::CanvasGroup* banner = cgBanner.get();
  if (banner == nullptr) return kBannerY;
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(banner->gameObject());
  const engine::ui::RectTransform* layer = rect.parentRect();
  // 1920 stands in for the canvas width when the banner has no parent rectangle to measure.
  const float canvasWidth = layer != nullptr ? layer->rect().width : 1920.0f;
  const hud::TopColumn column =
      hud::FreeTopColumn(canvasWidth, kBannerRightReserve, kBannerMinWidth, kBannerMaxWidth);
  // When the free column is too narrow the banner takes its full 900 units, centred at x 0, and
  // the lower height returned below keeps it clear of the panels.
  const float width = column.fits ? column.width : kBannerMaxWidth;
  rect.SetSizeDelta({width, kBannerHeight});
  rect.SetAnchoredPositionX(column.fits ? column.centerX : 0.0f);
  if (imgBanner)
    engine::ui::EnsureRectTransform(imgBanner->gameObject()).SetSizeDelta({width, kBannerHeight});
  for (engine::ui::Text* text : {txtBannerTitle.get(), txtBannerSubTitle.get()}) {
    if (text == nullptr) continue;
    engine::ui::RectTransform& t = engine::ui::EnsureRectTransform(text->gameObject());
    // The texts lose 20 on each side and 40 more, so a 900 wide banner gives them 820. Their
    // height is left as it was.
    t.SetSizeDelta({width - 2 * kBannerGap - 40.0f, t.sizeDelta().y});
  }
  // Under the needs panels, and under the tutorial's banner that comes down there too.
  return column.fits ? kBannerY
                     : -(hud::kNeedsPanelsBottom + Tutorial::kBannerGap + Tutorial::kBannerHeight +
                         kBannerGap + kBannerHeight / 2);
}

void GameMenu::HideBanner(float delay, std::function<void()> onComplete) {
  engine::ui::CanvasGroup* banner = cgBanner.get();
  engine::TweenManager* tweens = engine::Tweens(engine());
  // A banner that isn't up has nothing to hide, so onComplete runs at once and the delay is
  // skipped.
  if (banner == nullptr || tweens == nullptr || !banner->gameObject().activeSelf()) {
    if (onComplete) onComplete();
    return;
  }
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(banner->gameObject());
  // Fade and rise share the same delay and length. With the 5 seconds from ShowBanner the banner
  // is gone 5.5 seconds after it landed.
  engine::ui::DoFade(*tweens, *banner, 0.0f, 0.5f).SetDelay(delay);
  engine::Handle<engine::GameObject> object(&banner->gameObject());
  engine::ui::DoAnchorPosY(*tweens, rect, kBannerAbove, 0.5f)
      .SetDelay(delay)
      .SetEase(engine::Ease::InExpo)
      .OnComplete([object, onComplete = std::move(onComplete)] {
        // onComplete doesn't depend on the banner object still being there.
        if (engine::GameObject* o = object.get()) o->SetActive(false);
        if (onComplete) onComplete();
      });
}

// ---- Warnings ----

void GameMenu::ShowWarning(WarningType warningType) {
  const std::size_t index = static_cast<std::size_t>(warningType);
  // The flag is set for as long as a kind is warning, so repeated calls for the same danger don't
  // restart its signs or pile up alarms.
  if (index >= _warnings.size() || _warnings[index]) return;
  _warnings[index] = true;
  if (!goWarnings[index]) return;
  engine().scheduler().Cancel(_warningSeq);
  RunWarning(warningType);
}

// Show, hide, show, hide, show, hide, then the kind may warn again; game time, so a pause freezes it.
void GameMenu::RunWarning(WarningType type, int step) {
  // Steps 0, 2 and 4 show the sign for 0.7 seconds with an alarm, and steps 1, 3 and 5 hide it for
  // 0.5. That makes 3.6 seconds and three alarms before step 6 clears the flag.
  const std::size_t index = static_cast<std::size_t>(type);
  if (step == 6) {
    _warnings[index] = false;
    return;
  }
  const bool show = step % 2 == 0;
  if (engine::GameObject* sign = goWarnings[index].get()) sign->SetActive(show);
  if (show) PlayFx(SoundFx::Alarm);
  engine::Handle<GameMenu> self(this);
  // Each step schedules only the next one, so cancelling _warningSeq at any moment stops the whole
  // sequence.
  _warningSeq = engine().scheduler().Invoke(
      show ? kWarningOn : kWarningOff,
      [self, type, step] {
        if (GameMenu* me = self.get()) me->RunWarning(type, step + 1);
      },
      engine::TimeMode::Scaled, self);
}

void GameMenu::UpdateWarningLightningPosition(float posX) {
  // The sign follows the lightning only while its warning runs.
  if (!_warnings[static_cast<std::size_t>(WarningType::Lightning)]) return;
  engine::GameObject* sign = goWarnings[static_cast<std::size_t>(WarningType::Lightning)].get();
  if (sign == nullptr) return;
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(*sign);
  // The world position is turned into the parent's local space, as the sign is placed relative to
  // it. Only x is used, so the sign keeps its height on screen.
  if (engine::ui::RectTransform* parent = rect.parentRect())
    rect.SetAnchoredPositionX(hud::WorldToLocal(*parent, {posX, 1.0f, 1.0f}).x);
}

// ---- Floating texts ----

void GameMenu::ShowTextOverlay(const std::string& text, CharacterManager* characterManager) {
  if (engine::GameObject* ui = goUI.get()) TextOverlay::Create(*ui, text, characterManager);
}

void GameMenu::ShowFloatingText(const CharacterData& character, const std::string& text) {
  ShowTextOverlay(text, ManagerOf(character));
}

// ---- Deaths ----

void GameMenu::OnZevovaDied(const CharacterData& character) {
  // Characters are told apart by the address of their data, here and in the checks below. Passing
  // a copy of the data would match nobody.
  if (Selected() != nullptr && &Selected()->Data() == &character) HideInteractionPanel(true);
  // This closes the needs panel only if it's showing the one who died. Somebody else's panel stays
  // up.
  HideOtherBars(&character);
  if (BarRelationPoints* walk = _barRelationWalkInHandToRomance.get();
      walk != nullptr && walk->ZevovaManager() != nullptr && &walk->ZevovaManager()->Data() == &character)
    HideWalkInHandToRomanceOrPet(false);
  ZevovaManager* player = Player();
  // Up to here the cleanup applies to any character. Only the player's own death ends the life.
  if (player == nullptr || &player->Data() != &character) return;
  EndOfLife();
}

void GameMenu::EndOfLife() {
  // The flag lets the ending run once, and the polaroid's close step reads it so as not to hand
  // control back to a dead player.
  if (_lifeEnded) return;
  _lifeEnded = true;
  DisableButtons();
  HideCounterReactionPanel(true);
  HideInteractionPanel(true);
  GameController* controller = _controller.get();
  if (controller != nullptr) {
    controller->CancelInteraction();
    controller->SetPlayingGame(false);
  }
  if (ZevovaManager* player = Player()) player->DisableControl();
  engine::Handle<GameMenu> self(this);
  // The death is given kDeathSequence seconds, unscaled, before the HUD fades and the game-over
  // screen opens. The life is booked first because OpenGameOver fills its card from that booking.
  engine().scheduler().Invoke(
      kDeathSequence,
      [self] {
        GameMenu* me = self.get();
        if (me == nullptr) return;
        // The stage books the life as its grave stands; a grave still rising is booked now.
        if (GameController* c = me->_controller.get()) c->BookGameOver();
        auto open = [self] {
          if (GameMenu* g = self.get()) g->OpenGameOver();
        };
        if (me->cgUI) {
          hud::Fade(*me->cgUI, 0.0f, 0.25f, open);
        } else {
          open();
        }
      },
      engine::TimeMode::Unscaled, self);
}

void GameMenu::OpenGameOver() {
  Main* m = main.get();
  GameController* controller = _controller.get();
  if (m == nullptr || controller == nullptr) return;
  GameOverRequest request;
  // Without a booking the card keeps its default values and the screen opens all the same.
  if (const auto& booked = controller->GameOver()) {
    request.card = {booked->goalsAchieved,        booked->missionCompleted, booked->freeLifeUnlocked,
                    booked->lastMissionCompleted, booked->missionId,        booked->goals};
  }
  // The request points at the stage's life and at the menu's own _deathCapture instead of holding
  // copies, so both must last for as long as the game-over screen uses them.
  request.life = &controller->Life();
  request.capture = &_deathCapture;
  request.portrait = actions.paintPortrait;
  const std::int64_t now = actions.wallClock ? actions.wallClock() : 0;
  request.date = CalendarDate(now);
  engine::Handle<GameMenu> self(this);
  ShowGameOver(*m, std::move(request), [self](const std::string& result) {
    if (GameMenu* h = self.get()) h->OnGameOverAnswer(result);
  });
}

// The answer decides which action is run on the life and which menu follows: RESET restores it and
// returns here, REPLAY goes to the sprout menu. Any other answer that isn't empty drops the life
// and goes to the main menu, passing NEXT along if that was it. An empty answer does nothing.
void GameMenu::OnGameOverAnswer(const std::string& result) {
  if (result == "RESET") {
    LeaveLife(actions.restoreLife, UIMenus::GameMenu, {});
  } else if (result == "REPLAY") {
    LeaveLife(actions.replayLife, UIMenus::SproutMenu, {});
  } else if (result == "CREDITS") {
    // The last mission done: every ghost comes out for the credits, then the menu.
    DisableButtons();
    if (GameController* controller = _controller.get()) controller->ShowAllGhosts();
    Main* m = main.get();
    if (m == nullptr) return;
    engine::Handle<GameMenu> self(this);
    // The life is dropped only when the credits close, so the stage and its ghosts are still there
    // behind them.
    m->ShowOverlay(UIOverlays::OverlayFinalCredits, [self](const std::string&) {
      if (GameMenu* h = self.get()) h->LeaveLife(h->actions.dropLife, UIMenus::MainMenu, {});
    });
  } else if (!result.empty()) {
    LeaveLife(actions.dropLife, UIMenus::MainMenu,
              result == "NEXT" ? Parameters{std::string("NEXT")} : Parameters{});
  }
}

// The game-over screen's way to save its picture. It does what CapturePolaroid does, but with the
// caller's rectangle and life. _hud is used unchecked, so it must be set before this is called.
void GameMenu::DeathCapture::Capture(engine::ui::RectTransform& rect, LifeData& life,
                                     RelationshipType relation, std::function<void()> onSaved) {
  GameMenu& hud = *_hud;
  const std::int64_t seconds = hud.actions.wallClock ? hud.actions.wallClock() : 0;
  SavePolaroid(hud.engine(), rect, life, relation, seconds, std::move(onSaved));
}

}  // namespace sprigel
