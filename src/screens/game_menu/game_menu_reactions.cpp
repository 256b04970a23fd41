// GameMenu: the reaction bubble, the counter-reaction panel, the other's needs panel, the floating
// relationship bars and the walk-in-hand bar.

#include "data/game_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/bar_relation_points.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/hud_texts.hpp"
#include "screens/game_menu/vital_bar.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>
#include <utility>

namespace sprigel {

namespace {
constexpr float kBarFade = 0.25f;

// Reactions without an icon of their own fall back to the neutral face, so a bubble is never left
// without art.
std::string_view ReactionIcon(Reactions reaction) {
  switch (reaction) {
    case Reactions::Sad:
      return "hud_reaction_sad";
    case Reactions::Afraid:
      return "hud_reaction_scared";
    case Reactions::Happy:
      return "hud_reaction_happy";
    case Reactions::Denial:
      return "hud_reaction_denial";
    case Reactions::Anger:
      return "hud_reaction_angry";
    case Reactions::Gratitude:
      return "hud_reaction_gratitude";
    case Reactions::Rock:
      return "hud_reaction_rock";
    case Reactions::Paper:
      return "hud_reaction_paper";
    case Reactions::Scissors:
      return "hud_reaction_scissors";
    default:
      return "hud_reaction_neutral";
  }
}

}  // namespace

// ---- Reaction bubble ----

void GameMenu::ShowReaction(Reactions reaction, const CharacterData& character) {
  // Walking is no feeling to show. It returns before anything is touched, so a bubble already up
  // keeps its owner and its timer.
  if (reaction == Reactions::Walk) return;
  CharacterManager* manager = ManagerOf(character);
  engine::ui::CanvasGroup* bubble = cgReactionPanel.get();
  if (manager == nullptr || bubble == nullptr) return;
  // The owner is stored before the position is updated, so a bubble that's already open moves to
  // the new character at once.
  _zevovaReaction = manager;
  if (!bubble->gameObject().activeSelf()) {
    if (engine::ui::Image* icon = imgReaction.get()) hud::SetArt(*icon, ReactionIcon(reaction), 0xFFFFFF);
    hud::FadeIn(*bubble, kPanelFade);
  }
  UpdatePositionReaction();
  // Each reaction cancels the last countdown and starts its own. Without this an earlier timer
  // would close the bubble too soon. The time is scaled, so the bubble waits while the game is
  // paused.
  engine().scheduler().Cancel(_reactionHide);
  engine::Handle<GameMenu> self(this);
  _reactionHide = engine().scheduler().Invoke(
      kReactionShown,
      [self] {
        if (GameMenu* me = self.get()) me->HideReaction();
      },
      engine::TimeMode::Scaled, self);
}

void GameMenu::HideReaction() {
  // Clearing the owner first makes UpdatePositionReaction stop, so the bubble fades where it is
  // and no longer follows anyone.
  _zevovaReaction = nullptr;
  if (engine::ui::CanvasGroup* bubble = cgReactionPanel.get();
      bubble != nullptr && bubble->gameObject().activeSelf())
    hud::FadeOutAndHide(*bubble, kPanelFade);
}

// Keeps the bubble above its owner's head. The owner is held through a handle, so a character
// destroyed meanwhile just ends the following.
void GameMenu::UpdatePositionReaction() {
  CharacterManager* c = _zevovaReaction.get();
  engine::ui::CanvasGroup* bubble = cgReactionPanel.get();
  if (c != nullptr && bubble != nullptr && bubble->gameObject().activeSelf())
    PlaceOverHead(*bubble, *c, kAboveHead);
}

// ---- Counter-reaction panel ----

void GameMenu::ShowCounterReactionPanel(bool inGrave, const CharacterData* graveData) {
  engine::ui::CanvasGroup* panel = cgCounterReactionPanel.get();
  if (panel == nullptr) return;
  hud::FadeIn(*panel, kPanelFade);
  // The panel can be asked for again while it's still fading out. The flag has to be cleared, or
  // UpdatePositionCounterReaction would ignore the new offer.
  _counterReactionPanelHidding = false;
  // The third button changes with the place, crying at a grave and apologising elsewhere. It
  // matches the pair of answers in kSorry.
  if (engine::ui::Image* icon = imgCounterReactionSorryCry.get())
    hud::SetArt(*icon, inGrave ? "hud_counter_cry" : "hud_counter_sorry", 0xFFFFFF);
  // The start time and the grave flag must be set before the position update below, which checks
  // both. With the old time still in place the panel could count as timed out and close at once.
  _timeCounterReactionPanel = engine().time().realtimeSinceStartup();
  _counterReactionInGrave = inGrave;
  // Only the pointer is kept. The data stays with its owner.
  _graveReactionData = graveData;
  UpdatePositionCounterReaction();
  GameController* controller = _controller.get();
  // The counter-reaction tutorial starts only away from graves, and only until it has been marked
  // as learnt in the game data.
  if (!inGrave && controller != nullptr && controller->Game() != nullptr && !controller->Game()->tuto6)
    StartTutorial(TutorialType::TUTORIAL_6_COUNTERREACTIONS);
}

// Does more than place the panel: it also closes an unanswered offer and reads the answer keys, so
// it has to be called regularly while the panel is up. It ignores a panel that's fading out, which
// keeps one offer from being answered twice.
void GameMenu::UpdatePositionCounterReaction() {
  engine::ui::CanvasGroup* panel = cgCounterReactionPanel.get();
  GameController* controller = _controller.get();
  ZevovaManager* player = Player();
  if (panel == nullptr || controller == nullptr || player == nullptr || !panel->gameObject().activeSelf() ||
      _counterReactionPanelHidding)
    return;
  const bool tutorial = TutorialShowing(TutorialType::TUTORIAL_6_COUNTERREACTIONS);
  // The stage keeps the player still while it waits for the answer.
  if (!PlayerHasControl() && !_counterReactionInGrave && !tutorial && !controller->CounterReactionOffered())
    return;
  PlaceOverHead(*panel, *player, kAboveHead);
  // The timeout uses real time. A grave has no limit, and neither does the tutorial, so a new
  // player can read in peace.
  if (!tutorial && !_counterReactionInGrave &&
      engine().time().realtimeSinceStartup() - _timeCounterReactionPanel > kPanelTimeout) {
    HideCounterReactionPanel(true);
    // Unanswered: the player walks on.
    controller->CancelInteraction();
    return;
  }
  SprigelInputManager& input = SprigelInputManager::Instance(engine());
  // Action 1 is tried before 2 and 2 before 3, so pressing several together gives a single answer.
  // The false says it didn't come from the on-screen buttons.
  if (input.Action1Input()) {
    OnActionOffend(false);
  } else if (input.Action2Input()) {
    OnActionIndiference(false);
  } else if (input.Action3Input()) {
    OnActionSorry(false);
  }
}

void GameMenu::HideCounterReactionPanel(bool hideOtherBars) {
  engine::ui::CanvasGroup* panel = cgCounterReactionPanel.get();
  // A panel already on its way out is left alone, so the tutorial step and the fade below happen
  // once per offer.
  if (panel == nullptr || !panel->gameObject().activeSelf() || _counterReactionPanelHidding) return;
  Main::Log(std::string("[GameMenu] HideCounterReactionPanel - hideOtherBars: ") +
            (hideOtherBars ? "True" : "False"));
  // With a selected character only that one's needs panel is closed. With none selected the null
  // closes whichever is up.
  if (hideOtherBars) HideOtherBars(Selected() != nullptr ? &Selected()->Data() : nullptr);
  GameController* controller = _controller.get();
  // The tutorial is learnt when its panel closes. The flag is saved at once so that it isn't
  // taught again in another life.
  if (TutorialShowing(TutorialType::TUTORIAL_6_COUNTERREACTIONS) && controller != nullptr &&
      controller->Game() != nullptr && !controller->Game()->tuto6) {
    EndTutorial(TutorialType::TUTORIAL_6_COUNTERREACTIONS);
    controller->Game()->tuto6 = true;
    Save(actions.saveGame);
  }
  // Set until the fade ends. The panel object is still active during the fade, so being active
  // isn't enough to tell whether it accepts answers.
  _counterReactionPanelHidding = true;
  engine::Handle<GameMenu> self(this);
  hud::FadeOutAndHide(*panel, kPanelFade, [self] {
    if (GameMenu* me = self.get()) me->_counterReactionPanelHidding = false;
  });
}

namespace {
// One button with its two meanings: the reaction to a living character and the one at a grave.
// AnswerCounterReaction picks between them.
struct CounterChoice {
  const char* log;
  CounterReaction normal;
  CounterReaction grave;
};
// Offending turns into anger at a grave and apologising into crying, while indifference stays the
// same in both.
constexpr CounterChoice kOffend{"[GameMenu] OnActionOffend - fromUI: ", CounterReaction::Offend,
                                CounterReaction::Anger};
constexpr CounterChoice kIndiference{"[GameMenu] OnActionIndiference - fromUI", CounterReaction::Indiference,
                                     CounterReaction::Indiference};
constexpr CounterChoice kSorry{"[GameMenu] OnActionSorry - fromUI: ", CounterReaction::Sorry,
                               CounterReaction::Cry};
}  // namespace

// The on-screen button and the key share this path, as with the two answers below. fromUI only
// goes into the log.
void GameMenu::OnActionOffend(bool fromUI) {
  Main::Log(std::string(kOffend.log) + (fromUI ? "True" : "False"));
  AnswerCounterReaction(kOffend.normal, kOffend.grave);
}
void GameMenu::OnActionIndiference(bool fromUI) {
  Main::Log(std::string(kIndiference.log) + (fromUI ? "True" : "False"));
  AnswerCounterReaction(kIndiference.normal, kIndiference.grave);
}
void GameMenu::OnActionSorry(bool fromUI) {
  Main::Log(std::string(kSorry.log) + (fromUI ? "True" : "False"));
  AnswerCounterReaction(kSorry.normal, kSorry.grave);
}

// Shared end of the three answers. It shuts the panel and takes control from the player before the
// stage is told, so no second answer can come in while the first plays out.
void GameMenu::AnswerCounterReaction(CounterReaction normal, CounterReaction grave) {
  GameController* controller = _controller.get();
  ZevovaManager* player = Player();
  if (controller == nullptr || player == nullptr) return;
  const bool tutorial = TutorialShowing(TutorialType::TUTORIAL_6_COUNTERREACTIONS);
  // The same condition as in UpdatePositionCounterReaction, checked again because the on-screen
  // buttons don't pass through that method. The two must be kept alike.
  if (!PlayerHasControl() && !_counterReactionInGrave && !tutorial && !controller->CounterReactionOffered())
    return;
  DisableButtons();
  // Passing false leaves the other's needs panel up.
  HideCounterReactionPanel(false);
  player->DisableControl();
  if (_counterReactionInGrave) {
    // The first answer given at a grave marks that tutorial as learnt and saves it.
    if (GameData* game = controller->Game(); game != nullptr && !game->tuto9) {
      game->tuto9 = true;
      Save(actions.saveGame);
    }
    // The grave state is cleared before the stage hears the answer, so a panel opened in response
    // isn't overwritten afterwards.
    _counterReactionInGrave = false;
    _graveReactionData = nullptr;
    EndTutorial(TutorialType::TUTORIAL_9_GRAVE_REACTION);
    controller->ChooseGraveCounterReaction(grave);
    // At a grave the buttons come back straight away. The normal branch returns with them still
    // off and leaves the rest to the stage.
    EnableButtons();
    return;
  }
  controller->ChooseCounterReaction(normal);
}

// ---- The other's needs panel ----

void GameMenu::ShowOtherBars(CharacterManager& character) {
  // No owner is set while the panel is being filled. It's stored on the last line, so
  // UpdateOtherBars works only on a panel whose bars and titles are ready.
  _zevovaForOtherBars = nullptr;
  engine().scheduler().Cancel(_othersBarsHide);
  engine::ui::CanvasGroup* panel = cgNeedsPanelOther.get();
  if (panel == nullptr) return;
  // A panel that's fading out is still active, so the flag is checked too and the panel is brought
  // back in.
  if (!panel->gameObject().activeSelf() || _hiddingOthersBars) {
    _hiddingOthersBars = false;
    hud::FadeIn(*panel, kPanelFade);
  }
  const CharacterData& d = character.Data();
  if (engine::ui::Text* name = _txtNameOther.get())
    name->SetText(hud::NameAge(d, strYearSingle, strYearPlural));
  // The order must match the first three bars and the titles further down. Values are cut to whole
  // numbers, so 37.8 shows as 37.
  const std::array<float, 3> needs{d.physicalContact, d.belonging, d.intimacy};
  for (std::size_t i = 0; i < needs.size(); ++i) {
    if (VitalBar* bar = _vitalBarsOther[i].get()) bar->ForceValue(static_cast<int>(needs[i]));
  }
  if (VitalBar* life = _vitalBarsOther[3].get()) {
    // Pets live on a shorter scale. A life expectancy of 20 fills 80 percent of a pet's bar but 20
    // percent of another character's.
    const float scale = character.IsPet() ? 25.0f : 100.0f;
    life->SetMaxValue(scale);
    life->SetMaxValueLife(scale);
    life->ForceValue(static_cast<int>(d.lifeExpectancy));
  }
  const bool pet = character.IsPet();
  // Pets use the same three values under other names: physical contact is shown as gentleness,
  // belonging as submission and intimacy as sociability.
  const std::array<const char*, 3> titles =
      pet ? std::array<const char*, 3>{"txtGentleness", "txtSubmission", "txtSociability"}
          : std::array<const char*, 3>{"txtPhysicalContact", "txtBelonging", "txtIntimacy"};
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (VitalBar* bar = _vitalBarsOther[i].get()) bar->SetTitle(Textos::getText(titles[i]));
  }
  if (VitalBar* life = _vitalBarsOther[3].get()) life->SetTitle(Textos::getText("txtLifeExpectancy"));
  _zevovaForOtherBars = &character;
}

