/*
 * Turns the kind of act and the seconds since it began into a GesturePose: hand offsets, reach
 * targets, lean and tail swing. The pose functions keep no state, so the same arguments give the
 * same pose. Most poses are built by Hands, for hands placed by offset, or by Reaching, for a near
 * hand that meets the partner, with sine waves adding the motion. GestureWeight is separate: the
 * poses come at full strength and the weight says how much of them to show.
 */
#include "presentation/character_gesture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sprigel::presentation {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A sine from -1 to 1 that starts at 0 and makes `perSecond` full swings a second: with 5 a second
// the first peak comes at 0.05 s. Taking its absolute value doubles the number of beats.
float Wave(float seconds, float perSecond) {
  return std::sin(seconds * kTau * perSecond);
}

// Sets armsInFront from the offsets, so callers need not: a near hand at x = -0.18 or a far hand
// at x = 0.22 puts both arms in front. Reaches stay None.
GesturePose Hands(engine::Vec2 nearHand, engine::Vec2 farHand, float lean = 0) {
  GesturePose pose;
  // A hand inside its own shoulder crosses the body.
  pose.armsInFront = nearHand.x < 0 || farHand.x > 0;
  pose.nearHand = nearHand;
  pose.farHand = farHand;
  pose.lean = lean;
  return pose;
}

// Both hands over the face, sobbing.
GesturePose CoverFace(float seconds) {
  // Added to one hand and taken from the other, so they bob in opposite directions, 0.03 at most.
  const float sob = 0.03f * Wave(seconds, 5);
  return Hands({-0.3f, 0.32f + sob}, {0.3f, 0.32f - sob});
}

// Three shakes of the fist, then the hand shows rock, paper or scissors.
GesturePose RockPaperScissors(Interactions choice, float seconds) {
  constexpr float kShaking = 0.9f;
  if (seconds < kShaking) {
    // The absolute sine touches zero at 0, 0.3, 0.6 and 0.9 s, which makes three equal shakes. The
    // fist peaks at y = 0.26 and is back at 0.1 when the choice is shown.
    const float shake = 0.16f * std::abs(std::sin(3 * std::numbers::pi_v<float> * seconds / kShaking));
    return Hands({0.38f, 0.1f + shake}, {-0.15f, -0.2f});
  }
  switch (choice) {
    case Interactions::RPS_Paper:
      return Hands({0.65f, 0.15f}, {-0.15f, -0.2f});
    case Interactions::RPS_Scissors:
      return Hands({0.55f, 0.35f}, {0.8f, 0.1f});
    // Rock lands here: the fist stays at its resting height and only moves a little forward.
    default:
      return Hands({0.45f, 0.1f}, {-0.15f, -0.2f});
  }
}

// Leaves the far hand at its default place and armsInFront false; a gesture that needs either
// otherwise must set it on the returned pose.
GesturePose Reaching(Reach nearReach, float lean, engine::Vec2 offset = {}) {
  GesturePose pose;
  pose.nearReach = nearReach;
  pose.lean = lean;
  pose.reachOffset = offset;
  return pose;
}

}  // namespace

// Caresses and the shoulder pat touch the partner but still give false, so touching alone does not
// make a gesture shared.
bool SharedGesture(Interactions interaction) {
  switch (interaction) {
    case Interactions::PC_HUG:
    case Interactions::PC_WalkingHandInHand:
    case Interactions::PC_Kiss:
    case Interactions::I_Play:
    case Interactions::I_Chat:
    case Interactions::B_HighFive:
    case Interactions::RPS_Rock:
    case Interactions::RPS_Paper:
    case Interactions::RPS_Scissors:
      return true;
    default:
      return false;
  }
}

bool AnsweredGreeting(Interactions interaction) {
  return interaction == Interactions::B_JumpArmsUp || interaction == Interactions::B_HighFive ||
         interaction == Interactions::B_Woo;
}

