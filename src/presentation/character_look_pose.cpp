/*
 * Turns what a character is doing into limb, tail and leash positions. FollowActs spots a new act
 * by the manager's counter, starts the matching clip and keeps the act's clock; CurrentGesture
 * reads that clock as a pose and a weight, which PlaceLimbs blends over limbs freshly laid at
 * rest. Where two characters touch, each look moves its own hands only and works out the meeting
 * point from both rest positions, so neither depends on the other being posed first. FollowActs
 * has to run before PlaceLimbs in a frame, or a new act would be posed with the old act's clock.
 */
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_gesture.hpp"
#include "presentation/character_look.hpp"
#include "presentation/character_rig.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/pet_manager.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::presentation {

namespace {
// Indices into `_limbs`, where 0 and 1 are the legs; the order is the one rig::RestLimbs fills.
constexpr int kLeftArm = 2, kRightArm = 3;
// A lightning death darkens the look from this long after the bolt, over kFadeLength.
constexpr float kFadeDelay = 0.2f, kFadeLength = 0.5f;

bool IsRockPaperScissors(Interactions i) {
  return i == Interactions::RPS_Rock || i == Interactions::RPS_Paper || i == Interactions::RPS_Scissors;
}

// `t` is not clamped, so a value outside 0 to 1 would overshoot the ends.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  return a + (b - a) * t;
}

// Null for a null character and also for one that carries no look, so callers test the result and
// not just the character.
const CharacterLook* LookOf(const CharacterManager* character) {
  return character != nullptr ? character->gameObject().GetComponent<CharacterLook>() : nullptr;
}
}  // namespace

// An unchanged counter only moves the clock on. A changed one restarts it, clears the flags of the
// previous act and picks a clip in the order counter-reaction, reaction, interaction.
// CurrentGesture tests in the same order, and the two must stay alike or the clip and the arms
// would show different acts.
void CharacterLook::FollowActs() {
  const int acts = _character->ActsPlayed();
  if (acts == _acts) {
    _actTime = static_cast<float>(time().time() - _actStart);
    return;
  }
  const bool first = _acts < 0;
  _acts = acts;
  // Timed from the frame the act began, so two partners agree whichever look runs first.
  _actStart = time().time();
  _actTime = 0;
  _answering = false;
  _variant = false;
  // `_acts` starts at -1, so the first call only takes note of the count: an act already counted
  // by then gets its clock but no animator trigger.
  if (first) return;
  const bool pet = _character->IsPet();
  if (const CounterReaction cr = _character->CurrentCounterReaction(); cr != CounterReaction::NULL_) {
    _animator->SetInteger("counterReaction", ToInt(cr));
    _animator->SetTrigger("triggerCounterReaction");
  } else if (const Reactions r = _character->CurrentReaction(); r != Reactions::NULL_) {
    PlayReaction(r);
  } else if (const Interactions i = _character->CurrentInteraction(); i != Interactions::None) {
    const CharacterManager* partner = _character->InteractionPartner();
    if (IsRockPaperScissors(i)) {
      // The player takes the left-hand clip and anyone else the right-hand one.
      _animator->SetTrigger(_character->IsPlayer() ? "triggerRockLeft" : "triggerRockRight");
    } else if (!pet && AnsweredGreeting(i) && partner != nullptr && !partner->IsPet()) {
      // Of the two, the one on the right answers the greeting.
      if (_character->PositionX() > partner->PositionX()) {
        // The clip depends on the partner's age, not on the answerer's. With both at the same x
        // neither is further right, so both greet and nobody answers.
        PlayHiFriendResponse(partner->Data().Age() == Age::Baby || partner->Data().Age() == Age::Child);
      } else {
        PlayInteraction(i);
      }
    } else if (pet || _character->IsPlayer() || SharedGesture(i)) {
      // A turnip other than the player gets no clip of its own here unless the gesture is a shared
      // one; CurrentGesture leaves its arms at rest by a similar test.
      PlayInteraction(i);
    }
  }
}

