/*
 * Moves a turnip through its life on stage, the player and the NPCs alike. UpdateTime ages the
 * TurnipLife and acts on stage changes, reached walk goals and death; FrameStep moves the body,
 * from the controls for the player and from the speed review for an NPC, and then picks the motion
 * animation. Points and rungs are computed by the TurnipLife and reported to the controller. Init
 * comes before everything else, and a walk hand in hand is a link on both partners that has to be
 * undone on both.
 */
#include "simulation/stage/zevova_manager.hpp"

#include "data/constants.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/life_journal.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/stage_voices.hpp"

namespace sprigel {

void ZevovaManager::Init(GameController& controller, ZevovaData& data) {
  const bool isPlayer = data.characterType == CharacterType::Player;
  Bind(controller, data, isPlayer ? TAG_CHARACTER : TAG_OTHER_ZEVOVA);
  _life = std::make_unique<TurnipLife>(data, isPlayer);
  // Every turnip takes an order as it is made; an NPC takes a second one with its record and keeps it.
  _spriteOrder = controller.TakeSpriteOrder();
  // The player uses up one order and then takes its fixed one, while an NPC uses up two. The
  // number of calls therefore shifts the orders of everyone made later.
  _spriteOrder = isPlayer ? SpriteOrderCounter::kPlayerOrder : controller.TakeSpriteOrder();
  _anim = data.born ? CharacterAnim::Idle : CharacterAnim::PreBorn;
}

CharacterManager* ZevovaManager::WalkHandInHandZevova() const {
  // The raw pointer would dangle if the partner were destroyed during the walk. The handle notices
  // that, so callers get null instead and have to test for it.
  return _walkHandInHand.alive() ? _walkPartner : nullptr;
}

void ZevovaManager::UpdateTime(float deltaTime) {
  if (_data->died) return;
  LifeContext& ctx = _controller->Context();
  const TurnipLife::TimeStep step = _life->UpdateTime(deltaTime, ctx);
  // Without ageing in this step nothing further happens: no objectives, no walk timers and no
  // death.
  if (!step.aged) return;
  if (IsPlayer()) {
    if (step.stageAfter != step.stageBefore)
      _controller->OnPlayerStageChanged(step.stageBefore, step.stageAfter);
    _controller->CheckObjectives(false);
    // Only the player's manager advances the walk timers, so a walk is not counted a second time
    // by the partner's.
    const TurnipLife::WalkGoal goal = _life->AdvanceWalkTimers(deltaTime, ctx);
    // The gauge follows the walk towards its goal.
    if (_life->CheckingRomance()) {
      _controller->Hud().UpdateWalkInHandProgress(_life->TimerRomance() / TurnipLife::RomanceGoal(Zevova()));
    } else if (_life->CheckingPet()) {
      _controller->Hud().UpdateWalkInHandProgress(_life->TimerPet() / Constants::TIME_PET);
    }
    if (goal != TurnipLife::WalkGoal::None) {
      // The partner gets its new rung first, through a virtual call that serves turnips and pets
      // alike. Then both sides let go, the partner before this one, whose own WalkOutHand clears
      // the link.
      if (CharacterManager* partner = WalkHandInHandZevova()) {
        partner->SetNextRelationshipProgressBar(
            goal == TurnipLife::WalkGoal::Romance ? RelationshipType::Romantic : RelationshipType::Pet);
        partner->WalkOutHand();
      }
      WalkOutHand();
      _controller->Hud().HideWalkInHandToRomanceOrPet(true);
    }
  }
  // Death comes last, so a stage or a walk goal reached in the same step still counts.
  if (step.dies) DoDie(false);
}

// A dead turnip returns before PlayMotion. For the living, PlayMotion runs even when the step
// below stopped early, so a speed set to 0 there shows as Idle at once.
void ZevovaManager::FrameStep(float dt, std::size_t self) {
  if (_data->died) {
    _speed = 0;
    return;
  }
  if (IsPlayer()) {
    StepPlayer(dt);
  } else {
    StepNpc(dt, self);
  }
  PlayMotion();
}

void ZevovaManager::StepPlayer(float dt) {
  // Counted before the birth test, so the time spent waiting to be born is part of it; after death
  // FrameStep no longer gets here.
  _controller->Life().playTime += dt;
  if (!_data->born) return;
  const SpeedCaps caps = SpeedCapsForAge(_data->ageYears, Zevova().hat == Hats::HAT_17_SportsHeadband);
  _maxSpeed = caps.maxSpeed;
  // Unscaled time, so the gap between two presses is measured the same when the game's time runs
  // faster or slower.
  const float realDt = time().unscaledDeltaTime();
  const float center = _controller->Center();
  // Taken before StepApproach, which may move the turnip; the distance walked is worked out from
  // it.
  const float before = PositionX();
  // Playing an interaction or a reaction, or waiting at a birth, it stands.
  if ((_onReactionOrInteraction && !MovingForInteraction()) || waiting) {
    _speed = 0;
    return;
  }
  if (StepApproach(dt, true)) {
    const float x = PositionX();
    // An approach may carry the player beyond the centre. It is then placed at the split's
    // position and the rest of the way is given to the scrolls, as in an ordinary walk. Moves to
    // the left, or ones that end before the centre, stay as they are.
    if (x > center && x > before) {
      const WalkSplit split = SplitWalk(before, center, x - before);
      transform().SetPosition({split.x, transform().position().y, 0});
      if (split.scroll > 0) _controller->MoveScrolls(split.scroll);
    }
    return;
  }
  PlayerWalkInput input;
  // With control off or a reaction running, the input keeps its defaults and counts as no key
  // pressed, so the speed is still worked out but without a push.
  if (_controlEnabled && !_onReactionOrInteraction) {
    input.walkOnce = _controls.walkOnce;
    input.walkPressed = _controls.walkPressed;
  }
  // Time since the last press: holding the key down is no new press, so a hold settles at walking.
  if (input.walkOnce) {
    _secondsSinceLastPress = 0;
  } else {
    _secondsSinceLastPress += realDt;
  }
  input.secondsSinceLastPress = _secondsSinceLastPress;
  GameController& c = *_controller;
  if (input.walkPressed && c.Game() != nullptr && c.Tutorials().WalkHeld(dt, *c.Game(), c.Hud()))
    c.SaveGame();
  // The speed is settled before the running tutorial is asked, since that judges this frame's
  // speed against the top speed.
  _speed = PlayerSpeed(_speed, input, caps, _acceleration, _decceleration, dt);
  if (c.Game() != nullptr &&
      c.Tutorials().Running(dt, _speed, caps.maxSpeed, c.TutorialShowing(TutorialType::TUTORIAL_4_RUN),
                            *c.Game(), c.Hud()))
    c.SaveGame();
  if (_speed <= 0) return;
  const WalkSplit split = SplitWalk(before, center, _speed * dt);
  transform().SetPosition({split.x, transform().position().y, 0});
  if (split.scroll > 0) _controller->MoveScrolls(split.scroll);
}

// An approach comes first, then the reasons to stand, then a turnip that may not move yet, and
// last the speed review. Each early return skips the review as well as the loss of points over
// time at the end.
void ZevovaManager::StepNpc(float dt, std::size_t self) {
  const SpeedCaps caps = SpeedCapsForAge(_data->ageYears);
  _maxSpeed = caps.maxSpeed;
  if (StepApproach(dt, false)) return;
  GameController& c = *_controller;
  const ZevovaData& data = Zevova();
  // The enemy's mark goes as soon as it is an enemy no more, even while it stands.
  if (Zevova().relationshipType != RelationshipType::Enemies) _enemyMark = false;
  if (NpcMustStand(c.PlayingGame(), _onReactionOrInteraction, waiting,
                   c.TutorialShowing(TutorialType::TUTORIAL_1_WALK), data.relationshipType,
                   transform().localPosition().x)) {
    _speed = 0;
    return;
  }
  LifeContext& ctx = c.Context();
  const float ownX = PositionX();
  const float playerX = c.Player() != nullptr ? c.Player()->PositionX() : 0;
  if (!data.canMove) {
    // Even if this lets the turnip start, it stands for the rest of the frame and walks from the
    // next one on.
    _life->CheckStartMoving(ownX, playerX, ctx);
    if (c.Game() != nullptr && TutorialTriggers::FirstHatSeen(data.hat != Hats::NO_HAT, ownX,
                                                              c.RightLimitSelection(), *c.Game(), c.Hud()))
      c.OnFirstHatSeen(data);
    _speed = 0;
    return;
  }
  NpcReviewInput in;
  in.dt = dt;
  in.playerAlive = ctx.PlayerAlive();
  in.canMove = data.canMove;
  in.ownX = ownX;
  in.ownY = transform().position().y;
  in.playerX = playerX;
  in.playerY = c.Player() != nullptr ? c.Player()->transform().position().y : 0;
  in.playerSpeed = c.Player() != nullptr ? c.Player()->Speed() : 0;
  in.belonging = data.belonging;
  in.spread = NpcSpread(data.relationshipType);
  in.enemy = data.relationshipType == RelationshipType::Enemies;
  in.handInHand = _life->WalkingHandInHand();
  in.maxSpeedWalk = caps.maxSpeedWalk;
  in.list = c.Crowd();
  in.self = self;
  const NpcReviewStep step = _review.Update(in, ctx.Rng());
  _enemyMark = step.enemyMark;
  if (step.letGo) {
    if (ZevovaManager* player = c.Player()) player->WalkOutHand();
    WalkOutHand();
    // The hands are already released here; the distance only decides whether the parting is heard.
    if (LetGoPlaysSound(step.distanceToPlayer, ownX, playerX))
      c.Sound().PlaySoundFx(SoundFx::RelacionMinus, Voice());
  }
  // An offence already playing is not started again. The life has the last word, given whether
  // anyone is busy, an interaction is under way or the player is at a grave.
  if (step.enemyMark && _anim != CharacterAnim::Offend) {
    TurnipLife::OffendSituation situation;
    situation.interactionOrCounterReaction = c.InteractionInProgress();
    situation.busy = _onReactionOrInteraction;
    situation.playerBusy = c.Player() != nullptr && c.Player()->OnReactionOrInteraction();
    situation.playerVisitingGrave = c.VisitingGrave();
    if (_life->CheckOffend(situation, ctx.player.ageYears)) {
      _speed = 0;
      // Busy until the offence ends: it stands, and nobody can pick it meanwhile.
      _onReactionOrInteraction = true;
      c.Sound().PlayCounterReaction(Voice(), _data->Age(), CounterReaction::Offend);
      Play(CharacterAnim::Offend);
      return;
    }
  }
  _speed = NpcSpeedTowardsTarget(_speed, _review.TargetSpeedNpc(), _maxSpeed,
                                 c.IsCurrentInteractionPartner(*this), _acceleration, _decceleration, dt);
  transform().Translate({_speed * dt, 0, 0});
  // Family is exempt from losing points over time. The others are checked only in frames in which
  // they got as far as walking, and a loss goes through the same follow-up as points from an
  // interaction.
  if (!Constants::IsFamily(data.relationshipType)) {
    if (auto change = _life->CheckRemoveRelationshipProgressPointsByTime(ctx)) {
      FollowUpPoints(*change, [this] { CheckRelationshipProgressPoints(); });
    }
  }
}

void ZevovaManager::UpdateRunVolume() {
  // The headband flag has to match the one in StepPlayer, or the loudness would be measured
  // against other speed limits than those the player runs by.
  const SpeedCaps caps = SpeedCapsForAge(_data->ageYears, Zevova().hat == Hats::HAT_17_SportsHeadband);
  _controller->Sound().SetRunVolume(RunVolume(_speed, caps.maxSpeedWalk, caps.maxSpeed));
}

// Sets the speed and the animation without touching the position, so the legs move while the body
// stays.
void ZevovaManager::WalkOnTheSpot(float speed) {
  _speed = speed;
  PlayMotion();
}

void ZevovaManager::PlayMotion() {
  switch (_anim) {
    case CharacterAnim::Idle:
    case CharacterAnim::Walk:
    case CharacterAnim::Run:
      // A speed of 3 gives Run, exactly 2.5 gives Walk, and 0.01 or less gives Idle. Birth,
      // waiting, offence and death are not in the cases above and so play on undisturbed.
      _anim = _speed > 2.5f ? CharacterAnim::Run : _speed > 0.01f ? CharacterAnim::Walk : CharacterAnim::Idle;
      break;
    default:
      break;
  }
}

void ZevovaManager::OnOffendAnimationEnded() {
  // Undoes the busy mark set when the offence began. It comes before the returns, so the turnip is
  // freed even when there is no player.
  _onReactionOrInteraction = false;
  ZevovaManager* player = _controller->Player();
  if (player == nullptr || _data->died) return;
  const float distance = std::abs(player->PositionX() - PositionX());
  // The distance is absolute, so it does not matter on which side the player stands. Only when the
  // rule says the offence took effect does the player answer with anger.
  if (TurnipLife::EndOffendEnemy(player->Zevova(), distance)) {
    _controller->Hud().ShowReaction(Reactions::Anger, player->Data());
    player->PlayReaction(Reactions::Anger);
  }
}

void ZevovaManager::ChangeRelationshipProgressPoints(int points) {
  const PointsChange change =
      _life->ChangeRelationshipProgressPoints(points, _controller->Context(), _life->WalkingHandInHand());
  FollowUpPoints(change, [this] { CheckRelationshipProgressPoints(); });
}

void ZevovaManager::CheckRelationshipProgressPoints() {
  const LadderOutcome outcome = _life->CheckRelationshipProgressPoints(_controller->Context());
  _controller->OnRungChanged(*this, outcome.rung);
  // The new rung is reported first, so the controller already knows of it when the child is made.
  if (outcome.createSon) _controller->CreateSon(*this);
}

RungChange ZevovaManager::SetNextRelationshipProgressBar(RelationshipType next) {
  const RungChange change = _life->SetNextRelationshipProgressBar(next, _controller->Context());
  _controller->OnRungChanged(*this, change);
  return change;
}

// Handle and raw pointer have to be set together, as the handle answers for whether the pointer
// may be used. The life is told too, which HoldHand leaves out.
void ZevovaManager::WalkInHand(CharacterManager& other) {
  _walkHandInHand = engine::Handle<engine::Tracked>(&other);
  _walkPartner = &other;
  _life->WalkInHand(other.Data(), _controller->Context());
}

void ZevovaManager::HoldHand(CharacterManager& other) {
  _walkHandInHand = engine::Handle<engine::Tracked>(&other);
  _walkPartner = &other;
}

void ZevovaManager::FollowUpChangedPoints(const PointsChange& change) {
  FollowUpPoints(change, [this] { CheckRelationshipProgressPoints(); });
}

// Releases this side only; the caller has to release the partner, and must fetch it beforehand
// because the link is gone afterwards. Calling it with no partner merely clears what is already
// empty.
void ZevovaManager::WalkOutHand() {
  _life->WalkOutHand(_controller->Context());
  _walkHandInHand.reset();
  _walkPartner = nullptr;
}

void ZevovaManager::SetBorn(std::function<void()> onComplete) {
  _controller->Sound().PlaySoundFx(SoundFx::Born, nullptr);
  // Stored before the birth animation starts, so it is in place when OnBorn looks for it.
  _onBorn = std::move(onComplete);
  Play(CharacterAnim::Birth);
}

void ZevovaManager::ShowBornLook() {
  _anim = CharacterAnim::Idle;
}

void ZevovaManager::OnBorn() {
  sprigel::OnBorn(*_data, IsPlayer(), _controller->Hud());
  if (IsPlayer()) NoteInJournal(_controller->Life(), JournalKind::Born);
  if (_onBorn) {
    // Moved out and cleared before the call, so it runs once and may itself store a new callback
    // through SetBorn without that being wiped afterwards. The explicit null is needed because a
    // moved-from std::function is not guaranteed to be empty.
    auto done = std::move(_onBorn);
    _onBorn = nullptr;
    done();
  }
}

void ZevovaManager::PlayWaiting() {
  waiting = true;
  _controller->Sound().PlayWaiting(Voice(), _data->Age());
  _anim = CharacterAnim::Waiting;
}

void ZevovaManager::StopWaiting() {
  // Only the waiting look is replaced, so an animation that took over meanwhile, such as a death,
  // is kept.
  if (_anim == CharacterAnim::Waiting) _anim = CharacterAnim::Idle;
}

void ZevovaManager::DoDie(bool lightning) {
  GameController& c = *_controller;
  const DeathOutcome outcome = sprigel::DoDie(*_data, IsPlayer(), lightning, _life->WalkingHandInHand(),
                                              c.IsCurrentInteractionPartner(*this), c.Game(), c.Hud());
  // When the rule reports no death, nothing on stage may change: no sound, no released hand and no
  // word to the controller.
  if (!outcome.died) return;
  if (IsPlayer()) DisableControl();
  _speed = 0;
  if (outcome.letGo) {
    if (CharacterManager* partner = WalkHandInHandZevova()) partner->WalkOutHand();
    WalkOutHand();
  }
  if (outcome.cancelInteraction) c.CancelInteraction();
  if (outcome.saveGame) {
    // The statistic needs the game's data and is skipped without it, while the save is asked for
    // either way.
    if (const GameData* game = c.Game())
      c.Storefront().UpdateStat("totalDiesFromLightning", game->totalDiesFromLightning);
    c.SaveGame();
  }
  if (outcome.electricAchievement) c.Storefront().UnlockAchievement(Achievements::L10_ElectricTurnip);
  c.Sound().PlayDie(Voice(), _data->Age());
  _diedByLightning = lightning;
  Play(CharacterAnim::Death);
  // Told last, once hands, interaction, sound and animation are settled, so the controller meets a
  // turnip that is already dead on stage.
  c.OnCharacterDied(*this, lightning);
}

// Differs from DoDie in what is shown: no dying voice and no death animation, as the turnip sinks
// to its grave directly. Control, speed, hands and a running interaction are handled in the same
// order, and the controller is told before the sinking starts.
void ZevovaManager::DoDieByTopota() {
  GameController& c = *_controller;
  const DeathOutcome outcome =
      sprigel::DoDieByTopota(*_data, _life->WalkingHandInHand(), c.IsCurrentInteractionPartner(*this));
  if (!outcome.died) return;
  if (IsPlayer()) DisableControl();
  _speed = 0;
  if (outcome.letGo) {
    if (CharacterManager* partner = WalkHandInHandZevova()) partner->WalkOutHand();
    WalkOutHand();
  }
  if (outcome.cancelInteraction) c.CancelInteraction();
  c.OnCharacterDied(*this, false);
  SinkToGrave(true);
}

}  // namespace sprigel
