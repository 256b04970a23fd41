// What a life on stage sounds like: the birth music and the childhood music after it, the music of the
// player's age, the run layer following the speed, and the voices of the characters on their own
// sources, chosen by their ages.

#include "data/pet_data.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/recording_sound.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/stage_voices.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel::testing {
namespace {

// A new life whose introduction has been seen: the birth follows InitGame after a second.
GameController& NewLifeWithSound(StageFixture& f, RecordingSound& sound) {
  // The flag is set before the controller starts, and the sound is attached between Prepare and
  // InitGame, so the recording holds everything from the start of the life onwards. No frame is
  // stepped after InitGame: the caller must let kStartDelay pass before it looks for the birth.
  f.game.tutoTutoIniVidaLibre = true;
  GameController& c = f.Prepare();
  c.SetSound(sound);
  c.InitGame(nullptr);
  return c;
}

// A resumed life of a turnip aged `ageYears`, alone on stage, listened to from the start.
GameController& ResumedLifeWithSound(StageFixture& f, RecordingSound& sound, float ageYears) {
  // These are the steps of PrepareEmptyStage with SetSound put in before InitGame. Calling that
  // helper instead would step through the start delay first, and the music chosen at the start
  // would be missing from the recording.
  f.life.zevovaData->born = true;
  f.life.zevovaData->ageYears = ageYears;
  HoldBackTheCast(f.life);
  GameController& c = f.Prepare();
  c.SetSound(sound);
  c.InitGame(nullptr);
  f.Seconds(GameController::kStartDelay + 0.1);
  return c;
}

// Puts one more character at x 4. The record goes into the life's list first and the controller is
// then given that same listed record, so the character on stage and the life share their data.
// Movement is switched off afterwards, so the character does not wander while a test waits.
CharacterManager& AddCharacter(StageFixture& f, GameController& c, bool pet, float ageYears,
                               RelationshipType relation = RelationshipType::Strangers) {
  if (pet) {
    // The list holds its records through pointers, so the finished pet is moved in and the life
    // owns it from then on; the local pointer is empty after the push.
    std::unique_ptr<PetData> record = f.life.CreatePet(0);
    record->active = true;
    record->posX = 4;
    record->ageYears = ageYears;
    f.life.zevovaList.push_back(std::move(record));
  } else {
    f.life.AddZevova(0, relation, ageYears, ageYears, true, 4, Hats::NO_HAT);
  }
  CharacterManager& other = *c.AddZevovaFromData(*f.life.zevovaList.back());
  other.Data().canMove = false;
  return other;
}

// Follows one birth along its timeline, with each wait starting where the last one ended. The
// counts are of the whole recording, so a sound played twice or too early fails the test as surely
// as a missing one.
TEST(StageSound, TheBirthMusicPlaysThenTheChildhoodMusicWithItsRunLayer) {
  StageFixture f;
  RecordingSound sound;
  GameController& c = NewLifeWithSound(f, sound);
  f.Seconds(GameController::kStartDelay + 0.1);
  const auto born = sound.Of("PlayMusic");
  ASSERT_EQ(born.size(), 1u);
  EXPECT_EQ(born[0].value, static_cast<int>(MusicClip::MusicBorn));
  EXPECT_FALSE(born[0].loop);
  EXPECT_FALSE(born[0].fade);
  // Each waiting relative on its own source.
  for (const RecordingSound::Call& call : sound.Of("PlayWaiting")) {
    EXPECT_NE(call.source, nullptr);
    EXPECT_NE(call.source, c.Player()->Voice());
  }
  EXPECT_GT(sound.Count("PlayWaiting"), 0u);

  // The sparkles come with a sound effect of their own, which must be the only effect heard so
  // far.
  f.Seconds(CharacterTimings::kBirthSparkles + 0.1);
  const auto fx = sound.Of("PlaySoundFx");
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0].value, static_cast<int>(SoundFx::Born));

  // Adding up the waits since InitGame gives kStartDelay + 0.1 + kBirthSparkles + 0.1 +
  // kBirthMusic - kBirthSparkles - 0.5, which is kStartDelay + kBirthMusic - 0.3. The birth music
  // is thus still about 0.3 seconds from its end, and the next half second carries the life past
  // it. Lengthening an earlier wait by more than that margin would break the check that nothing
  // has changed yet.
  f.Seconds(CharacterTimings::kBirthMusic - CharacterTimings::kBirthSparkles - 0.5);
  EXPECT_EQ(sound.Count("PlayMusic"), 1u);
  EXPECT_EQ(sound.Count("CheckPlayRun"), 0u);
  f.Seconds(0.5);
  const auto music = sound.Of("PlayMusic");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(music[1].value, static_cast<int>(MusicClip::Music_0_12));
  EXPECT_TRUE(music[1].loop);
  EXPECT_FALSE(music[1].fade);
  ASSERT_EQ(sound.Count("CheckPlayRun"), 1u);
  EXPECT_FLOAT_EQ(sound.Of("CheckPlayRun")[0].number, f.life.zevovaData->ageYears);
}