// Refreshes the values of whoever the panel shows and does nothing when there's no owner, which
// includes the whole fade-out.
void GameMenu::UpdateOtherBars() {
  CharacterManager* other = _zevovaForOtherBars.get();
  if (other == nullptr) return;
  const CharacterData& d = other->Data();
  const std::array<float, 4> values{d.physicalContact, d.belonging, d.intimacy, d.lifeExpectancy};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (VitalBar* bar = _vitalBarsOther[i].get()) bar->Value(static_cast<int>(values[i]));
  }
  // The age is cut to whole years before it goes to the bar, so 12.9 counts as 12.
  if (VitalBar* life = _vitalBarsOther[3].get())
    life->ValueLife(static_cast<float>(static_cast<int>(d.ageYears)));
  // The name line includes the age, so it's rebuilt here too and not only when the panel opens.
  if (engine::ui::Text* name = _txtNameOther.get())
    name->SetText(hud::NameAge(d, strYearSingle, strYearPlural));
}

void GameMenu::HideOtherBars(const CharacterData* character) {
  engine::ui::CanvasGroup* panel = cgNeedsPanelOther.get();
  if (panel == nullptr || !panel->gameObject().activeSelf() || _hiddingOthersBars) return;
  CharacterManager* shown = _zevovaForOtherBars.get();
  // A null character means whoever is shown. A given one must be the current owner, so a late
  // request for someone else can't close a panel that has since moved on.
  if (character != nullptr && (shown == nullptr || &shown->Data() != character)) return;
  _zevovaForOtherBars = nullptr;
  _hiddingOthersBars = true;
  engine::Handle<GameMenu> self(this);
  hud::FadeOutAndHide(*panel, kPanelFade, [self] {
    if (GameMenu* me = self.get()) me->_hiddingOthersBars = false;
  });
}

