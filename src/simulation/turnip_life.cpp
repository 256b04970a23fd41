/*
 * Applies the rules of a turnip's life directly to its record and reports, through small result
 * structs, what the caller still has to do. UpdateTime drives each time step: age, then mood, then
 * bars, then the death test. Point changes go through ChangeRelationshipProgressPoints, whose
 * follow-up tells the caller when to run CheckRelationshipProgressPoints, which may move the rung.
 * The hand-in-hand flag is shared state: it stops the decay of physical contact and the loss of
 * points with time, while the timers behind it run only for the player.
 */
#include "simulation/turnip_life.hpp"

#include "data/constants.hpp"
#include "lib/random_source.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace sprigel {

namespace {

// The first of belonging, physical contact and intimacy (in that order) below 50.
std::optional<float> FirstLowBar(const CharacterData& data) {
  for (float bar : {data.belonging, data.physicalContact, data.intimacy}) {
    if (bar < 50) return bar;
  }
  return std::nullopt;
}

}  // namespace

// Keeps only a pointer to the record, which must outlive this object.
TurnipLife::TurnipLife(ZevovaData& data, bool isPlayer) : _data(&data), _isPlayer(isPlayer) {}

// An unborn record is left untouched. Mood is taken before CheckBars, so it reflects the bars as
// they stood before this step's decay. Death is tested last because CheckBars may shorten the life
// expectancy, which can end the life in the same step. The clock multiplier scales ageing only;
// the bars get the plain deltaTime.
TurnipLife::TimeStep TurnipLife::UpdateTime(float deltaTime, LifeContext& ctx) {
  TimeStep step;
  if (!_data->born) return step;
  step.aged = true;
  step.stageBefore = _data->Stage();
  IncrementLife(ctx.timeMultiplierZevova * deltaTime);
  step.stageAfter = _data->Stage();
  CheckMood();
  CheckBars(deltaTime, ctx);
  step.dies = _data->ageYears >= _data->lifeExpectancy && !_data->died;
  return step;
}

// The first match wins: belonging 40 with intimacy 10 gives Angry, not Sad. Happy needs all three
// bars at 70 or more, so a lowest bar from 50 up to just under 70 gives Neutral.
void TurnipLife::CheckMood() {
  const auto& d = *_data;
  if (d.belonging < 50) {
    _data->mood = Mood::Angry;
  } else if (d.physicalContact < 50) {
    _data->mood = Mood::Scared;
  } else if (d.intimacy < 50) {
    _data->mood = Mood::Sad;
  } else if (d.belonging >= 70 && d.physicalContact >= 70 && d.intimacy >= 70) {
    _data->mood = Mood::Happy;
  } else {
    _data->mood = Mood::Neutral;
  }
}

float TurnipLife::BarMultiplier(RelationshipType relation) {
  switch (relation) {
    case RelationshipType::Parent:
    case RelationshipType::Brother:
    case RelationshipType::Son:
      return Constants::FAMILY_BAR_MULTIPLIER;
    case RelationshipType::Enemies:
      return Constants::ENEMY_BAR_MULTIPLIER;
    case RelationshipType::Strangers:
      return Constants::STRANGER_BAR_MULTIPLIER;
    case RelationshipType::Known:
      return Constants::KNOWN_BAR_MULTIPLIER;
    case RelationshipType::Friends:
      return Constants::FRIEND_BAR_MULTIPLIER;
    case RelationshipType::BestFriends:
      return Constants::BEST_FRIEND_BAR_MULTIPLIER;
    case RelationshipType::Romantic:
      return Constants::ROMANTIC_BAR_MULTIPLIER;
    case RelationshipType::Partner:
      return Constants::PARTNER_BAR_MULTIPLIER;
    default:
      return 1;
  }
}