// `_lastAnimParam` outlives the act and so alternates: it starts true, the first toggle gives
// false, the next true. `_variant` copies it for the poses and is cleared at every new act, so
// this has to come after that reset.
void CharacterLook::ToggleVariant() {
  _lastAnimParam = !_lastAnimParam;
  _animator->SetBool("last_anim_1", _lastAnimParam);
  _variant = _lastAnimParam;
}

void CharacterLook::PlayInteraction(Interactions interaction) {
  // These three have two variants; the switch is set before the trigger so that the clip is chosen
  // with the new value.
  if (interaction == Interactions::PC_HUG || interaction == Interactions::I_Chat ||
      interaction == Interactions::B_HandSalute)
    ToggleVariant();
  _animator->SetInteger("interaction", ToInt(interaction));
  _animator->SetTrigger("triggerInteraction");
}

void CharacterLook::PlayReaction(Reactions reaction) {
  const bool pet = _character->IsPet();
  // A pet either says no or is grateful.
  if (pet) reaction = reaction == Reactions::Denial ? Reactions::Denial : Reactions::Gratitude;
  // Relies on the enum's order: values outside Sad to Gratitude start nothing.
  if (ToInt(reaction) < ToInt(Reactions::Sad) || ToInt(reaction) > ToInt(Reactions::Gratitude)) return;
  // The act with two variants is the refusal for a pet and the thanks for a turnip.
  if (reaction == (pet ? Reactions::Denial : Reactions::Gratitude)) ToggleVariant();
  _animator->SetInteger("reaction", ToInt(reaction));
  _animator->SetTrigger("triggerReaction");
}

void CharacterLook::PlayHiFriendResponse(bool children) {
  _answering = true;
  _answerChild = children;
  _animator->SetTrigger(children ? "triggerHiFriendResponseChild" : "triggerHiFriendResponse");
}

// `pose` and `weight` may have been written even when the result is false, so callers must use
// them only on true. The weight comes from the act's clock and the length of its kind: kReaction
// for both sorts of reaction, kInteraction otherwise.
bool CharacterLook::CurrentGesture(GesturePose& pose, float& weight) const {
  const bool pet = _character->IsPet();
  float length = GestureLengths::kReaction;
  if (const CounterReaction cr = _character->CurrentCounterReaction(); cr != CounterReaction::NULL_) {
    if (pet) return false;
    pose = CounterReactionPose(cr, _actTime);
  } else if (const Reactions r = _character->CurrentReaction(); r != Reactions::NULL_) {
    pose = ReactionPose(r, _actTime, pet, _variant);
  } else if (const Interactions i = _character->CurrentInteraction(); i != Interactions::None) {
    if (_answering) {
      pose = ResponsePose(i, _actTime, _answerChild);
    } else {
      // A turnip that is merely acted upon stays at rest, unless both sides share the gesture or
      // it is a greeting.
      if (!pet && !_character->IsPlayer() && !SharedGesture(i) && !AnsweredGreeting(i)) return false;
      pose = InteractionPose(i, _actTime, pet, _variant);
    }
    length = CharacterClipLengths::kInteraction;
  } else {
    return false;
  }
  weight = GestureWeight(_actTime, length);
  return weight > 0;
}

// The link is stored on the player only, so another turnip finds its partner by asking whether the
// player holds it. The result may be a pet when this is the player, which PlaceLimbs tells apart.
CharacterManager* CharacterLook::HandPartner() const {
  if (_character->IsPet()) return nullptr;
  if (_character->IsPlayer()) return static_cast<const ZevovaManager&>(*_character).WalkHandInHandZevova();
  ZevovaManager* player = _character->Controller().Player();
  return player != nullptr && player->WalkHandInHandZevova() == _character ? player : nullptr;
}

// With no partner, or at exactly the same x, the answer is +1, so it can serve as a sign without a
// zero case.
float CharacterLook::TowardOf(const CharacterManager* partner) const {
  if (partner == nullptr) return 1;
  return partner->PositionX() >= _character->PositionX() ? 1.0f : -1.0f;
}

engine::Vec3 CharacterLook::RestShoulder(float side) const {
  const float size = Size();
  return transform().position() + engine::Vec3{side * _shoulder.x, _shoulder.y, 0} * size;
}