// Only one delayed hide is pending at a time, and ShowOtherBars cancels it. The raw pointer may
// outlive its character, because HideOtherBars only compares it and never reads through it.
void GameMenu::HideOthersBarsDelayed(float timeDelay, const CharacterData* character) {
  engine().scheduler().Cancel(_othersBarsHide);
  engine::Handle<GameMenu> self(this);
  _othersBarsHide = engine().scheduler().Invoke(
      timeDelay,
      [self, character] {
        if (GameMenu* me = self.get()) me->HideOtherBars(character);
      },
      engine::TimeMode::Scaled, self);
}

// ---- Floating relationship bars ----

void GameMenu::RemoveFloatingBar(CharacterManager& character) {
  // Handles whose bar is already gone are swept out along the way. The iterator comes from erase,
  // as removing an entry makes the old one invalid.
  for (auto it = _relationshipBars.begin(); it != _relationshipBars.end();) {
    BarRelationPoints* bar = it->get();
    if (bar == nullptr) {
      it = _relationshipBars.erase(it);
    } else if (bar->ZevovaManager() == &character) {
      engine().Destroy(bar->gameObject());
      it = _relationshipBars.erase(it);
    } else {
      ++it;
    }
  }
}

void GameMenu::ShowRelationshipBar(const CharacterData& character, BarRelationPointsType type,
                                   int pointsChange, std::function<void()> onComplete) {
  CharacterManager* manager = ManagerOf(character);
  engine::GameObject* parent = rtRelationshipBars.get();
  // The selected character gets no floating bar, and the callback runs at once.
  if (manager == nullptr || parent == nullptr || manager == Selected()) {
    if (onComplete) onComplete();
    return;
  }
  // The sweep must come before the search, because the loop below uses each handle without
  // checking it.
  std::erase_if(_relationshipBars,
                [](const engine::Handle<BarRelationPoints>& h) { return h.get() == nullptr; });
  BarRelationPoints* bar = nullptr;
  for (const auto& h : _relationshipBars) {
    if (h->ZevovaManager() == manager) bar = h.get();
  }
  if (bar != nullptr && type == BarRelationPointsType::AboutTime) return;
  const bool created = bar == nullptr;
  if (created) {
    bar = &BarRelationPoints::Build(*parent, "bar" + character.name);
    bar->gameObject().AddComponent<engine::ui::CanvasGroup>();
    _relationshipBars.emplace_back(bar);
  }
  bar->DisableTexts();
  // A character has one floating bar at most. A second change reuses it with new points instead of
  // stacking another on top.
  bar->Reset(type, manager, pointsChange);
  bar->UpdatePosition();
  auto* group = bar->gameObject().GetComponent<engine::ui::CanvasGroup>();
  // Only a new bar starts transparent. A reused one goes on from the opacity it has, so it doesn't
  // blink.
  if (created) group->SetAlpha(0.0f);
  engine::Handle<BarRelationPoints> handle(bar);
  engine::Handle<GameMenu> self(this);
  // This type fades in and stays, with onComplete called after the fade. Nothing here takes it
  // away again: RemoveFloatingBar does, or a later points change, which reuses the bar and then
  // fades it out.
  if (type == BarRelationPointsType::AboutTime) {
    hud::Fade(*group, 1.0f, kBarFade, std::move(onComplete));
    return;
  }
  hud::Fade(*group, 1.0f, kBarFade);
  // The other types play their animation, fade out, leave the list and are destroyed, and only
  // then report completion. If the bar disappears during the animation, completion is reported
  // straight away.
  bar->Animate([self, handle, onComplete = std::move(onComplete)]() mutable {
    BarRelationPoints* b = handle.get();
    auto* g = b == nullptr ? nullptr : b->gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (g == nullptr) {
      if (onComplete) onComplete();
      return;
    }
    hud::Fade(*g, 0.0f, kBarFade, [self, handle, onComplete = std::move(onComplete)] {
      if (GameMenu* me = self.get()) {
        // The entry is taken out before the bar is destroyed, so the list doesn't keep a handle to
        // a dead bar. The bar and the callback are handled even if the menu has gone.
        std::erase_if(me->_relationshipBars,
                      [&](const engine::Handle<BarRelationPoints>& h) { return h.get() == handle.get(); });
      }
      if (BarRelationPoints* dead = handle.get()) dead->engine().Destroy(dead->gameObject());
      if (onComplete) onComplete();
    });
  });
}