// Nothing decays while the player is dead or this turnip cannot move yet. The player's flags and
// hat also shape the decay of NPC bars, through separate branches.
void TurnipLife::CheckBars(float deltaTime, LifeContext& ctx) {
  if (!ctx.PlayerAlive() || !_data->canMove) return;
  auto& d = *_data;
  const bool family = Constants::IsFamily(d.relationshipType);
  const float m = _isPlayer ? Constants::ZEVOVA_BAR_MULTIPLIER : BarMultiplier(d.relationshipType);
  const float k = _isPlayer ? Constants::BARS_MODIFIER_SELF : Constants::BARS_MODIFIER;
  // Negative means loss, so a factor below 1 slows the decay and one above 1 speeds it up.
  float c = -deltaTime * m * k;

  // One pair of player flags applies per kind of turnip, and the strength is tested first, so it
  // wins if both are held.
  if (_isPlayer) {
    if (ctx.PlayerHas(StrengthsAndWeaknesses::Confident)) {
      c *= 0.9f;
    } else if (ctx.PlayerHas(StrengthsAndWeaknesses::Distrustful)) {
      c *= 1.1f;
    }
  } else if (family) {
    if (ctx.PlayerHas(StrengthsAndWeaknesses::SelfSufficient)) {
      c *= 0.75f;
    } else if (ctx.PlayerHas(StrengthsAndWeaknesses::Insecure)) {
      c *= 1.25f;
    }
  } else if (d.relationshipType == RelationshipType::BestFriends) {
    if (ctx.PlayerHas(StrengthsAndWeaknesses::Productive)) {
      c *= 0.75f;
    } else if (ctx.PlayerHas(StrengthsAndWeaknesses::SelfConscious)) {
      c *= 1.25f;
    }
  }

  // From here b goes to belonging, i to intimacy and p to physical contact; the hats may set them
  // apart.
  float b = c;
  float i = c;
  float p = c;
  const Hats hat = ctx.PlayerHat();
  if (!_isPlayer) {
    if (hat == Hats::HAT_42_Bow && family) {
      b = i = p = 0;
    } else if (hat == Hats::HAT_35_SantasHat && ctx.snowing) {
      b = 100;
    } else if (hat == Hats::HAT_19_Nurse) {
      b = i = p = c * 0.5f;
    }
  } else {
    switch (hat) {
      case Hats::HAT_01_Birdies:
        b = c * 0.75f;
        break;
      case Hats::HAT_04_Vane:
        // Each bar draws its own factor. As c is negative, a negative factor turns the loss into a
        // gain: c = -2 with -0.5 gives +1.
        b = c * ctx.Rng().Range(-1.0f, 1.0f);
        i = c * ctx.Rng().Range(-1.0f, 1.0f);
        p = c * ctx.Rng().Range(-1.0f, 1.0f);
        break;
      case Hats::HAT_07_RoyalGuard:
        b = i = p = c * 0.9f;
        break;
      case Hats::HAT_09_SuperTurnip:
        b = i = p = c * 0.8f;
        break;
      case Hats::HAT_21_Waterlily:
        if (ctx.raining) b = i = p = 0.25f;
        break;
      case Hats::HAT_23_Casserole:
        p = c * 0.75f;
        break;
      case Hats::HAT_24_CardboardBox:
        i = c * 0.75f;
        break;
      case Hats::HAT_35_SantasHat:
        if (ctx.snowing) b = 100;
        break;
      case Hats::HAT_36_KnitHat:
        if (ctx.season == Season::Winter) b = i = p = 0;
        break;
      case Hats::HAT_38_BaseballCap:
        if (ctx.season == Season::Summer) b = i = p = 0;
        break;
      default:
        break;
    }
  }

  d.ChangeBelonging(b);
  d.ChangeIntimacy(i);
  // Holding hands keeps physical contact from decaying, whatever the hat made of p.
  if (!_walkingHandInHand) d.ChangePhysicalContact(p);

  // The bars have already changed at this point; these two exits only spare the life expectancy.
  if (_isPlayer && hat == Hats::HAT_54_Beret) return;
  if (d.relationshipType == RelationshipType::Enemies) return;
  // One low bar counts, the first in order rather than the lowest. Belonging at 20 takes 30 / 1500
  // = 0.02 plus deltaTime off the expectancy in each such step.
  if (const auto low = FirstLowBar(d)) d.lifeExpectancy -= (50 - *low) / 1500 + deltaTime;
  d.lifeExpectancy = std::max(d.lifeExpectancy, 12.0f);
}