engine::Vec3 CharacterLook::RestHand(float side) const {
  const float size = Size();
  return transform().position() +
         engine::Vec3{side * (_shoulder.x + _hand.x), _shoulder.y + _hand.y, 0} * size;
}

// A turnip's height comes from its hip and bulb scale, so Size(), which is 1 for it, is left out;
// a pet's is scaled as a whole.
engine::Vec3 CharacterLook::HeadTop() const {
  if (_character->IsPet())
    return transform().position() + engine::Vec3{rig::kPetFaceAt.x, rig::kPetEarsAt.y - 0.1f, 0} * Size();
  return transform().position() + engine::Vec3{0, _hip + rig::kHairOnBulb * 0.95f * _build.y, 0};
}

// Used both for the player's hand and for the leash's first point, so that the line starts in the
// hand; change the offset here and both follow.
engine::Vec3 CharacterLook::LeashHand(float toward) const {
  return RestShoulder(toward) + engine::Vec3{toward * 0.3f * _build.x, -0.18f * _build.y, 0};
}

engine::Vec3 CharacterLook::HandWorld(int side) const {
  const ZevovaLine& arm = _limbs[side < 0 ? kLeftArm : kRightArm];
  return arm.Line().transform().TransformPoint(arm.transformTo);
}

// Limb ends are kept in the line's own space, so the world point is converted first. Its depth is
// dropped to keep the arm flat.
void CharacterLook::SetHand(int side, engine::Vec3 world) {
  ZevovaLine& arm = _limbs[side < 0 ? kLeftArm : kRightArm];
  engine::Vec3 local = arm.Line().transform().InverseTransformPoint(world);
  local.z = 0;
  arm.transformTo = local;
}

void CharacterLook::PlaceLimbs() {
  const bool pet = _character->IsPet();
  // The stride advances with speed: at speed 2 the phase gains 5 radians a second, a full swing in
  // about 1.26 seconds. Standing still freezes it where it is.
  _phase += time().deltaTime() * _character->Speed() * 2.5f;
  const float swing = std::sin(_phase) * 0.12f;
  rig::LimbEnds rest[4];
  rig::RestLimbs(_hip, _shoulder, _hand, swing, rest);
  // All four limbs go back to rest first; the poses below blend from these ends, and without the
  // reset each frame's blend would pile onto the last.
  for (int i = 0; i < 4; ++i) {
    _limbs[i].transformFrom = rest[i].from;
    _limbs[i].transformTo = rest[i].to;
  }

  GesturePose pose;
  float weight = 0;
  const bool acting = CurrentGesture(pose, weight);
  CharacterManager* partner = acting ? _character->InteractionPartner() : nullptr;
  const float toward = TowardOf(partner);
  // Positive angles turn counter-clockwise, so the minus sign makes a positive lean tip toward the
  // partner on either side. At rest the angle returns to 0.
  _grown->SetLocalRotationZ(acting ? -toward * pose.lean * weight : 0);
  // Acting, the arms come out in front of the body (over the face, round the partner).
  if (const bool front = acting && !pet && pose.armsInFront; front != _armsInFront) {
    _armsInFront = front;
    _limbs[kLeftArm].Line().SetSortingOrder(_order + (front ? kHat : kLimbs));
    _limbs[kRightArm].Line().SetSortingOrder(_order + (front ? kHat : kLimbs));
  }
  if (pet) {
    if (_tail != nullptr) _tail->transform().SetLocalRotationZ(acting ? pose.tailSwing * weight : 0);
  } else if (acting) {
    // A gesture takes precedence over walking hand in hand, so the held hand is let go while one
    // is acted out.
    PoseArms(pose, weight, toward, LookOf(partner));
  } else if (CharacterManager* held = HandPartner()) {
    // Hand in hand the near hands meet halfway; a pet's leash is held out to its side.
    if (const CharacterLook* other = LookOf(held)) {
      const float side = TowardOf(held);
      if (held->IsPet()) {
        SetHand(static_cast<int>(side), LeashHand(side));
      } else {
        SetHand(static_cast<int>(side),
                (RestHand(side) + other->RestHand(-side)) * 0.5f + engine::Vec3{0, 0.06f, 0});
      }
    }
  }
  // Comes last because bending needs the final hand positions.
  BendAndDraw(_limbs, rig::LegLength(_hip), rig::ArmLength(_hand));
}