// The reset comes about five seconds into the birth music, while the switch to the childhood music
// is still waiting. A further full kBirthMusic is then stepped, longer than what was left, so a
// switch that survived the reset would show up as a second PlayMusic.
TEST(StageSound, ResetCancelsThePendingChildhoodMusic) {
  StageFixture f;
  RecordingSound sound;
  GameController& c = NewLifeWithSound(f, sound);
  f.Seconds(GameController::kStartDelay + 5);
  ASSERT_EQ(sound.Count("PlayMusic"), 1u);
  c.Reset();
  f.Seconds(CharacterTimings::kBirthMusic);
  EXPECT_EQ(sound.Count("PlayMusic"), 1u);
  EXPECT_EQ(sound.Count("CheckPlayRun"), 0u);
}

// A resumed life asks for its music through CheckPlayMusic with its age, and not through PlayMusic
// as a birth does. Starting at 11.95 leaves only 0.05 years of walking before the Teen stage at
// 12.
TEST(StageSound, AResumedLifePlaysTheMusicOfItsAgeAndEachStageChangesIt) {
  StageFixture f;
  RecordingSound sound;
  GameController& c = ResumedLifeWithSound(f, sound, 11.95f);
  ASSERT_EQ(sound.Count("CheckPlayMusic"), 1u);
  EXPECT_FLOAT_EQ(sound.Of("CheckPlayMusic")[0].number, 11.95f);
  f.controls.mode = ScriptedControls::Mode::Hold;
  // Stepping one frame at a time stops the loop on the very frame the stage changes, so the second
  // request carries an age barely above 12. The limit of 1800 frames, thirty seconds, keeps the
  // loop finite if the age stands still.
  for (int i = 0; i < 60 * 30 && f.life.zevovaData->Stage() == Stages::PreTeen; ++i) f.Frames(1);
  ASSERT_EQ(f.life.zevovaData->Stage(), Stages::Teen);
  const auto music = sound.Of("CheckPlayMusic");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_GT(music[1].number, 12.0f);
  EXPECT_LT(music[1].number, 12.1f);
  f.Seconds(1);
  EXPECT_EQ(sound.Count("CheckPlayMusic"), 2u) << "only a change of stage changes the music";
  EXPECT_NE(c.Player(), nullptr);
}

TEST(StageSound, TheRunLayerFollowsThePlayersSpeedEveryFrame) {
  // Silent up to walking speed, full at the top speed.
  const struct {
    float speed;
    float expected;
  } cases[] = {{0, 0}, {1.9f, 0}, {2, 0}, {3.5f, 0.5f}, {5, 1}, {6, 1}};
  // With walking speed 2 and top speed 5, a speed of 3.5 gives (3.5 - 2) / (5 - 2) = 0.5. Below 2
  // the result is held at 0, and 6 is held at 1.
  for (const auto& row : cases) EXPECT_FLOAT_EQ(RunVolume(row.speed, 2, 5), row.expected) << row.speed;
  EXPECT_FLOAT_EQ(RunVolume(3, 3, 3), 0) << "no range between walking and running";

  StageFixture f;
  RecordingSound sound;
  GameController& c = ResumedLifeWithSound(f, sound, 20);
  // The volumes recorded during the start are dropped, so the count below covers just the frames
  // stepped from here.
  sound.Clear();
  // Tap mode reports a fresh tap on every read, not a single one, which is what drives the player
  // up to top speed.
  f.controls.mode = ScriptedControls::Mode::Tap;
  // Frames is used because Seconds adds an extra frame, and the check wants exactly 60 * 4 = 240
  // volumes, one per frame.
  f.Frames(60 * 4);
  EXPECT_EQ(sound.runVolumes.size(), 240u);
  EXPECT_FLOAT_EQ(c.Player()->Speed(), c.Player()->MaxSpeed());
  EXPECT_FLOAT_EQ(sound.runVolumes.back(), 1);
  // Held down, the walk settles at walking speed, where the run layer is silent.
  f.controls.mode = ScriptedControls::Mode::Hold;
  f.Seconds(8);
  EXPECT_FLOAT_EQ(sound.runVolumes.back(), 0);
  // Paused, the layer still follows.
  f.engine.time().SetTimeScale(0);
  // Ten frames at time scale zero must still add ten volumes, so the update cannot depend on
  // scaled time moving on.
  const std::size_t before = sound.runVolumes.size();
  f.Frames(10);
  EXPECT_EQ(sound.runVolumes.size(), before + 10);
  f.engine.time().SetTimeScale(1);
}