// Only the points change here; the rung moves when the caller acts on the returned follow-up.
// Family has no ladder, so it returns an empty change.
PointsChange TurnipLife::ChangeRelationshipProgressPoints(int points, LifeContext& ctx, bool inRomanceWalk) {
  PointsChange change;
  auto& d = *_data;
  if (Constants::IsFamily(d.relationshipType)) return change;
  // Being given points also sets a waiting turnip in motion. The HUD gets the same relationship as
  // old and new because the rung has not moved.
  if (!d.canMove) {
    d.canMove = true;
    ctx.hud.OnRelationshipChanged(d, d.relationshipType, d.relationshipType);
  }
  if (ctx.PlayerHat() == Hats::HAT_27_Pirate &&
      (d.relationshipType == RelationshipType::Strangers || d.relationshipType == RelationshipType::Known)) {
    // Losses are multiplied too: -1 becomes -5 and empties the bar.
    points *= 5;
  }
  const int before = d.relationProgressBar;
  d.relationProgressBar = std::clamp(before + points, 0, 5);
  // Holds what the bar really moved: +3 at 4 points gives 1. The follow-up below looks at the
  // requested points instead, so a full bar given another point still leads to a ladder check.
  change.pointsChange = d.relationProgressBar - before;
  if (inRomanceWalk) {
    change.followUp = PointsFollowUp::CheckNow;
  } else if (points != 0) {
    change.followUp = PointsFollowUp::ShowBarThenCheck;
    change.barType = points > 0 ? BarRelationPointsType::Increment : BarRelationPointsType::Decrement;
  }
  return change;
}

// Only an empty or a full bar can move the rung; 1 to 4 points return an empty outcome.
LadderOutcome TurnipLife::CheckRelationshipProgressPoints(LifeContext& ctx) {
  LadderOutcome outcome;
  auto& d = *_data;
  std::optional<RelationshipType> next;
  if (d.relationProgressBar <= 0) {
    // An empty bar causes no fall while this flag is set.
    if (d.isRockPaperScissors) return outcome;
    switch (d.relationshipType) {
      case RelationshipType::Strangers:
      case RelationshipType::Known:
        next = RelationshipType::Enemies;
        break;
      case RelationshipType::Friends:
        next = RelationshipType::Known;
        break;
      case RelationshipType::BestFriends:
        next = RelationshipType::Friends;
        break;
      case RelationshipType::Romantic:
      case RelationshipType::Partner: {
        // A lost romance has no fixed next rung: one of these is drawn, so it may end as
        // BestFriends or go straight to Enemies.
        static constexpr std::array kFalls{RelationshipType::Friends, RelationshipType::BestFriends,
                                           RelationshipType::Enemies};
        next = kFalls[static_cast<std::size_t>(ctx.Rng().Range(0, static_cast<int>(kFalls.size())))];
        break;
      }
      default:
        break;
    }
  } else if (d.relationProgressBar >= 5) {
    switch (d.relationshipType) {
      case RelationshipType::Enemies:
      case RelationshipType::Strangers:
        next = RelationshipType::Known;
        break;
      case RelationshipType::Known:
        next = RelationshipType::Friends;
        break;
      case RelationshipType::Friends:
        next = RelationshipType::BestFriends;
        break;
      case RelationshipType::Romantic:
        if (d.ageYears > 12) {
          // Moves the rung here and leaves `next` empty, so the shared call below does not run a
          // second time. At age 12 or less the turnip stays Romantic with a full bar.
          outcome.rung = SetNextRelationshipProgressBar(RelationshipType::Partner, ctx);
          const Hats hat = ctx.PlayerHat();
          outcome.createSon = hat == Hats::HAT_29_Viking || hat == Hats::HAT_16_CrownOfThorns;
        }
        break;
      case RelationshipType::Partner:
        // It is enough that one of the two is 50 or younger.
        outcome.createSon = d.ageYears <= 50 || ctx.player.ageYears <= 50;
        break;
      default:
        break;
    }
  }
  if (next) outcome.rung = SetNextRelationshipProgressBar(*next, ctx);
  // Comes after the rung change and takes the bar off 5; a Partner left at 5 would ask for another
  // child at every check.
  if (outcome.createSon) SetProcreate();
  return outcome;
}