// Two blends follow each other: from rest to the gesture's hand, then, if the gesture reaches for
// a partner, on to the meeting point. At weight 0.5 the hand is a quarter rest, a quarter gesture
// and half meeting point.
void CharacterLook::PoseArms(const GesturePose& pose, float weight, float toward,
                             const CharacterLook* partner) {
  const int nearSide = toward > 0 ? 1 : -1;
  const auto handAt = [&](int side, engine::Vec2 offset) {
    ZevovaLine& arm = _limbs[side < 0 ? kLeftArm : kRightArm];
    // A positive x offset points at the partner for either hand, because it is multiplied by
    // `toward` while the shoulder is mirrored by `side`.
    const engine::Vec3 posed{side * _shoulder.x + offset.x * toward * _build.x,
                             _shoulder.y + offset.y * _build.y, 0};
    arm.transformTo = Lerp(arm.transformTo, posed, weight);
  };
  handAt(nearSide, pose.nearHand);
  handAt(-nearSide, pose.farHand);
  if (pose.nearReach == Reach::None || partner == nullptr) return;
  const engine::Vec3 here = transform().position();
  const engine::Vec3 there = partner->transform().position();
  const float midX = (here.x + there.x) * 0.5f;
  engine::Vec3 meet;
  switch (pose.nearReach) {
    case Reach::Hands:
      // Measured from the lower shoulder: shoulders at 0.9 and 0.6 meet at 0.56, within the
      // smaller one's height.
      meet = {midX, std::min(RestShoulder(toward).y, partner->RestShoulder(-toward).y) - 0.04f, 0};
      break;
    case Reach::HandInHand:
      // The same point as in PlaceLimbs for a hand-in-hand walk, so the hands do not jump between
      // the two.
      meet = (RestHand(toward) + partner->RestHand(-toward)) * 0.5f + engine::Vec3{0, 0.06f, 0};
      break;
    case Reach::HighFive:
      // Measured from the taller head: tops at 1.2 and 0.8 give 1.15.
      meet = {midX, std::max(HeadTop().y, partner->HeadTop().y) - 0.05f, 0};
      break;
    case Reach::Head:
      meet = partner->HeadTop() + engine::Vec3{-toward * 0.05f, 0, 0};
      break;
    case Reach::Shoulder:
      meet = partner->RestShoulder(-toward) + engine::Vec3{0, 0.06f, 0};
      break;
    case Reach::Back:
      // `toward` without the minus picks the partner's far shoulder, so the arm goes round the
      // back.
      meet = partner->RestShoulder(toward) + engine::Vec3{0, -0.12f, 0};
      break;
    case Reach::None:
      return;
  }
  meet += engine::Vec3{pose.reachOffset.x, pose.reachOffset.y, 0};
  const auto reach = [&](int side, engine::Vec3 world) {
    ZevovaLine& arm = _limbs[side < 0 ? kLeftArm : kRightArm];
    // SetHand overwrites the end, so the gesture's position is kept first to blend from.
    const engine::Vec3 rest = arm.transformTo;
    SetHand(side, world);
    arm.transformTo = Lerp(rest, arm.transformTo, weight);
  };
  reach(nearSide, meet);
  // Whichever reach the far hand names, it goes to the near hand's meeting point, 0.12 higher.
  if (pose.farReach != Reach::None) reach(-nearSide, meet + engine::Vec3{0, 0.12f, 0});
  _posedNear = HandWorld(nearSide);
  if (pose.nearReach == Reach::HighFive) HighFiveHands(*partner, meet);
}

