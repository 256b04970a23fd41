/*
 * Ages one pet, settles its mood and bars, and moves it along its relationship ladder. UpdateTime
 * runs the per-step work and reports when age has caught up with life expectancy. Point changes
 * only move the progress bar and return a follow-up; the rung itself changes once
 * CheckRelationshipProgressPoints is called. Apart from the leash flag, the state lives in the
 * PetData passed in.
 */
#include "simulation/pet_life.hpp"

#include "data/constants.hpp"
#include "lib/random_source.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <optional>

namespace sprigel {

// Only the address is kept, so the record must outlive this object.
PetLife::PetLife(PetData& data) : _data(&data) {}

// Mood is taken from the bars as they stood before this step's decay. The age test comes last
// because CheckBars may just have shortened the life expectancy.
bool PetLife::UpdateTime(float deltaTime, LifeContext& ctx) {
  _data->ageYears += ctx.timeMultiplierZevova * deltaTime;
  CheckMood();
  CheckBars(deltaTime, ctx);
  return _data->ageYears >= _data->lifeExpectancy && !_data->died;
}

// One bar under 50 is enough for Scared, while Happy needs all three at 70 or more: 80, 80 and 60
// give Neutral.
void PetLife::CheckMood() {
  const auto& d = *_data;
  if (d.belonging < 50 || d.physicalContact < 50 || d.intimacy < 50) {
    _data->mood = MoodPet::Scared;
  } else if (d.belonging >= 70 && d.physicalContact >= 70 && d.intimacy >= 70) {
    _data->mood = MoodPet::Happy;
  } else {
    _data->mood = MoodPet::Neutral;
  }
}

float PetLife::BarMultiplier(RelationshipTypePet relation) {
  switch (relation) {
    case RelationshipTypePet::Strangers:
      return Constants::PET_STRANGER_BAR_MULTIPLIER;
    case RelationshipTypePet::Known:
      return Constants::PET_KNOWN_BAR_MULTIPLIER;
    case RelationshipTypePet::Pet:
      return Constants::PET_PET_BAR_MULTIPLIER;
  }
  return 1;
}

void PetLife::CheckBars(float deltaTime, LifeContext& ctx) {
  if (!ctx.PlayerAlive() || !_data->canMove) return;
  auto& d = *_data;
  float c = BarMultiplier(d.relationshipType) * -deltaTime * Constants::BARS_MODIFIER;
  if (ctx.PlayerHat() == Hats::HAT_19_Nurse) c *= 0.5f;
  // In snow, Santa's hat turns the belonging loss into a gain of 100; the other bars still take c,
  // which is negative.
  const float b = ctx.PlayerHat() == Hats::HAT_35_SantasHat && ctx.snowing ? 100 : c;
  d.ChangeBelonging(b);
  d.ChangeIntimacy(c);
  if (!_onLeash) d.ChangePhysicalContact(c);

  for (float bar : {d.belonging, d.physicalContact, d.intimacy}) {
    // The break charges the first low bar only, in the order listed. With belonging at 20 and
    // deltaTime 0.02 the cost is 0.5 * (0.02 + 0.02) = 0.02.
    if (bar < 50) {
      d.lifeExpectancy -= 0.5f * ((50 - bar) / 50 / 30 + deltaTime);
      break;
    }
  }
  d.lifeExpectancy = std::max(d.lifeExpectancy, kMinLifeExpectancy);
}

PointsChange PetLife::ChangeRelationshipProgressPoints(int points, LifeContext& ctx, bool inPetWalk) {
  PointsChange change;
  auto& d = *_data;
  if (!d.canMove) {
    d.canMove = true;
    ctx.hud.OnRelationshipChanged(d, d.relationshipType, d.relationshipType);
  }
  const int before = d.relationProgressBar;
  // From 4, adding 3 stops at 5 and reports a change of 1.
  d.relationProgressBar = std::clamp(before + points, 0, 5);
  change.pointsChange = d.relationProgressBar - before;
  if (inPetWalk) {
    change.followUp = PointsFollowUp::CheckNow;
  } else if (points != 0) {
    change.followUp = PointsFollowUp::ShowBarThenCheck;
    change.barType = points > 0 ? BarRelationPointsType::Increment : BarRelationPointsType::Decrement;
  }
  return change;
}

// Known with a full bar stays Known: the step up to Pet comes only through
// SetNextRelationshipProgressBar.
RungChange PetLife::CheckRelationshipProgressPoints(LifeContext& ctx) {
  const auto& d = *_data;
  std::optional<RelationshipTypePet> next;
  if (d.relationshipType == RelationshipTypePet::Pet && d.relationProgressBar <= 0) {
    static constexpr std::array kFalls{RelationshipTypePet::Strangers, RelationshipTypePet::Known};
    next = kFalls[static_cast<std::size_t>(ctx.Rng().Range(0, static_cast<int>(kFalls.size())))];
  } else if (d.relationshipType == RelationshipTypePet::Known && d.relationProgressBar <= 0) {
    next = RelationshipTypePet::Strangers;
  } else if (d.relationshipType == RelationshipTypePet::Strangers && d.relationProgressBar >= 5) {
    next = RelationshipTypePet::Known;
  }
  return next ? SetNextRelationshipProgressBar(*next, ctx) : RungChange{};
}

RungChange PetLife::SetNextRelationshipProgressBar(RelationshipTypePet next, LifeContext& ctx) {
  RungChange change;
  auto& d = *_data;
  if (next == d.relationshipType) {
    spdlog::info(
        "[PetManager] SetNextRelationshipProgressBar -> nextRelationshipType == _data.relationshipType");
    return change;
  }
  const RelationshipTypePet old = d.relationshipType;
  d.ChangeRelationship(next, ctx.counters);
  // Both starting values lie strictly between 0 and 5, so the new rung doesn't move again at the
  // next check. A new stranger is one point from Known.
  d.relationProgressBar = next == RelationshipTypePet::Strangers ? 4 : 3;
  change.changed = true;
  ctx.hud.OnRelationshipChanged(d, old, next);
  return change;
}

RungChange PetLife::SetNextRelationshipProgressBar(RelationshipType next, LifeContext& ctx) {
  if (next != RelationshipType::Pet) return {};
  return SetNextRelationshipProgressBar(RelationshipTypePet::Pet, ctx);
}

bool PetLife::CheckNestActivation(float ownX, float playerX, LifeContext& ctx) {
  auto& d = *_data;
  if (d.canMove || ctx.PlayerHat() != Hats::HAT_52_Nest || ownX > playerX + 2) return false;
  d.canMove = true;
  ctx.hud.OnRelationshipChanged(d, d.relationshipType, d.relationshipType);
  return true;
}

}  // namespace sprigel
