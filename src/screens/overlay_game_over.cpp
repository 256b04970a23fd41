/*
 * Runs the card shown at the end of a life or mission, from its entrance to the answer it hands
 * back. Init reads the request and builds the pages, then a chain of callbacks slides the card in,
 * shows and captures the polaroid, and brings out the buttons once the polaroid is gone and the
 * recap pictures are ready. Presses either close the overlay with a result or start recap work
 * behind a waiting overlay. Callbacks hold a handle to the overlay and check it, because tweens,
 * captures and pop-ups can finish after it is gone.
 */
#include "screens/overlay_game_over.hpp"

#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "lib/random_source.hpp"
#include "lib/textos.hpp"
#include "screens/card_journal_page.hpp"
#include "screens/card_page_control.hpp"
#include "screens/epitaph.hpp"
#include "screens/journal_icons.hpp"
#include "screens/life_recap.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_slide.hpp"
#include "screens/overlay_waiting.hpp"
#include "screens/videos_folder.hpp"

#include <utility>

namespace sprigel {

std::function<void()> OverlayGameOver::playPolaroidSound;

namespace {
constexpr float kGoalsFadeSeconds = 0.15f;
constexpr float kGoalsSlideSeconds = 0.35f;
constexpr float kGoalsHiddenX = 700.0f;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.get()) t->SetText(std::move(value));
}

std::string NameAndYears(const LifeData* life) {
  if (life == nullptr || life->zevovaData == nullptr) return {};
  // The cast drops any fraction, so an age of 71.9 reads as 71.
  return life->zevovaData->name + " " + std::to_string(static_cast<int>(life->zevovaData->ageYears));
}
}  // namespace

bool OverlayGameOver::Mission() const {
  // Without a life the card behaves as for a free life: the right button reads "txtResetLife" and
  // answers "RESET".
  return request_->life != nullptr && request_->life->gameMode == GameMode::Mission;
}