RungChange TurnipLife::SetNextRelationshipProgressBar(RelationshipType next, LifeContext& ctx) {
  RungChange change;
  auto& d = *_data;
  if (next == d.relationshipType) {
    spdlog::info(
        "[ZevovaManager] SetNextRelationshipProgressBar -> nextRelationshipType == _data.relationshipType");
    return change;
  }
  change.changed = true;
  // Read before ChangeRelationship, since the counters and the HUD below need the rung being left.
  const RelationshipType old = d.relationshipType;
  d.ChangeRelationship(next, ctx.counters, ctx.player.ageYears);
  // One check for the change itself and one more for each extra counter raised: Brother to
  // Romantic gives 2.
  ++change.objectiveChecks;
  if (old == RelationshipType::Enemies) {
    ++ctx.counters.totalEnemiesReconciled;
    ++change.objectiveChecks;
  }
  switch (next) {
    case RelationshipType::Enemies:
      // A new rung starts inside the bar, so it neither rises nor falls at once: from 3, two
      // points up or three down reach an end.
      d.relationProgressBar = 3;
      // Starts the waiting time at the player's current age, so a new enemy does not offend
      // straight away.
      _lastOffend = ctx.player.ageYears;
      change.reactAnger = true;
      break;
    case RelationshipType::Strangers:
      // One good point from here is enough to reach Known.
      d.relationProgressBar = 4;
      break;
    case RelationshipType::Known:
    case RelationshipType::Friends:
      d.relationProgressBar = 3;
      break;
    case RelationshipType::BestFriends:
    case RelationshipType::Romantic:
    case RelationshipType::Partner:
      d.relationProgressBar = 3;
      if (old == RelationshipType::Brother && next == RelationshipType::Romantic) {
        ++ctx.counters.romancesWithSiblings;
        ++change.objectiveChecks;
      }
      change.reviewRivals = true;
      break;
    default:
      break;
  }
  ctx.hud.OnRelationshipChanged(d, old, next);
  return change;
}

// Relationships other than Romantic and Partner keep no maximum and return false. So does a count
// that only equals the record, which avoids a needless objective check.
bool TurnipLife::RaiseSimultaneousMaximum(RelationshipType relation, int count, LifeCounters& counters) {
  std::int32_t* maximum = nullptr;
  if (relation == RelationshipType::Romantic) maximum = &counters.maxSimultaneousRomances;
  if (relation == RelationshipType::Partner) maximum = &counters.maxSimultaneousPartners;
  if (maximum == nullptr || count <= *maximum) return false;
  *maximum = count;
  return true;
}

float TurnipLife::TimeToRemovePoints(Hats playerHat, RelationshipType relation) {
  float allowed = Constants::TIME_TO_REMOVE_RELATIONSHIP_PROGRESS_POINTS;
  // The tiara helps with every relationship, the croissant only with a Partner.
  if (playerHat == Hats::HAT_28_Tiara ||
      (playerHat == Hats::HAT_37_Croissant && relation == RelationshipType::Partner)) {
    allowed *= 1.5f;
  }
  return allowed;
}

std::optional<PointsChange> TurnipLife::CheckRemoveRelationshipProgressPointsByTime(LifeContext& ctx) {
  auto& d = *_data;
  if (_isPlayer || Constants::IsFamily(d.relationshipType)) return std::nullopt;
  if (d.isRockPaperScissors || !d.canMove || _walkingHandInHand) return std::nullopt;
  // Stops time from wearing Known down into Enemies: a loss of one point takes 2 to 1, and there
  // it stays. The pirate hat's multiplier still applies to a loss from 2 or more.
  if (d.relationshipType == RelationshipType::Known && d.relationProgressBar < 2) return std::nullopt;
  const float allowed = TimeToRemovePoints(ctx.PlayerHat(), d.relationshipType);
  const float elapsed = ctx.timeYears - d.lastInteractionTime;
  if (elapsed > allowed) {
    // Restarts the wait, so the next point takes another full allowance instead of going on the
    // following call.
    d.lastInteractionTime = ctx.timeYears;
    return ChangeRelationshipProgressPoints(-1, ctx);
  }
  // The warning covers only the last 0.1 years before the loss.
  if (elapsed > allowed - 0.1f) ctx.hud.ShowRelationshipBar(d, BarRelationPointsType::AboutTime, 0, nullptr);
  return std::nullopt;
}

bool TurnipLife::CheckStartMoving(float ownX, float playerX, LifeContext& ctx) {
  auto& d = *_data;
  if (_isPlayer || d.canMove) return false;
  const bool allowed =
      Constants::IsFamily(d.relationshipType) || ctx.PlayerHat() == Hats::HAT_46_LaurelWreath;
  // Only the right side is bounded: with the player at 10, a turnip at 12 or anywhere to the left
  // starts, one at 12.5 waits.
  if (!allowed || ownX > playerX + 2) return false;
  d.canMove = true;
  ctx.hud.OnRelationshipChanged(d, d.relationshipType, d.relationshipType);
  return true;
}