// The rows vary the ages on both sides and include one pet and one pair of friends. Each row
// builds its own fixture and recording, so the counts start from zero and no row can disturb the
// next.
TEST(StageSound, TheGestureIsVoicedByThePlayerAndTheReactionByThePartnerEachByAge) {
  const struct {
    float playerYears;
    float otherYears;
    bool pet;
    RelationshipType relation;
  } cases[] = {{1, 30, false, RelationshipType::Strangers}, {8, 70, false, RelationshipType::Strangers},
               {15, 3, false, RelationshipType::Strangers}, {40, 15, false, RelationshipType::Strangers},
               {70, 8, false, RelationshipType::Strangers}, {30, 2, true, RelationshipType::Strangers},
               {16, 15, false, RelationshipType::Friends}};
  for (const auto& row : cases) {
    SCOPED_TRACE(::testing::Message()
                 << row.playerYears << " with " << row.otherYears << (row.pet ? " pet" : ""));
    StageFixture f;
    RecordingSound sound;
    GameController& c = ResumedLifeWithSound(f, sound, row.playerYears);
    CharacterManager& other = AddCharacter(f, c, row.pet, row.otherYears, row.relation);
    ZevovaManager& player = *c.Player();
    ASSERT_TRUE(c.PrepareInteraction(other, InteractionType::Belonging));
    // The chosen gesture is read before the scene is played out, so the recorded voice is compared
    // with the choice as it was made.
    const Interactions gesture = c.Flow().CurrentInteraction();
    f.Seconds(20);
    ASSERT_EQ(c.InteractionsPlayed(), 1);
    const auto voiced = sound.Of("PlayInteraction");
    ASSERT_FALSE(voiced.empty());
    EXPECT_EQ(voiced[0].source, player.Voice());
    EXPECT_EQ(voiced[0].value, static_cast<int>(gesture));
    EXPECT_EQ(voiced[0].age, f.life.zevovaData->Age());
    EXPECT_EQ(voiced[0].mood, f.life.zevovaData->mood);
    // A greeting is answered in the other's voice.
    const bool greeting = gesture == Interactions::B_HighFive || gesture == Interactions::B_JumpArmsUp;
    ASSERT_EQ(voiced.size(), greeting ? 2u : 1u);
    if (greeting) {
      EXPECT_EQ(voiced[1].source, other.Voice());
      EXPECT_EQ(voiced[1].age, other.Data().Age());
    }
    // Only the row of friends may produce a greeting; for the strangers and the pet the gesture
    // must be something else.
    EXPECT_EQ(greeting, row.relation == RelationshipType::Friends);
    ASSERT_FALSE(f.hud.reactionsShown.empty());
    const Reactions reaction = f.hud.reactionsShown.back().reaction;
    const auto reacted = sound.Of(row.pet ? "PlayReactionPet" : "PlayReaction");
    // Neutral and Walk have no voice, so the recording must be empty and the remaining checks,
    // which need one entry, are skipped for this row.
    if (reaction == Reactions::Neutral || reaction == Reactions::Walk) {
      EXPECT_TRUE(reacted.empty());
      continue;
    }
    ASSERT_EQ(reacted.size(), 1u);
    EXPECT_EQ(reacted[0].source, other.Voice());
    EXPECT_NE(other.Voice(), player.Voice());
    EXPECT_EQ(reacted[0].value, static_cast<int>(reaction));
    // A pet's reaction goes through PlayReactionPet, and no age is checked for it.
    if (!row.pet) {
      EXPECT_EQ(reacted[0].age, other.Data().Age());
    }
  }
}

TEST(StageSound, RockPaperScissorsHasBothCallTheirChoiceAndTheWinnerAndLoserReact) {
  StageFixture f(3);
  RecordingSound sound;
  GameController& c = ResumedLifeWithSound(f, sound, 30);
  // The cast holds because the pet argument is false. The flag and the hat are then set on the
  // record before the game is asked for.
  auto& wearer = static_cast<ZevovaManager&>(AddCharacter(f, c, false, 70));
  wearer.Zevova().isRockPaperScissors = true;
  wearer.Zevova().hat = Hats::HAT_03_BowlerHat;
  // The player's choice is fixed to Paper while the other side's is left to the game, so the last
  // check reads that choice: Paper against Paper is a draw with no reaction, and any other choice
  // gives two.
  ASSERT_TRUE(c.PrepareInteractionRockPaperScissors(wearer, Interactions::RPS_Paper));
  f.Seconds(8);
  ASSERT_EQ(c.RockPaperScissorsPlayed(), 1);
  const auto calls = sound.Of("PlayRockPaperScissors");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].source, c.Player()->Voice());
  EXPECT_EQ(calls[0].age, Age::Adult);
  EXPECT_EQ(calls[1].source, wearer.Voice());
  EXPECT_EQ(calls[1].age, Age::Senior);
  EXPECT_EQ(sound.Count("PlayInteraction"), 0u);
  // A draw leaves both Neutral and silent; otherwise one is happy and the other angry.
  EXPECT_EQ(sound.Count("PlayReaction"),
            c.Flow().OtherZevovaRPSInteraction() == Interactions::RPS_Paper ? 0u : 2u);
}