// Pets leave before the switch, so neither `variant` nor a reach applies to them. For turnips only
// the hug, the chat and the salute read `variant`; None gives the default pose.
GesturePose InteractionPose(Interactions interaction, float seconds, bool pet, bool variant) {
  const float s = seconds;
  if (pet) {
    // A pet hops (the clip) and wags; it leans into a cuddle.
    GesturePose pose;
    pose.tailSwing = 28 * Wave(s, 3);
    if (interaction == Interactions::PC_HUG || interaction == Interactions::PC_HeadCaress ||
        interaction == Interactions::PC_BackCaress || interaction == Interactions::PC_Kiss)
      pose.lean = 8;
    return pose;
  }
  switch (interaction) {
    // armsInFront is set by hand because Reaching does not work it out. The second hug leans
    // between 8 and 16 degrees, and its far hand goes by offset instead of reaching.
    case Interactions::PC_HUG: {
      // The second hug holds the partner round the back, rocking.
      GesturePose pose = variant ? Reaching(Reach::Back, 12 + 4 * Wave(s, 1)) : Reaching(Reach::Hands, 10);
      pose.farReach = variant ? Reach::None : Reach::Hands;
      if (variant) pose.farHand = {0.35f, 0.05f};
      pose.armsInFront = true;
      return pose;
    }
    case Interactions::PC_WalkingHandInHand: {
      // The free hand swings as if already walking along.
      GesturePose pose = Reaching(Reach::HandInHand, 3);
      pose.farHand = {-0.3f + 0.08f * Wave(s, 1.5f), -0.12f};
      return pose;
    }
    case Interactions::PC_HeadCaress:
      return Reaching(Reach::Head, 8, {0.08f * Wave(s, 1.5f), 0});
    case Interactions::PC_ShoulderPat:
      // The absolute wave gives three pats a second and lifts the hand above the meeting point,
      // never below it.
      return Reaching(Reach::Shoulder, 6, {0, 0.07f * std::abs(Wave(s, 1.5f))});
    case Interactions::PC_BackCaress:
      return Reaching(Reach::Back, 10, {0, 0.1f * Wave(s, 1)});
    case Interactions::PC_Kiss:
      return Hands({-0.18f, -0.28f}, {-0.3f, -0.2f}, 14);
    case Interactions::I_Cry:
    case Interactions::O_CRY_DEAD:
      return CoverFace(s);
    case Interactions::I_PeekABoo:
      // The hands cover the face for 0.8 s, then jump apart in one step. The near hand's x goes
      // from -0.3 to 0.45, so armsInFront turns off at the same moment.
      if (s < 0.8f) return Hands({-0.3f, 0.38f}, {0.3f, 0.38f});
      return Hands({0.45f, 0.45f}, {-0.45f, 0.45f}, 6);
    case Interactions::I_Play: {
      // Opposite signs make the hands take turns: when one is up at 0.5 the other is down at -0.2.
      const float w = Wave(s, 2);
      return Hands({0.25f, 0.15f + 0.35f * w}, {-0.25f, 0.15f - 0.35f * w});
    }
    case Interactions::I_Chat:
      if (variant) return Hands({0.2f, -0.2f}, {-0.34f - 0.05f * Wave(s, 1), 0.1f + 0.12f * Wave(s, 2)}, -2);
      return Hands({0.32f + 0.05f * Wave(s, 1), 0.05f + 0.1f * Wave(s, 2)}, {-0.2f, -0.25f}, 4);
    case Interactions::I_Joke:
      return Hands({0.22f, -0.3f + 0.1f * std::abs(Wave(s, 2))}, {0.22f, 0.02f});
    case Interactions::I_Relief:
      return Hands({-0.22f + 0.08f * Wave(s, 1), 0.5f}, {-0.08f, -0.35f});
    case Interactions::B_HandSalute:
      if (variant) return Hands({0.3f, 0.45f + 0.08f * Wave(s, 2)}, {-0.3f, 0.45f - 0.08f * Wave(s, 2)});
      return Hands({0.15f + 0.12f * Wave(s, 2), 0.6f}, {-0.2f, -0.25f});
    case Interactions::B_JumpArmsUp:
      return Hands({0.32f, 1.05f}, {-0.32f, 1.05f});
    case Interactions::B_HighFive: {
      GesturePose pose = Reaching(Reach::HighFive, 5);
      pose.farHand = {-0.15f, 0.05f};
      return pose;
    }
    case Interactions::B_Woo: {
      // The same sign for both hands makes them pump together, between 0.5 and 1.0.
      const float pump = 0.25f * Wave(s, 2);
      return Hands({0.3f, 0.75f + pump}, {-0.3f, 0.75f + pump});
    }
    case Interactions::O_WHISTLE:
      return Hands({-0.22f, 0.2f}, {0.05f, -0.12f});
    case Interactions::RPS_Rock:
    case Interactions::RPS_Paper:
    case Interactions::RPS_Scissors:
      return RockPaperScissors(interaction, s);
    case Interactions::None:
      break;
  }
  return {};
}