// The relationship is read from the other turnip's record, the hat from the player's.
bool TurnipLife::CanWalkTowardsRomance(const ZevovaData& player, const ZevovaData& other) {
  const auto relation = other.relationshipType;
  const bool allowed = relation == RelationshipType::Friends || relation == RelationshipType::BestFriends ||
                       (relation == RelationshipType::Brother && player.hat == Hats::HAT_50_Crown);
  if (!allowed || player.ageYears < 12 || other.ageYears < 12) return false;
  // Both must be on the same side of 18: 12 with 17 passes, 17 with 18 does not.
  return (player.ageYears >= 18) == (other.ageYears >= 18);
}

// An NPC only notes that it holds hands; the player also starts at most one timer, from zero. A
// turnip that cannot lead to romance is still held, but without a gauge.
void TurnipLife::WalkInHand(const CharacterData& other, LifeContext& ctx) {
  _walkingHandInHand = true;
  if (!_isPlayer) return;
  if (other.characterType == CharacterType::NpcPet) {
    _timerPet = 0;
    _checkingPet = true;
    ctx.hud.ShowWalkInHandToPet(other);
    return;
  }
  const auto* turnip = dynamic_cast<const ZevovaData*>(&other);
  if (turnip != nullptr && other.characterType == CharacterType::NpcTurnip &&
      CanWalkTowardsRomance(*_data, *turnip)) {
    _timerRomance = 0;
    _checkingRomance = true;
    ctx.hud.ShowWalkInHandToRomance(other);
  }
}

void TurnipLife::WalkOutHand(LifeContext& ctx) {
  if (!_walkingHandInHand) return;
  // A reached goal has already cleared its flag in AdvanceWalkTimers, so letting go afterwards
  // does not close that gauge as a failure.
  if (_isPlayer && (_checkingRomance || _checkingPet)) {
    _checkingRomance = false;
    _checkingPet = false;
    ctx.hud.HideWalkInHandToRomanceOrPet(false);
  }
  _walkingHandInHand = false;
}

// The two halvings multiply, so the flag and the hat together leave a quarter of the time.
float TurnipLife::RomanceGoal(const ZevovaData& player) {
  float goal = Constants::TIME_ROMANCE;
  if (HasFlag(player.strengthsAndWeaknesses, StrengthsAndWeaknesses::Identity)) goal *= 0.5f;
  if (player.hat == Hats::HAT_02_CupidsArrow) goal *= 0.5f;
  return goal;
}

// Clearing the flag as the goal is reached makes each walk report it once. The romance goal is
// worked out again on every call, so a hat changed during the walk shifts it.
TurnipLife::WalkGoal TurnipLife::AdvanceWalkTimers(float deltaYears, const LifeContext& ctx) {
  if (_checkingRomance) {
    _timerRomance += deltaYears;
    if (_timerRomance >= RomanceGoal(ctx.player)) {
      _checkingRomance = false;
      _timerRomance = 0;
      return WalkGoal::Romance;
    }
  } else if (_checkingPet) {
    _timerPet += deltaYears;
    if (_timerPet >= Constants::TIME_PET) {
      _checkingPet = false;
      _timerPet = 0;
      return WalkGoal::Pet;
    }
  }
  return WalkGoal::None;
}

// The wait is measured in the player's age and must be exceeded, not just met. The offence is
// recorded before returning, so the next one has to wait again. The relationship is not tested
// here, which leaves that to the caller.
bool TurnipLife::CheckOffend(const OffendSituation& situation, float playerAgeYears) {
  if (situation.interactionOrCounterReaction || situation.busy) return false;
  if (situation.playerBusy || situation.playerVisitingGrave) return false;
  if (playerAgeYears - _lastOffend <= Constants::TIME_OFFEND) return false;
  DOOffend(playerAgeYears);
  return true;
}

// Each loss is a share of the bar's current value: 80 asks for a change of -24. A distance of
// exactly 3 still counts; beyond it nothing changes.
bool TurnipLife::EndOffendEnemy(ZevovaData& player, float distanceToPlayer) {
  if (distanceToPlayer > 3) return false;
  player.ChangeBelonging(-player.belonging * 0.3f);
  player.ChangeIntimacy(-player.intimacy * 0.3f);
  player.ChangePhysicalContact(-player.physicalContact * 0.3f);
  return true;
}

}  // namespace sprigel