TEST(StageSound, AnAnswerADeathAndAPickUpAreHeard) {
  StageFixture f(23);
  RecordingSound sound;
  GameController& c = ResumedLifeWithSound(f, sound, 20);
  auto& stranger = static_cast<ZevovaManager&>(AddCharacter(f, c, false, 30));
  bool offered = false;
  // A counter reaction is not offered after every contact, so the gesture is repeated until one
  // is, for at most 40 rounds. Each round steps six seconds, and the next PrepareInteraction must
  // be accepted, so a round has to be over by then.
  for (int round = 0; round < 40 && !offered; ++round) {
    ASSERT_TRUE(c.PrepareInteraction(stranger, InteractionType::PhysicalContact));
    f.Seconds(6);
    offered = c.CounterReactionOffered();
  }
  ASSERT_TRUE(offered);
  c.ChooseCounterReaction(CounterReaction::Sorry);
  const auto answered = sound.Of("PlayCounterReaction");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].source, c.Player()->Voice());
  EXPECT_EQ(answered[0].value, static_cast<int>(CounterReaction::Sorry));
  f.Seconds(CharacterTimings::kNeutralReaction + 0.1);

  // The second call checks that dying again is silent.
  stranger.DoDie(false);
  stranger.DoDie(false);
  const auto died = sound.Of("PlayDie");
  ASSERT_EQ(died.size(), 1u) << "a death is heard once";
  EXPECT_EQ(died[0].source, stranger.Voice());
  EXPECT_EQ(died[0].age, Age::Adult);

  // Clearing here leaves the pick-up as the only source of sound effects in the recording.
  sound.Clear();
  CollectableItemData apple;
  apple.itemType = CollectableItemType::Apple;
  apple.active = true;
  apple.posX = c.Player()->transform().localPosition().x + 3;
  f.life.collectableItemList.push_back(apple);
  // The controller gets the element inside the life's list, not the local apple, which was only
  // copied into it.
  c.AddCollectableItem(f.life.collectableItemList.back());
  f.controls.mode = ScriptedControls::Mode::Hold;
  for (int i = 0; i < 600 && c.ItemShown() == nullptr; ++i) f.Frames(1);
  ASSERT_NE(c.ItemShown(), nullptr);
  const auto fx = sound.Of("PlaySoundFx");
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0].value, static_cast<int>(SoundFx::FloorObjectGood));
}

// The enemy is added directly and not through AddCharacter, which would put it at x 4 and switch
// its movement off.
TEST(StageSound, AnEnemysOffenceIsVoicedAndThePlayerAnswersInAnger) {
  StageFixture f;
  RecordingSound sound;
  GameController& c = ResumedLifeWithSound(f, sound, 30);
  f.life.AddZevova(0, RelationshipType::Enemies, 70, 70, true, 10.4f, Hats::NO_HAT);
  auto& enemy = static_cast<ZevovaManager&>(*c.AddZevovaFromData(*f.life.zevovaList.back()));
  // The loop ends on the first frame of the offence, so the clip length waited below is counted
  // from its beginning. The player's anger is looked for once that clip has run.
  for (int i = 0; i < 60 * 10 && enemy.Anim() != CharacterAnim::Offend; ++i) f.Frames(1);
  ASSERT_EQ(enemy.Anim(), CharacterAnim::Offend);
  const auto offence = sound.Of("PlayCounterReaction");
  ASSERT_EQ(offence.size(), 1u);
  EXPECT_EQ(offence[0].source, enemy.Voice());
  EXPECT_EQ(offence[0].value, static_cast<int>(CounterReaction::Offend));
  EXPECT_EQ(offence[0].age, Age::Senior);
  f.Seconds(CharacterClipLengths::kOffend + 0.1);
  const auto anger = sound.Of("PlayReaction");
  ASSERT_EQ(anger.size(), 1u);
  EXPECT_EQ(anger[0].source, c.Player()->Voice());
  EXPECT_EQ(anger[0].value, static_cast<int>(Reactions::Anger));
  EXPECT_EQ(anger[0].age, Age::Adult);
}

}  // namespace
}  // namespace sprigel::testing
