/*
 * Maps game enumerations to the clip arrays of the sound bank, with no state of its own. SoundsFor
 * picks the set for an age, and the interaction, reaction and counter-reaction lookups then choose
 * an array within that set; pets have theirs directly in the bank. The results point into the bank
 * or set passed in, so they are valid only as long as it lives. Callers must be ready for null,
 * which means there is nothing to play.
 */
#include "presentation/sound/voice_choice.hpp"

namespace sprigel::presentation {

const SoundsAge& SoundsFor(const SoundBank& bank, Age age) {
  switch (age) {
    case Age::Baby:
      return bank.soundsBaby;
    case Age::Child:
      return bank.soundsChild;
    case Age::Teenager:
      return bank.soundsTeenager;
    case Age::Senior:
      return bank.soundsOld;
    case Age::Adult:
      break;
  }
  return bank.soundsAdult;
}

const ClipArray* InteractionArray(const SoundsAge& set, Interactions interaction, Mood mood) {
  // There is no default label, so a compiler that checks enum switches can point out a new
  // interaction without a case.
  switch (interaction) {
    case Interactions::PC_HUG:
      return &set.sndHug;
    case Interactions::PC_HeadCaress:
    case Interactions::PC_BackCaress:
      return &set.sndCaress;
    case Interactions::PC_ShoulderPat:
      return &set.sndSlap;
    case Interactions::PC_Kiss:
      return &set.sndKiss;
    case Interactions::I_Cry:
    case Interactions::I_Chat:
      // Crying and chatting are the only interactions whose array depends on the mood; elsewhere
      // the argument is ignored.
      switch (mood) {
        case Mood::Happy:
        case Mood::InLove:
          return &set.sndTalkHappy;
        case Mood::Serious:
        case Mood::Neutral:
          return &set.sndTalk;
        case Mood::Scared:
        case Mood::Angry:
        case Mood::Sad:
          return &set.sndTalkSad;
      }
      // Reached only by a mood outside the cases above; without it such a value would fall through
      // to the relief sound.
      return nullptr;
    // Relief uses the sad talk even when the mood is Happy.
    case Interactions::I_Relief:
      return &set.sndTalkSad;
    case Interactions::I_PeekABoo:
      return &set.sndPeekaboo;
    case Interactions::I_Play:
    case Interactions::I_Joke:
      return &set.sndTalkHappy;
    case Interactions::B_HandSalute:
      return &set.sndHi;
    case Interactions::B_JumpArmsUp:
    case Interactions::B_HighFive:
    case Interactions::B_Woo:
      return &set.sndHiFriend;
    case Interactions::O_WHISTLE:
      return &set.sndWhistle;
    // Unlike I_Cry, which plays talk by mood, this one plays the real crying clips, the same array
    // as CounterReaction::Cry.
    case Interactions::O_CRY_DEAD:
      return &set.sndCry;
    case Interactions::None:
    case Interactions::PC_WalkingHandInHand:
    case Interactions::RPS_Rock:
    case Interactions::RPS_Paper:
    case Interactions::RPS_Scissors:
      break;
  }
  return nullptr;
}

const ClipArray* ReactionArray(const SoundsAge& set, Reactions reaction) {
  switch (reaction) {
    case Reactions::Sad:
      return &set.sndSadReaction;
    case Reactions::Afraid:
      return &set.sndAfraidReaction;
    case Reactions::Happy:
      return &set.sndHappyReaction;
    case Reactions::Denial:
      return &set.sndDenialReaction;
    case Reactions::Anger:
      return &set.sndAngerReaction;
    case Reactions::Gratitude:
      return &set.sndGratitudeReaction;
    // Reactions without a voice of their own end here, so a newly added one stays silent until it
    // gets a case.
    default:
      return nullptr;
  }
}

const ClipArray* CounterReactionArray(const SoundsAge& set, CounterReaction cr) {
  switch (cr) {
    case CounterReaction::Indiference:
      return &set.sndCounterReactionIndiference;
    case CounterReaction::Offend:
      return &set.sndCounterReactionOffend;
    case CounterReaction::Sorry:
      return &set.sndCounterReactionSorry;
    case CounterReaction::Cry:
      return &set.sndCry;
    // Shares its array with Reactions::Anger, so a change to those clips is heard in both.
    case CounterReaction::Anger:
      return &set.sndAngerReaction;
    default:
      return nullptr;
  }
}

const ClipArray* PetReactionArray(const SoundBank& bank, Reactions reaction) {
  // Pets answer only gratitude and denial, and their arrays do not vary with age.
  if (reaction == Reactions::Gratitude) return &bank.sndsPetsHappy;
  if (reaction == Reactions::Denial) return &bank.sndsPetsAngry;
  return nullptr;
}

}  // namespace sprigel::presentation