// ---- Walking hand in hand ----

void GameMenu::ShowWalkInHandToRomance(const CharacterData& character) {
  StartWalkBar(character, BarRelationPointsType::Romance);
}

void GameMenu::ShowWalkInHandToPet(const CharacterData& pet) {
  StartWalkBar(pet, BarRelationPointsType::Pet);
}

void GameMenu::StartWalkBar(const CharacterData& character, BarRelationPointsType type) {
  CharacterManager* manager = ManagerOf(character);
  engine::GameObject* parent = rtRelationshipBars.get();
  if (manager == nullptr || parent == nullptr) return;
  // Only one walk can be shown, so starting another replaces the old bar.
  if (BarRelationPoints* old = _barRelationWalkInHandToRomance.get()) engine().Destroy(old->gameObject());
  BarRelationPoints& bar = BarRelationPoints::Build(*parent, "bar" + character.name);
  bar.EnableTexts();
  bar.Reset(type, manager, 0);
  bar.UpdatePosition();
  // This bar has its own handle and isn't in _relationshipBars, so RemoveFloatingBar doesn't touch
  // it. HideWalkInHandToRomanceOrPet has to remove it.
  _barRelationWalkInHandToRomance = &bar;
  GameController* controller = _controller.get();
  GameData* game = controller == nullptr ? nullptr : controller->Game();
  // The bar is already up by now. Without game data only the tutorial is skipped.
  if (game == nullptr) return;
  // The first walk of each kind ever explains itself; it counts as learnt once a walk reaches its goal.
  if (type == BarRelationPointsType::Romance && !game->tuto7) {
    StartTutorial(TutorialType::TUTORIAL_7_ROMANCE);
  } else if (type == BarRelationPointsType::Pet && !game->tuto10) {
    StartTutorial(TutorialType::TUTORIAL_10_PET);
  }
}

