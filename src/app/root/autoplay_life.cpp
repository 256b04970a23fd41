#include "app/root/autoplay_life.hpp"

#include "data/collectable_item_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "input/sprigel_input_manager.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <SDL_scancode.h>

#include <algorithm>
#include <cstddef>

namespace sprigel {

namespace {
// Seconds a pick waits for the player to have control again before it is given up.
constexpr float kPickPatience = 2.0f;
// Seconds a found item waits for someone the pilot would give it to, re-asked every frame, before
// it goes to whoever harms the player least.
constexpr float kItemPatience = 6.0f;
// Seconds a bottle or a mushroom waits for anyone but the player to come within reach, before the
// player, alone on screen, has to take it itself.
constexpr float kHarmfulItemPatience = 90.0f;
// Seconds between the presses that move a tutorial on.
constexpr float kTutorialPress = 0.5f;
// Seconds between the presses of a run.
constexpr float kRunPress = 0.25f;
// Selection steps towards someone before it is given up (the selection wraps around).
constexpr int kMaxSteps = 24;

int FirstKey(const InputAction& action, int fallback) {
  const std::vector<int> keys = action.keys();
  return keys.empty() ? fallback : keys.front();
}

// The action key of the panel's button for a kind (physical contact, intimacy, belonging) or a
// hand (rock, paper, scissors), and of the counter-reaction answers (offend or anger, indifference,
// sorry or cry).
std::size_t ActionOf(const AutopilotDriver::Pick& pick) {
  if (pick.prospect == Autopilot::Prospect::HatGame) {
    switch (pick.hand) {
      case Interactions::RPS_Paper:
        return 1;
      case Interactions::RPS_Scissors:
        return 2;
      default:
        return 0;
    }
  }
  return static_cast<std::size_t>(pick.kind);
}

std::size_t ActionOf(CounterReaction answer) {
  switch (answer) {
    case CounterReaction::Offend:
    case CounterReaction::Anger:
      return 0;
    case CounterReaction::Indiference:
      return 1;
    default:
      return 2;
  }
}

bool Shown(const engine::Handle<engine::ui::CanvasGroup>& group) {
  const engine::ui::CanvasGroup* g = group.get();
  return g != nullptr && g->gameObject().activeInHierarchy();
}
}  // namespace

AutoplayLife::Keys AutoplayLife::Keys::Of(SprigelInputManager& input) {
  SprigelCharacterActions& set = input.CharacterControl();
  Keys keys;
  keys.walk = FirstKey(set.Walk, SDL_SCANCODE_SPACE);
  keys.left = FirstKey(set.SelectLeft, SDL_SCANCODE_LEFT);
  keys.right = FirstKey(set.SelectRight, SDL_SCANCODE_RIGHT);
  keys.actions = {FirstKey(set.Action1, SDL_SCANCODE_A), FirstKey(set.Action2, SDL_SCANCODE_W),
                  FirstKey(set.Action3, SDL_SCANCODE_D)};
  return keys;
}

AutoplayLife::AutoplayLife(GameController& controller, const std::vector<ObjectiveData>& objectives)
    : _controller(&controller),
      _pilot(controller.Life().seed != 0 ? controller.Life().seed : 1),
      _driver(_pilot) {
  _pilot.SetAims(Autopilot::AimsFor(&objectives));
}

void AutoplayLife::Frame(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt) {
  GameController* c = _controller.get();
  if (c == nullptr || c->Player() == nullptr) return LetGo(hands, keys);
  if (AnswerCounterReaction(hud, hands, keys)) return LetGo(hands, keys);
  if (hud.SelectingForObject()) {
    LetGo(hands, keys);
    return GiveItem(hud, hands, keys, realDt);
  }
  _itemOpen = false;
  if (FollowTutorial(hud, hands, keys, realDt)) return;
  Walk(hud, hands, keys, realDt);
  Meet(hud, hands, keys, realDt);
}

void AutoplayLife::Walk(const GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt) {
  GameController& c = *_controller;
  // The stage reads the walk only while the game runs; the pilot's moods run on the same frames.
  if (!c.PlayingGame() || hud.engine().time().timeScale() == 0.0f) return;
  const PlayerControls controls = _pilot.Read(realDt);
  if (hud.TutorialShowing(TutorialType::TUTORIAL_4_RUN)) {
    // The run is learnt by running: the walk held and pressed again within half a second.
    hands.Hold(keys.walk, true);
    _runTap -= realDt;
    if (_runTap <= 0) {
      hands.Tap(keys.walk);
      _runTap = kRunPress;
    }
  } else if (controls.walkPressed) {
    if (controls.walkOnce && hands.Held(keys.walk)) {
      hands.Tap(keys.walk);
    } else {
      hands.Hold(keys.walk, true);
    }
  } else {
    hands.Hold(keys.walk, false);
    if (controls.walkOnce) hands.Tap(keys.walk);
  }
  // What the player sees this frame (the hazards, the partner's pace, who is in range).
  if (const std::optional<AutopilotDriver::Pick> pick = _driver.Look(c, realDt); pick && !_pending)
    _pending = Pending{Pursue(hud, *pick->who), *pick};
}

void AutoplayLife::Meet(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt) {
  if (!_pending) return;
  GameController& c = *_controller;
  CharacterManager* who = _pending->pursuit.who.get();
  const ZevovaManager* player = c.Player();
  if (who == nullptr || !c.CanSelectForInteraction(*who) || _pending->pursuit.steps > kMaxSteps) {
    _pending.reset();
    return;
  }
  if (!player->ControlEnabled() || !hud.ButtonsEnabled()) {
    _pending->waited += realDt;
    if (_pending->waited > kPickPatience) _pending.reset();
    return;
  }
  if (hud.Selected() == who) {
    hands.Tap(keys.actions[ActionOf(_pending->pick)]);
    ++_meetings;
    _pending.reset();
    return;
  }
  Step(_pending->pursuit, hands, keys);
}

AutoplayLife::Pursuit AutoplayLife::Pursue(const GameMenu& hud, CharacterManager& target) {
  const CharacterManager* from = hud.Selected();
  if (from == nullptr) from = hud.Controller()->Player();
  return {engine::Handle<CharacterManager>(&target), target.PositionX() >= from->PositionX(), 0};
}

void AutoplayLife::Step(Pursuit& pursuit, AutoplayHands& hands, const Keys& keys) {
  hands.Tap(pursuit.right ? keys.right : keys.left);
  ++pursuit.steps;
}

bool AutoplayLife::Unreachable(const CharacterManager& who) const {
  return std::any_of(_unreachable.begin(), _unreachable.end(),
                     [&who](const engine::Handle<CharacterManager>& h) { return h.get() == &who; });
}

bool AutoplayLife::AnswerCounterReaction(GameMenu& hud, AutoplayHands& hands, const Keys& keys) {
  GameController& c = *_controller;
  const bool grave = c.GraveAnswerAwaited();
  const bool awaited = Shown(hud.cgCounterReactionPanel) && (grave || c.CounterReactionOffered());
  if (!awaited) {
    _answered = false;
    return false;
  }
  if (_answered || !hud.ButtonsEnabled()) return true;
  const CounterReaction answer = grave ? _pilot.ChooseGraveReaction() : _pilot.ChooseCounterReaction();
  hands.Tap(keys.actions[ActionOf(answer)]);
  _answered = true;
  ++_answers;
  return true;
}

CharacterManager* AutoplayLife::ChooseRecipient() const {
  GameController& c = *_controller;
  AutopilotDriver::ItemCandidates candidates = AutopilotDriver::CandidatesForItem(c);
  // Those the selection went round without reaching are left out for this item (the player, first,
  // is always offered).
  for (std::size_t i = candidates.who.size(); i-- > 1;) {
    if (!Unreachable(*candidates.who[i])) continue;
    candidates.who.erase(candidates.who.begin() + static_cast<std::ptrdiff_t>(i));
    candidates.seen.erase(candidates.seen.begin() + static_cast<std::ptrdiff_t>(i));
  }
  const std::vector<CharacterManager*>& who = candidates.who;
  const std::vector<Autopilot::ItemCandidate>& seen = candidates.seen;
  if (who.empty()) return nullptr;
  const CollectableItemType type = c.ItemShown()->Data().itemType;
  if (const auto pick = _pilot.ChooseItemRecipient(type, seen)) return who[*pick];
  if (_itemWaited < kItemPatience) return nullptr;
  // The HUD asks for someone: the one the player knows least, a pet, and last the player itself.
  for (RelationshipType relation :
       {RelationshipType::Strangers, RelationshipType::Known, RelationshipType::Friends}) {
    for (std::size_t i = 1; i < seen.size(); ++i) {
      if (!seen[i].isPet && seen[i].relation == relation) return who[i];
    }
  }
  for (std::size_t i = 1; i < seen.size(); ++i) {
    if (seen[i].isPet) return who[i];
  }
  // What would harm the player goes to anyone else, or waits for someone to come by.
  const bool harmful = type == CollectableItemType::Bottle || type == CollectableItemType::Mushroom;
  if (harmful && who.size() > 1) return who[1];
  if (harmful && _itemWaited < kHarmfulItemPatience) return nullptr;
  return who.front();
}

void AutoplayLife::GiveItem(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt) {
  GameController& c = *_controller;
  if (c.ItemShown() == nullptr) return;
  if (!_itemOpen) {
    _itemOpen = true;
    _itemWaited = 0;
    _recipient.reset();
    _unreachable.clear();
  }
  CharacterManager* target = _recipient ? _recipient->who.get() : nullptr;
  if (target != nullptr && _recipient->steps > kMaxSteps) {
    // All the way round without reaching it: the HUD does not offer it now.
    _unreachable.emplace_back(target);
    target = nullptr;
  }
  if (target == nullptr || target->Data().died) {
    target = ChooseRecipient();
    _itemWaited += realDt;
    if (target == nullptr) {
      _recipient.reset();
      return;
    }
    _recipient = Pursue(hud, *target);
  }
  if (hud.Selected() == target) {
    hands.Tap(keys.actions[0]);
    ++_itemsGiven;
    _itemOpen = false;
    return;
  }
  Step(*_recipient, hands, keys);
}

bool AutoplayLife::FollowTutorial(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt) {
  const bool walk = hud.TutorialShowing(TutorialType::TUTORIAL_1_WALK);
  const bool select = hud.TutorialShowing(TutorialType::TUTORIAL_2_SELECT);
  const bool interact = hud.TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION);
  if (!walk && !select && !interact) {
    _tutorialWait = 0;
    return false;
  }
  // The walk is learnt by holding it.
  if (walk) {
    hands.Hold(keys.walk, true);
    return true;
  }
  _tutorialWait -= realDt;
  if (_tutorialWait > 0) return true;
  _tutorialWait = kTutorialPress;
  if (select || hud.Selected() == nullptr) {
    hands.Tap(keys.right);
  } else {
    // The best chance the panel shows (all hidden: the first button).
    std::size_t best = 0;
    for (std::size_t k = 1; k < 3; ++k) {
      if (hud.ChanceShown(static_cast<InteractionType>(k)) >
          hud.ChanceShown(static_cast<InteractionType>(best)))
        best = k;
    }
    hands.Tap(keys.actions[best]);
  }
  return true;
}

}  // namespace sprigel