void OverlayGameOver::Init(std::span<const std::any> parameters) {
  request_ = nullptr;
  if (!parameters.empty()) {
    // The pointer form of any_cast gives null on another type instead of throwing. A missing,
    // mistyped or null request is then replaced by an empty one, so later methods can use request_
    // without a check; the life inside may still be null.
    if (const auto* given = std::any_cast<std::shared_ptr<GameOverRequest>>(&parameters[0]))
      request_ = *given;
  }
  if (request_ == nullptr) request_ = std::make_shared<GameOverRequest>();
  const GameOverCard& card = request_->card;
  _goalsAchieved = card.goalsAchieved;
  _freeLifeUnlocked = card.freeLifeUnlocked;
  _lastMissionCompleted = card.lastMissionCompleted;

  // The "jp" sprite is used when it is set; otherwise that language falls back to the normal one.
  if (engine::ui::Image* lapida = imgLapida.get())
    lapida->SetSprite(Textos::Lang() == "jp" && sprLapidaJP != nullptr ? sprLapidaJP : sprLapidaNormal);
  if (engine::GameObject* bg = goBackground.get()) {
    if (auto* group = bg->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
  }
  if (engine::GameObject* content = goContent.get())
    engine::ui::EnsureRectTransform(*content).SetAnchoredPositionY(BelowCanvasY(gameObject()));
  // Everything that comes later in the sequence starts hidden; ShowPolaroid and ShowButtons bring
  // their parts out in turn.
  SetActive(goButtons, false);
  SetActive(goPolaroid, false);
  SetActive(goGoals, false);
  if (LifeRecap* recap = _lifeRecap.get()) recap->gameObject().SetActive(false);

  if (request_->life != nullptr) {
    // The wording draws on the random engine, so it is composed once here and kept. WriteTexts
    // leaves it alone, and refreshing the texts does not draw a new epitaph.
    epitaph_ = ComposeEpitaph(EpitaphFactsOf(*request_->life, _goalsAchieved), RandomSource::Engine());
  }
  SetText(txtRecap, epitaph_);
  BuildPages();
  HMScreen::Init(parameters);
}

void OverlayGameOver::BuildPages() {
  // The page builders append their text lines to this list and WriteTexts rewrites them from it,
  // so it is emptied before the pages are built again.
  pageLines_.clear();
  if (request_->life != nullptr) {
    if (engine::GameObject* journal = goPageJournal.get())
      BuildJournalPage(*journal, *request_->life, request_->card.goals, JournalIcons(), pageLines_);
    if (engine::GameObject* family = goPageFamily.get())
      BuildFamilyPage(*family, *request_->life, request_->portrait, pageLines_);
  }
  engine::Handle<OverlayGameOver> self(this);
  if (CardPageControl* control = pageControl.get()) {
    control->Init(PageNames(), [self](int shown) {
      if (OverlayGameOver* me = self.get()) me->ShowPage(static_cast<Page>(shown));
    });
  }
  ShowPage(Page::Card);
}

std::vector<std::string> OverlayGameOver::PageNames() const {
  return {Textos::getText("txtPageCard"), Textos::getText("txtPageJournal"),
          Textos::getText("txtPageFamily")};
}

void OverlayGameOver::ShowPage(Page page) {
  // The control is moved when it stands on another page, which keeps it in step when code rather
  // than the player changes the page. The check also avoids sending a page back to a control that
  // already shows it.
  if (CardPageControl* control = pageControl.get(); control != nullptr && control->page() != ToInt(page))
    control->Show(static_cast<int>(page));
  SetActive(goContent, page == Page::Card);
  SetActive(goPageJournal, page == Page::Journal);
  SetActive(goPageFamily, page == Page::Family);
  // The goals stand beside the tombstone, once the buttons are out.
  if (Mission() && buttonsShown_) SetActive(goGoals, page == Page::Card);
}

void OverlayGameOver::EnableButtons() {
  HMScreen::EnableButtons();
  if (CardPageControl* control = pageControl.get()) control->SetInteractable(true);
}

void OverlayGameOver::DisableButtons() {
  HMScreen::DisableButtons();
  if (CardPageControl* control = pageControl.get()) control->SetInteractable(false);
}

void OverlayGameOver::ResetTexts() {
  HMScreen::ResetTexts();
  // The texts depend on the request, so nothing is written before Init has set one.
  if (request_ != nullptr) WriteTexts();
}

void OverlayGameOver::WriteTexts() {
  SetText(txtTitle, NameAndYears(request_->life));
  // The label follows the same flags as the answer in OnButtonPressed: a free life offers a reset,
  // an achieved mission the next one, and a failed mission another try. Change both places
  // together.
  SetText(txtButtonRight, Textos::getText(!Mission()       ? "txtResetLife"
                                          : _goalsAchieved ? "txtNext"
                                                           : "txtResetMission"));
  SetText(txtButtonMenu, Textos::getText(_lastMissionCompleted ? "txtCredits" : "txtMenu"));
  const std::uint64_t seed = request_->life != nullptr ? request_->life->seed : 0;
  // A seed of 0 counts as none and leaves the line blank.
  SetText(txtSeed, seed != 0 ? Textos::getText("txtSeed", {{"seed", std::to_string(seed)}}) : std::string());
  SetActive(goBtReplay, request_->life != nullptr);
  if (CardPageControl* control = pageControl.get()) control->SetPageNames(PageNames());
  card_widgets::WriteLines(pageLines_);
  const std::vector<ObjectiveData>& goals = request_->card.goals;
  for (std::size_t i = 0; i < _itemGoals.size(); ++i) {
    // Rows beyond the goals are hidden together with their checks: with three rows and two goals,
    // the third row disappears. bound also guards goals[i] below, and the checks list may be
    // shorter than the rows.
    const bool bound = i < goals.size();
    if (engine::ui::Text* text = _itemGoals[i].get()) {
      text->gameObject().SetActive(bound);
      if (bound) text->SetText(GoalText(goals[i]));
    }
    if (i < _itemGoalChecks.size()) SetActive(_itemGoalChecks[i], bound && goals[i].isAchieved);
  }
}

void OverlayGameOver::InitAnim() {
  engine::Handle<OverlayGameOver> self(this);
  // First link of the chain: when the slide ends, ShowPolaroid takes over. The buttons stay
  // disabled until ShowButtons.
  SlideOverlay(*this, goBackground.get(), 1.0f, goContent.get(), kCardY, true, kFadeSeconds, [self] {
    if (OverlayGameOver* me = self.get()) me->ShowPolaroid();
  });
}

void OverlayGameOver::ShowPolaroid() {
  SetText(txtPolaroidTitle, Textos::getText("txtPolaroidDeath"));
  SetText(txtPolaroidNames, NameAndYears(request_->life));
  SetActive(goPolaroid, true);
  engine::Handle<OverlayGameOver> self(this);
  FadePolaroid(1.0f, [self] {
    if (OverlayGameOver* me = self.get()) me->TakePolaroid();
  });
}

void OverlayGameOver::FadePolaroid(float alpha, std::function<void()> then) {
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::ui::CanvasGroup* group = cgPolaroid.get();
  // With nothing to animate, the final alpha is set at once and the chain goes on. Dropping the
  // call to then would leave the card without buttons.
  if (group == nullptr || tweens == nullptr) {
    if (group != nullptr) group->SetAlpha(alpha);
    return then();
  }
  // A fade in starts from 0, while a fade out starts from whatever alpha the group has.
  if (alpha > 0.0f) group->SetAlpha(0.0f);
  engine::ui::DoFade(*tweens, *group, alpha, kPolaroidFadeSeconds)
      .SetUnscaled()
      .SetLink(*this)
      .OnComplete(std::move(then));
}

void OverlayGameOver::TakePolaroid() {
  if (playPolaroidSound) playPolaroidSound();
  engine::Handle<OverlayGameOver> self(this);
  auto saved = [self] {
    if (OverlayGameOver* me = self.get()) me->OnPolaroidSaved();
  };
  engine::ui::RectTransform* rect = rtPolaroidToCapture.get();
  // The capture needs a recorder, a life and the rectangle to photograph. If one is missing, the
  // continuation runs directly, so the sequence does not stall for lack of a picture.
  if (request_->capture != nullptr && request_->life != nullptr && rect != nullptr) {
    request_->capture->Capture(*rect, *request_->life, RelationshipType::Dead, std::move(saved));
  } else {
    saved();
  }
}

void OverlayGameOver::OnPolaroidSaved() {
  engine::Handle<OverlayGameOver> self(this);
  // The pictures load behind the polaroid, so the recap's button shows only with something to show.
  LifeRecap* recap = _lifeRecap.get();
  // Two waits start here side by side: loading the recap pictures and holding the polaroid on
  // screen. Each sets its own flag and then calls ShowButtons. With no recap or no life there is
  // nothing to load, so that flag is set straight away.
  if (recap != nullptr && request_->life != nullptr) {
    recap->PrepareTextures(request_->life->polaroids, [self] {
      OverlayGameOver* me = self.get();
      if (me == nullptr) return;
      me->recapReady_ = true;
      me->ShowButtons();
    });
  } else {
    recapReady_ = true;
  }
  auto hide = [self] {
    OverlayGameOver* me = self.get();
    if (me == nullptr) return;
    me->FadePolaroid(0.0f, [self] {
      OverlayGameOver* m = self.get();
      if (m == nullptr) return;
      SetActive(m->goPolaroid, false);
      m->polaroidDone_ = true;
      m->ShowButtons();
    });
  };
  if (engine::TweenManager* tweens = engine::Tweens(engine())) {
    // Holds the polaroid for kPolaroidSeconds in unscaled time before fading it out. Without a
    // tween manager it is hidden immediately.
    tweens->DelayedCall(kPolaroidSeconds, std::move(hide)).SetUnscaled().SetLink(*this);
  } else {
    hide();
  }
}

void OverlayGameOver::ShowButtons() {
  // Called once from each wait, in either order. If the pictures are ready first, that call
  // returns here and the one after the polaroid's fade goes through. buttonsShown_ stops any
  // repeat.
  if (!polaroidDone_ || !recapReady_ || buttonsShown_) return;
  buttonsShown_ = true;
  SetActive(goButtons, true);
  const LifeRecap* recap = _lifeRecap.get();
  // The recap button needs at least one frame to play, so it stays hidden when the recap is empty.
  SetActive(goBtResumen, recap != nullptr && !recap->frames().empty());
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (Mission() && goGoals.get() != nullptr) {
    SetActive(goGoals, true);
    engine::ui::CanvasGroup* group = cgGoals.get();
    engine::ui::RectTransform* rect = rtGoals.get();
    // With tweens the goals start transparent and 700 to the right, then fade and slide to 0.
    // Without them they are put straight at their final alpha and position.
    if (group != nullptr) group->SetAlpha(tweens != nullptr ? 0.0f : 1.0f);
    if (rect != nullptr) rect->SetAnchoredPositionX(tweens != nullptr ? kGoalsHiddenX : 0.0f);
    if (tweens != nullptr && group != nullptr)
      engine::ui::DoFade(*tweens, *group, 1.0f, kGoalsFadeSeconds).SetUnscaled().SetLink(*this);
    if (tweens != nullptr && rect != nullptr) {
      engine::ui::DoAnchorPosX(*tweens, *rect, 0.0f, kGoalsSlideSeconds)
          .SetEase(engine::Ease::OutQuad)
          .SetUnscaled()
          .SetLink(*this);
    }
  }
  Main* m = main.get();
  // When a free life was unlocked, the announcement comes first and the buttons stay disabled
  // until it is closed. With no announcement to make, or no Main to show it, they are enabled now.
  if (!_freeLifeUnlocked || m == nullptr) {
    EnableButtons();
    return;
  }
  engine::Handle<OverlayGameOver> self(this);
  m->ShowOverlayPopupOkKo(
      [self](const std::string&) {
        if (OverlayGameOver* me = self.get()) me->EnableButtons();
      },
      Textos::getText("txtFreeLifeUnlocked"), Textos::getText("txtOk"), "");
}

void OverlayGameOver::OnButtonPressed(HMButton& button) {
  const std::string name = button.gameObject().name();
  Main::Log("[OverlayGameOver] OnButtonPressed -> " + name);
  // Disabled for whatever follows, so a branch that keeps the card open has to enable the buttons
  // again when its work ends.
  DisableButtons();
  engine::Handle<OverlayGameOver> self(this);
  if (name == "btNextOrRestart") {
    if (!Mission()) return Close("RESET");
    // The last mission outranks the goals: with both flags set the answer is "CREDITS", not
    // "NEXT". A mission whose goals were missed answers "RESET".
    return Close(_lastMissionCompleted ? "CREDITS" : _goalsAchieved ? "NEXT" : "RESET");
  }
  if (name == "btMenu") return Close(_lastMissionCompleted ? "CREDITS" : "MENU");
  if (name == "btReplay") return Close("REPLAY");
  LifeRecap* recap = _lifeRecap.get();
  // The remaining buttons all work on the recap, so without one the press is undone by enabling
  // the buttons again.
  if (recap == nullptr) return EnableButtons();
  if (name == "btResumen") {
    // The pictures are prepared behind the waiting overlay. Closing that overlay, not the end of
    // the loading itself, is what starts ShowRecap, so the two do not overlap.
    OpenWaiting(
        [self] {
          OverlayGameOver* me = self.get();
          LifeRecap* r = me == nullptr ? nullptr : me->_lifeRecap.get();
          if (r == nullptr) return;
          r->PrepareTextures(
              me->request_->life != nullptr ? me->request_->life->polaroids : std::vector<PolaroidData>{},
              [self] {
                Main::Log("Textures prepared");
                if (OverlayGameOver* o = self.get()) o->CloseWaiting();
              });
        },
        [self] {
          if (OverlayGameOver* me = self.get()) me->ShowRecap();
        });
  } else if (name == "btVolver") {
    recap->Hide([self] {
      OverlayGameOver* me = self.get();
      if (me == nullptr) return;
      SetActive(me->goButtons, true);
      me->EnableButtons();
    });
  } else if (name == "btGuardar") {
    SaveVideo();
  } else {
    EnableButtons();
  }
}

void OverlayGameOver::ShowRecap() {
  LifeRecap* recap = _lifeRecap.get();
  if (recap == nullptr) return;
  SetActive(goButtons, false);
  // The recap is opened from the card page, whichever page was showing when the button was
  // pressed.
  ShowPage(Page::Card);
  engine::Handle<OverlayGameOver> self(this);
  recap->Show([self] {
    if (OverlayGameOver* me = self.get()) me->EnableButtons();
  });
}

void OverlayGameOver::SaveVideo() {
  engine::Handle<OverlayGameOver> self(this);
  // Shared by both callbacks below: the first writes the outcome while the waiting overlay is up,
  // the second reads it once that overlay has closed. It must outlive this method, hence the
  // shared pointer.
  auto recorded = std::make_shared<LifeRecap::Recording>();
  OpenWaiting(
      [self, recorded] {
        OverlayGameOver* me = self.get();
        LifeRecap* recap = me == nullptr ? nullptr : me->_lifeRecap.get();
        if (recap == nullptr) return;
        const GameOverRequest& request = *me->request_;
        // With no folder to write to, nothing is recorded. The waiting overlay still has to be
        // closed, because its closing callback is what brings the card back.
        if (request.videosFolder.empty()) {
          recorded->error = "no videos folder";
          return me->CloseWaiting();
        }
        // Outside a mission the name is built with mission number 0.
        const std::int32_t mission = me->Mission() ? request.card.missionId : 0;
        recap->RecordVideo(
            FreeVideoPath(request.videosFolder, RecapVideoName(mission, request.date)),
            [self](float progress) {
              OverlayGameOver* o = self.get();
              if (OverlayWaiting* waiting = o == nullptr ? nullptr : o->waiting_.get())
                waiting->SetProgress(progress);
            },
            [self, recorded](const LifeRecap::Recording& outcome) {
              *recorded = outcome;
              if (OverlayGameOver* o = self.get()) o->CloseWaiting();
            });
      },
      [self, recorded] {
        OverlayGameOver* me = self.get();
        LifeRecap* recap = me == nullptr ? nullptr : me->_lifeRecap.get();
        if (recap == nullptr) return;
        // The recap is hidden before the result is told, and the card's buttons become visible
        // again first. They are enabled later, by the pop-up's answer or at once if there is no
        // Main.
        recap->Hide([self, recorded] {
          OverlayGameOver* o = self.get();
          if (o == nullptr) return;
          SetActive(o->goButtons, true);
          if (recorded->saved) return o->TellVideoSaved(recorded->file);
          Main* m = o->main.get();
          if (m == nullptr) return o->EnableButtons();
          m->ShowOverlayPopupOkKo(
              [self](const std::string&) {
                if (OverlayGameOver* p = self.get()) p->EnableButtons();
              },
              Textos::getText("txtVideoFailed"), Textos::getText("txtOk"), "");
        });
      });
}

void OverlayGameOver::TellVideoSaved(const std::filesystem::path& file) {
  Main* m = main.get();
  if (m == nullptr) return EnableButtons();
  engine::Handle<OverlayGameOver> self(this);
  const std::filesystem::path folder = file.parent_path();
  m->ShowOverlayPopupOkKo(
      [self, folder](const std::string& answer) {
        OverlayGameOver* me = self.get();
        if (me == nullptr) return;
        // "btOk" is the open-folder button and "txtBack" labels the other one. Both answers end
        // with the card's buttons enabled again. A request with its own openUrl gets the address
        // in place of the engine's function.
        if (answer == "btOk") {
          const std::string url = FolderUrl(folder);
          if (me->request_->openUrl) {
            me->request_->openUrl(url);
          } else {
            engine::OpenUrl(url);
          }
        }
        me->EnableButtons();
      },
      Textos::getText("txtVideoSaved", {{"path", file.string()}}), Textos::getText("txtOpenFolder"),
      Textos::getText("txtBack"));
}

void OverlayGameOver::OpenWaiting(std::function<void()> onUp, std::function<void()> onClosed) {
  Main* m = main.get();
  // The caller has already disabled the buttons, so giving up here must enable them again. Neither
  // callback runs in that case.
  if (m == nullptr) return EnableButtons();
  engine::Handle<OverlayGameOver> self(this);
  m->ShowOverlay(
      UIOverlays::OverlayWaiting, [onClosed = std::move(onClosed)](const std::string&) { onClosed(); }, false,
      [self, onUp = std::move(onUp)](engine::GameObject& object) {
        OverlayGameOver* me = self.get();
        auto* waiting = object.GetComponent<OverlayWaiting>();
        if (me == nullptr || waiting == nullptr) return;
        me->waiting_ = waiting;
        engine::Handle<OverlayWaiting> up(waiting);
        // onUp is skipped if the waiting overlay vanished during the delay.
        auto whenUp = [up, onUp] {
          if (up.get() != nullptr) onUp();
        };
        engine::TweenManager* tweens = engine::Tweens(me->engine());
        if (tweens == nullptr) return whenUp();
        // The delay covers the overlay's entrance plus a pause, so the work starts with the
        // overlay in full view. Without a tween manager it starts right away.
        tweens->DelayedCall(OverlayWaiting::kAnimSeconds + kWaitingPause, std::move(whenUp))
            .SetUnscaled()
            .SetLink(*me);
      },
      {Textos::getText("txtPreparing")});
}

void OverlayGameOver::CloseWaiting() {
  Main* m = main.get();
  if (OverlayWaiting* waiting = waiting_.get(); waiting != nullptr && m != nullptr)
    m->HideOverlay(waiting, false, "");
  waiting_ = nullptr;
}

void OverlayGameOver::Close(const std::string& result) {
  // The result travels through Main to the onResult callback that ShowGameOver registered.
  if (Main* m = main.get()) m->HideOverlay(this, false, result);
}

void OverlayGameOver::EndAnim(std::function<void()> onComplete) {
  // The tombstone is what slides away.
  ShowPage(Page::Card);
  SlideOverlay(*this, goBackground.get(), 0.0f, goContent.get(), BelowCanvasY(gameObject()), false,
               kFadeSeconds, std::move(onComplete));
}

void OverlayGameOver::Update() {
  // Polled on every update; the recap itself has to cope with calls made when nothing is being
  // recorded.
  if (LifeRecap* recap = _lifeRecap.get()) recap->PollRecording();
}

void OverlayGameOver::Dispose() {
  if (LifeRecap* recap = _lifeRecap.get()) recap->Dispose();
}

void ShowGameOver(Main& main, GameOverRequest request, std::function<void(const std::string&)> onResult) {
  // A folder chosen by the caller is kept; an empty one is filled in from the process environment.
  if (request.videosFolder.empty()) request.videosFolder = VideosFolder(ProcessEnvironment);
  // The parameter must hold exactly a shared_ptr to GameOverRequest, the type Init casts to.
  // Passing the request by value would make Init fall back to an empty one.
  main.ShowOverlay(UIOverlays::OverlayGameOver, std::move(onResult), false, {},
                   {std::make_shared<GameOverRequest>(std::move(request))});
}

}  // namespace sprigel