// A pet shows its reaction by its tail alone: it swings for each reaction but Denial, which leaves
// it still. For turnips only Gratitude reads `variant`, and a reaction without a case gives the
// default pose.
GesturePose ReactionPose(Reactions reaction, float seconds, bool pet, bool variant) {
  const float s = seconds;
  if (pet) {
    GesturePose pose;
    if (reaction != Reactions::Denial) pose.tailSwing = 30 * Wave(s, 3.5f);
    return pose;
  }
  switch (reaction) {
    case Reactions::Gratitude:
      // The second thanks is a hand on the heart and a wave.
      if (variant) return Hands({0.15f + 0.1f * Wave(s, 2), 0.5f}, {0.2f, 0.05f});
      return Hands({-0.26f, 0.02f}, {0.26f, 0.02f});
    case Reactions::Denial:
      return Hands({-0.55f, 0.12f}, {0.55f, 0.08f});
    case Reactions::Happy:
      return Hands({0.3f, 0.65f + 0.08f * Wave(s, 2)}, {-0.3f, 0.65f - 0.08f * Wave(s, 2)});
    case Reactions::Sad:
      return Hands({-0.04f, -0.34f}, {0.04f, -0.34f});
    case Reactions::Afraid: {
      GesturePose pose = CoverFace(s);
      pose.lean = -6;
      return pose;
    }
    case Reactions::Anger: {
      const float shake = 0.06f * Wave(s, 4);
      return Hands({0.26f, 0.22f + shake}, {-0.26f, 0.22f - shake});
    }
    default:
      break;
  }
  return {};
}

// The high five repeats the pose of InteractionPose, so both partners reach the same way, and
// `child` makes no difference to it. Change the two together.
GesturePose ResponsePose(Interactions greeting, float seconds, bool child) {
  if (greeting == Interactions::B_HighFive) {
    GesturePose pose = Reaching(Reach::HighFive, 5);
    pose.farHand = {-0.15f, 0.05f};
    return pose;
  }
  const float w = Wave(seconds, 2);
  if (child) return Hands({0.28f, 0.9f + 0.1f * w}, {-0.28f, 0.9f - 0.1f * w});
  return Hands({0.2f + 0.1f * w, 0.65f}, {-0.2f, -0.25f}, 3);
}

GesturePose CounterReactionPose(CounterReaction counterReaction, float seconds) {
  switch (counterReaction) {
    case CounterReaction::Indiference:
      return Hands({0.3f, 0.12f}, {-0.3f, 0.12f}, -3);
    case CounterReaction::Offend:
      return Hands({-0.55f, 0.12f}, {0.55f, 0.08f}, -5);
    case CounterReaction::Sorry:
      return Hands({-0.22f, -0.15f}, {0.22f, -0.15f}, 6);
    case CounterReaction::Cry:
      return CoverFace(seconds);
    case CounterReaction::Anger:
      // Shares the reaction's shaking fists, so a change there shows here too.
      return ReactionPose(Reactions::Anger, seconds, false);
    case CounterReaction::NULL_:
      break;
  }
  return {};
}

// The smaller of the two ramps decides, and the last line smooths it: a quarter of the way in
// gives about 0.16, halfway gives 0.5. Outside 0 to `length` the weight is 0. A gesture shorter
// than two blends (0.36 s) never shows in full: one of 0.18 s peaks at 0.5.
float GestureWeight(float seconds, float length) {
  const float in = std::clamp(seconds / GestureLengths::kBlend, 0.0f, 1.0f);
  const float out = std::clamp((length - seconds) / GestureLengths::kBlend, 0.0f, 1.0f);
  const float w = std::min(in, out);
  return w * w * (3 - 2 * w);
}

}  // namespace sprigel::presentation
