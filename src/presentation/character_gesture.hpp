#pragma once

// How a character acts out an interaction, a reaction or a counter-reaction: at each moment, where its
// hands go, how far it leans toward its partner and how a pet's tail swings. Hands are offsets from
// their shoulders in the partner's direction (x > 0 toward the partner, y up), in the build's units;
// a hand that meets something (the partner's hand, head, shoulder or back) is placed by the look.

#include "data/enums.hpp"
#include "engine/core/math.hpp"

namespace sprigel::presentation {

// Where a reaching hand goes.
enum class Reach { None, Hands, HandInHand, HighFive, Head, Shoulder, Back };

struct GesturePose {
  engine::Vec2 nearHand{0.2f, -0.25f};  // the arm on the partner's side
  engine::Vec2 farHand{-0.2f, -0.25f};
  Reach nearReach = Reach::None;
  Reach farReach = Reach::None;  // the far hand goes just above the near one's meeting point
  engine::Vec2 reachOffset;      // world offset added to the near hand's meeting point
  float lean = 0;                // degrees toward the partner
  float tailSwing = 0;           // a pet's tail, degrees
  bool armsInFront = false;      // the hands cross the body (over the face, round the partner)
};

struct GestureLengths {
  static constexpr float kReaction = 1;   // the other's reaction and the player's answer
  static constexpr float kBlend = 0.18f;  // easing in and out of a gesture, seconds
};

// The partner acts out these too (a hug, a kiss, a high five, a chat, a game); the others are the
// player's own and the partner waits for its reaction.
bool SharedGesture(Interactions interaction);
// A greeting the other answers (jumping with arms up, a high five, a woo): the one on the right
// answers it with the friendly response.
bool AnsweredGreeting(Interactions interaction);
// `seconds` since the interaction started (it lasts CharacterClipLengths::kInteraction); `variant`
// picks the second of the gestures that alternate (a hug, a chat, a salute, a turnip's thanks).
GesturePose InteractionPose(Interactions interaction, float seconds, bool pet, bool variant = false);
GesturePose ReactionPose(Reactions reaction, float seconds, bool pet, bool variant = false);
// The friendly response to a greeting: a high five is met above the heads; a child answers with
// both arms up.
GesturePose ResponsePose(Interactions greeting, float seconds, bool child);
GesturePose CounterReactionPose(CounterReaction counterReaction, float seconds);
// How much of the gesture shows, easing in at the start and out before `length`.
float GestureWeight(float seconds, float length);

}  // namespace sprigel::presentation