// Recomputes the partner's near hand instead of reading its limb, which may still hold last
// frame's pose or one already closed by the high five.
engine::Vec3 CharacterLook::ReachedHand(float side, engine::Vec3 meet) const {
  // As PlaceLimbs and PoseArms put it this frame: from rest, toward the gesture's hand, to the meeting.
  const float swing = std::sin(_phase) * 0.12f;
  // Timed from `_actStart`, since `_actTime` moves only when that look's own FollowActs runs.
  const float weight =
      GestureWeight(static_cast<float>(time().time() - _actStart), CharacterClipLengths::kInteraction);
  const engine::Vec2 offset = GesturePose{}.nearHand;
  const engine::Vec3 rest{side * (_shoulder.x + _hand.x + swing), _shoulder.y + _hand.y, 0};
  const engine::Vec3 posed{side * _shoulder.x + offset.x * side * _build.x, _shoulder.y + offset.y * _build.y,
                           0};
  const ZevovaLine& arm = _limbs[side < 0 ? kLeftArm : kRightArm];
  return Lerp(arm.Line().transform().TransformPoint(Lerp(rest, posed, weight)), meet, weight);
}

// For a clip of 0.8 seconds, n = 0 gives 0.31, n = 0.35 gives 0.75, and from n = 0.55 the hands
// are fully closed. A length of zero or less counts as closed, which avoids the division.
float CharacterLook::HighFiveClosing(float n, float length) {
  return length > 0 ? std::clamp((n + 0.25f) / length, 0.0f, 1.0f) : 1.0f;
}

void CharacterLook::HighFiveHands(const CharacterLook& partner, engine::Vec3 meet) {
  // The player's clip times the slap: both near hands close on their midpoint by k = (n + 0.25) / L.
  const CharacterLook* player = _character->IsPlayer() ? this : &partner;
  // Without the player in the pair there is no clip to time by, and during a transition the state
  // may not be the slap yet; the hand then stays as posed.
  if (!player->_character->IsPlayer() || player->_animator->IsInTransition()) return;
  if (player->_character->CurrentInteraction() != Interactions::B_HighFive) return;
  const engine::AnimatorStateInfo state = player->_animator->GetCurrentAnimatorStateInfo();
  if (state.length <= 0) return;
  const float k = HighFiveClosing(state.normalizedTime, state.length);
  const float toward = TowardOf(partner._character);
  const engine::Vec3 mid = (_posedNear + partner.ReachedHand(-toward, meet)) * 0.5f;
  // Moves this look's hand only; the partner's look closes the other half of the gap.
  SetHand(toward > 0 ? 1 : -1, Lerp(_posedNear, mid, k));
}

void CharacterLook::PlaceLeash() {
  // Comes before the cast, as only a pet's look has a leash.
  if (_leash == nullptr) return;
  const auto& pet = static_cast<const PetManager&>(*_character);
  ZevovaManager* player = _character->Controller().Player();
  const CharacterLook* holder = pet.Life().OnLeash() ? LookOf(player) : nullptr;
  if (holder == nullptr) {
    if (_leash->gameObject().activeSelf()) _leash->gameObject().SetActive(false);
    return;
  }
  if (!_leash->gameObject().activeSelf()) _leash->gameObject().SetActive(true);
  // The direction from the player to the pet, hence -1 when the player stands on the right.
  const float toward = player->PositionX() >= _character->PositionX() ? -1.0f : 1.0f;
  engine::Vec3 from = _leash->transform().InverseTransformPoint(holder->LeashHand(toward));
  from.z = 0;
  const engine::Vec3 to{rig::kPetCollar.x, rig::kPetCollar.y, 0};
  // A slack leash sags in the middle, less as it stretches.
  const float sag = std::max(0.0f, 0.25f - 0.05f * std::abs(to.x - from.x));
  for (int i = 0; i < rig::kLeashPoints; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rig::kLeashPoints - 1);
    _leash->SetPosition(i, Lerp(from, to, t) - engine::Vec3{0, sag * 4 * t * (1 - t), 0});
  }
}

// To be called only while `_fadeTime` is 0 or more: once it is back at -1, another call would work
// out a darkness of 0 and undo the black. At 0.45 seconds the darkness is 0.5, at 0.7 it is full.
void CharacterLook::Darken() {
  _fadeTime += time().deltaTime();
  _darkness = std::clamp((_fadeTime - kFadeDelay) / kFadeLength, 0.0f, 1.0f);
  // Asks for a repaint only when the shade differs from the one Paint last used.
  if (_darkness != _shownDarkness) _painted = false;
  if (_darkness >= 1) _fadeTime = -1;  // done: the parts stay black
}

}  // namespace sprigel::presentation