// The fraction is held between 0 and 1, so an overshoot such as 1.2 shows a full bar.
void GameMenu::UpdateWalkInHandProgress(float fraction) {
  if (BarRelationPoints* bar = _barRelationWalkInHandToRomance.get())
    bar->SetPercentageBar(std::clamp(fraction, 0.0f, 1.0f));
}

void GameMenu::HideWalkInHandToRomanceOrPet(bool achieved) {
  BarRelationPoints* bar = _barRelationWalkInHandToRomance.get();
  if (bar == nullptr) return;
  GameController* controller = _controller.get();
  // Once both walking tutorials are learnt there's nothing left to close, so the loop is skipped.
  if (GameData* game = controller != nullptr ? controller->Game() : nullptr;
      game != nullptr && (!game->tuto7 || !game->tuto10)) {
    for (auto [tutorial, flag] : {std::pair{TutorialType::TUTORIAL_7_ROMANCE, &game->tuto7},
                                  std::pair{TutorialType::TUTORIAL_10_PET, &game->tuto10}}) {
      // A tutorial that's still queued counts as well as one on screen. Otherwise it could come up
      // after the walk it explains is over.
      if (!TutorialShowing(tutorial) && _tutorialQueued != tutorial) continue;
      // A walk broken off ends the tutorial but leaves its flag unset, so the next walk of that
      // kind explains itself again.
      if (achieved && !*flag) {
        *flag = true;
        Save(actions.saveGame);
      }
      EndTutorial(tutorial);
    }
  }
  // If the walked character is the selected one, the relation bar of the interaction panel is
  // switched on as the floating one goes.
  if (bar->ZevovaManager() != nullptr && bar->ZevovaManager() == Selected()) {
    if (BarRelationPoints* panelBar = barRelationInteractionsPanel.get())
      panelBar->gameObject().SetActive(true);
  }
  engine().Destroy(bar->gameObject());
  _barRelationWalkInHandToRomance = nullptr;
}

}  // namespace sprigel
