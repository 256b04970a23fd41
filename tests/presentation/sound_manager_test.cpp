/*
 * Exercises the sound manager against a real audio system that opens no device, with time moved on
 * by hand in fixed frames. Music goes through two sources that take turns, so one can fade out
 * while the other fades in; a separate source carries the run layer and another the interface
 * effects. Voices and effects play on the speaker's source if one is given. The tests ask for a
 * sound, step the loop and then read the sources' clip, volume and time. The free functions that
 * pick a voice array are checked without a manager.
 */
#include "presentation/sound/sound_manager.hpp"

#include "sound_test_bank.hpp"

#include "data/game_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "presentation/sound/voice_choice.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace sprigel::presentation {
namespace {

// The record is declared before the engine, so it is destroyed after the engine and the manager
// that reads it; the loop comes after the engine it refers to. In SetUp the audio system is
// installed before the manager and the speaker's source are created.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioSystem::Options options;
    options.openDevice = false;
    engine::AudioSystem::Install(engine_, options);
    sound_ = &engine_.CreateGameObject("SoundManager").AddComponent<SoundManager>(game_, TestSoundBank());
    speaker_ = &engine_.CreateGameObject("turnip").AddComponent<engine::AudioSource>();
    Frames(1);
  }
  void Frames(int n) {
    // A frame is 0.02 seconds, so 50 frames make one second, the length of a music fade.
    for (int i = 0; i < n; ++i) loop_.Step(0.02, false);
  }
  float Decibels(const char* name) const {
    // Starts at a value above 0 dB, which no test expects, so a parameter that is not found also
    // fails the comparison in the caller.
    float db = 1.0f;
    EXPECT_TRUE(engine_.service<engine::AudioSystem>()->mixer().GetFloat(name, db));
    return db;
  }
  // Expected clips are compared by address, so they must come from the same bank the manager was
  // given.
  const SoundBank& bank() const { return *TestSoundBank(); }

  GameData game_;
  engine::EngineContext engine_;
  engine::EngineLoop loop_{engine_};
  SoundManager* sound_ = nullptr;
  engine::AudioSource* speaker_ = nullptr;
};

TEST_F(SoundManagerTest, MixerVolumesAreDecibelsOfTheRecordsVolumes) {
  struct Case {
    int volume;
    float decibels;
  };
  // The level is 20 · log10(volume / 100), so 50 gives 20 · log10(0.5) = −6.0206. Zero has no
  // finite logarithm and is set to −80 instead, and a negative volume counts as zero.
  for (const Case c : {Case{0, -80.0f}, Case{100, 0.0f}, Case{50, -6.0206f}, Case{-3, -80.0f}}) {
    game_.musicVolume = c.volume;
    // The effects get the complement of the music volume, so that, except at 50, the two channels
    // differ and a mix-up between them would show.
    game_.sfxVolume = 100 - std::clamp(c.volume, 0, 100);
    sound_->UpdateMixer();
    EXPECT_NEAR(Decibels("MusicVolume"), c.decibels, 1e-3f) << c.volume;
    EXPECT_NEAR(Decibels("FXVolume"), SoundManager::VolumeToDecibels(game_.sfxVolume), 1e-3f) << c.volume;
  }
  EXPECT_EQ(SoundManager::Instance(), sound_);
}

TEST_F(SoundManagerTest, MusicAlreadyPlayingIsNeitherRestartedNorFaded) {
  // The first flag makes the music loop, the second makes it fade in from silence instead of
  // starting at full volume.
  ASSERT_TRUE(sound_->PlayMusic(MusicClip::MusicMenu, true, true));
  engine::AudioSource* first = sound_->CurrentAudioSourceMusic();
  ASSERT_EQ(first, sound_->AudioSourceMusic1());
  EXPECT_FLOAT_EQ(first->volume(), 0.0f);
  Frames(26);  // half a second in: half way up
  EXPECT_NEAR(first->volume(), 0.5f, 0.03f);
  // With the 26 frames before, this makes 1.32 seconds, well past the end of the fade.
  Frames(40);
  EXPECT_FLOAT_EQ(first->volume(), 1.0f);
  const float playedFor = first->time();

  EXPECT_FALSE(sound_->PlayMusic(MusicClip::MusicMenu, true, true));
  EXPECT_EQ(sound_->CurrentAudioSourceMusic(), first);
  EXPECT_FALSE(sound_->IsFading(*first));
  Frames(5);
  EXPECT_FLOAT_EQ(first->volume(), 1.0f);
  // Five frames are 0.1 seconds: the clip simply went on from where it was, where a restart would
  // have put it near zero.
  EXPECT_NEAR(first->time(), playedFor + 0.1f, 1e-3f);
  EXPECT_FALSE(sound_->AudioSourceMusic2()->isPlaying());
}

TEST_F(SoundManagerTest, EachNewMusicTakesTheOtherSourceWhileTheOlderFadesOut) {
  ASSERT_TRUE(sound_->PlayMusic(MusicClip::MusicBorn, false, false));
  engine::AudioSource* one = sound_->AudioSourceMusic1();
  engine::AudioSource* two = sound_->AudioSourceMusic2();
  EXPECT_EQ(sound_->CurrentAudioSourceMusic(), one);
  EXPECT_FLOAT_EQ(one->volume(), 1.0f);
  EXPECT_FALSE(one->loop());
  Frames(10);

  // The older music started without a fade, yet it still fades out now that another one replaces
  // it.
  ASSERT_TRUE(sound_->PlayMusic(MusicClip::Music_0_12, true, true));
  EXPECT_EQ(sound_->CurrentAudioSourceMusic(), two);
  EXPECT_EQ(two->clip(), bank().sndMusic_0_12->Get());
  EXPECT_TRUE(two->loop());
  Frames(26);
  EXPECT_NEAR(one->volume(), 0.5f, 0.03f);
  EXPECT_NEAR(two->volume(), 0.5f, 0.03f);
  EXPECT_TRUE(one->isPlaying());
  Frames(26);  // past the second: the older is silent and stopped
  EXPECT_FALSE(one->isPlaying());
  EXPECT_FLOAT_EQ(two->volume(), 1.0f);

  ASSERT_TRUE(sound_->PlayMusic(MusicClip::Music_12_21, true, true));
  // The first source has stopped by now and is taken again, so the two go on alternating.
  EXPECT_EQ(sound_->CurrentAudioSourceMusic(), one);
  EXPECT_EQ(sound_->CurrentMusic(), bank().sndMusic_12_21);
}

TEST_F(SoundManagerTest, StoppedMusicFadesOutAndPlaysAgainWhenAskedFor) {
  ASSERT_TRUE(sound_->PlayMusic(MusicClip::MusicMenu, true, false));
  engine::AudioSource* one = sound_->CurrentAudioSourceMusic();
  // Stopping is gradual: the source keeps playing while its volume falls and stops once it is
  // silent.
  sound_->StopMusic();
  Frames(26);
  EXPECT_TRUE(one->isPlaying());
  EXPECT_NEAR(one->volume(), 0.5f, 0.03f);
  Frames(26);
  EXPECT_FALSE(one->isPlaying());
  // The menu opened again: its music starts again rather than staying silent.
  EXPECT_TRUE(sound_->PlayMusic(MusicClip::MusicMenu, true, false));
  EXPECT_TRUE(sound_->CurrentAudioSourceMusic()->isPlaying());
  // Asked for again while it is being stopped, too.
  sound_->StopMusic();
  Frames(5);
  // Music that is fading out does not count as already playing, so the request is accepted instead
  // of being ignored as a repeat.
  EXPECT_TRUE(sound_->PlayMusic(MusicClip::MusicMenu, true, false));
  // 1.2 seconds is longer than a fade, so a fade-out left over from StopMusic would have silenced
  // the music by now.
  Frames(60);
  EXPECT_TRUE(sound_->CurrentAudioSourceMusic()->isPlaying());
  EXPECT_FLOAT_EQ(sound_->CurrentAudioSourceMusic()->volume(), 1.0f);
}

TEST_F(SoundManagerTest, MusicAndRunLayerFollowTheAgeBands) {
  struct Case {
    float age;
    MusicClip music;
  };
  // Each band includes its lower bound: 11.9 is still in the first band, 12.0 already in the
  // second. The last one has no upper limit.
  for (const Case c : {Case{0.0f, MusicClip::Music_0_12}, Case{11.9f, MusicClip::Music_0_12},
                       Case{12.0f, MusicClip::Music_12_21}, Case{20.99f, MusicClip::Music_12_21},
                       Case{21.0f, MusicClip::Music_21_60}, Case{59.9f, MusicClip::Music_21_60},
                       Case{60.0f, MusicClip::Music_60}, Case{130.0f, MusicClip::Music_60}}) {
    EXPECT_EQ(SoundManager::MusicOfAge(c.age), c.music) << c.age;
  }
  // Set before the layer exists, so the volume has to be remembered and applied when the layer
  // starts.
  sound_->SetRunVolume(0.25f);
  // Starts both the music of the age and the run layer that belongs to it.
  sound_->CheckPlayMusic(12.0f);
  EXPECT_EQ(sound_->CurrentMusic(), bank().sndMusic_12_21);
  engine::AudioSource* run = sound_->AudioSourceRun();
  EXPECT_EQ(run->clip(), bank().sndMusic_12_21_run->Get());
  EXPECT_TRUE(run->isPlaying());
  EXPECT_TRUE(run->loop());
  EXPECT_FLOAT_EQ(run->volume(), 0.25f);
  Frames(10);
  // Age 15 is in the same band as 12, so the layer must not restart: ten frames less the starting
  // one give 9 · 0.02 = 0.18 seconds.
  sound_->CheckPlayRun(15.0f);             // the same layer goes on from where it is
  EXPECT_NEAR(run->time(), 0.18f, 1e-3f);  // the frame it started in does not count
  // Volumes above 1 are cut to 1, and the change reaches the playing source at once.
  sound_->SetRunVolume(2.0f);
  EXPECT_FLOAT_EQ(run->volume(), 1.0f);
}

TEST_F(SoundManagerTest, VoicesComeFromTheSetOfTheSpeakersAge) {
  struct Case {
    Age age;
    const SoundsAge* set;
  };
  // An age outside the enumeration falls back to the adult set.
  for (const Case c :
       {Case{Age::Baby, &bank().soundsBaby}, Case{Age::Senior, &bank().soundsOld},
        Case{Age::Adult, &bank().soundsAdult}, Case{static_cast<Age>(42), &bank().soundsAdult}}) {
    sound_->PlayInteraction(speaker_, Interactions::PC_HUG, c.age, Mood::Neutral);
    const auto& hugs = c.set->sndHug;
    // The clip may be any of the set's hugs, so the test asks for membership and not for a
    // particular one.
    EXPECT_TRUE(std::ranges::any_of(hugs, [&](const LazyClip* clip) {
      return clip->Get() == speaker_->clip();
    })) << static_cast<int>(c.age);
    EXPECT_TRUE(speaker_->isPlaying());
    // Stopped so that the next round's isPlaying check cannot pass on this round's voice.
    speaker_->Stop();
  }
  // The clip is emptied first, so that finding it still null shows that neither call below chose a
  // voice.
  speaker_->SetClip(nullptr);
  sound_->PlayInteraction(speaker_, Interactions::PC_WalkingHandInHand, Age::Adult, Mood::Happy);
  sound_->PlayReaction(speaker_, Reactions::Walk, Age::Adult);
  EXPECT_EQ(speaker_->clip(), nullptr);
  // No source of its own: the interface source speaks.
  sound_->PlayDie(nullptr, Age::Child);
  EXPECT_TRUE(sound_->AudioSourceFx()->isPlaying());
}

TEST_F(SoundManagerTest, EffectsPlayOnceAndTheMolesDigLoops) {
  sound_->PlaySoundFx(SoundFx::Alarm, nullptr);
  engine::AudioSource* fx = sound_->AudioSourceFx();
  EXPECT_TRUE(fx->isPlaying());
  const double alarm = bank().sndAlarm->Get()->length();
  // The division is cut down to whole frames; the two extra ones make up for that and for the
  // starting frame, which does not count. A clip of 0.5 seconds would get 27 frames.
  Frames(static_cast<int>(alarm / 0.02) + 2);
  EXPECT_FALSE(fx->isPlaying());

  sound_->PlayLoop(SoundFx::TopotaLoop, *speaker_);
  // Runs past the end of the clip, where a sound played once would have stopped.
  Frames(static_cast<int>(bank().sndTopotaLoop->Get()->length() / 0.02) + 10);
  EXPECT_TRUE(speaker_->isPlaying());
  EXPECT_EQ(speaker_->clip(), bank().sndTopotaLoop->Get());
  // The loop has no end of its own; it lasts until its source is stopped.
  speaker_->Stop();
  EXPECT_FALSE(speaker_->isPlaying());
}

TEST(VoiceChoice, ArraysByInteractionMoodReactionAndCounterReaction) {
  const SoundsAge& set = TestSoundBank()->soundsTeenager;
  // For talking, the mood picks the array: InLove the happy one, Serious the plain one, Scared the
  // sad one. The functions return the address of an array in the set, or null when there is no
  // voice for the case.
  EXPECT_EQ(InteractionArray(set, Interactions::I_Chat, Mood::InLove), &set.sndTalkHappy);
  EXPECT_EQ(InteractionArray(set, Interactions::I_Cry, Mood::Serious), &set.sndTalk);
  EXPECT_EQ(InteractionArray(set, Interactions::I_Chat, Mood::Scared), &set.sndTalkSad);
  EXPECT_EQ(InteractionArray(set, Interactions::PC_BackCaress, Mood::Sad), &set.sndCaress);
  EXPECT_EQ(InteractionArray(set, Interactions::B_Woo, Mood::Sad), &set.sndHiFriend);
  EXPECT_EQ(InteractionArray(set, Interactions::RPS_Paper, Mood::Happy), nullptr);
  EXPECT_EQ(ReactionArray(set, Reactions::Gratitude), &set.sndGratitudeReaction);
  EXPECT_EQ(ReactionArray(set, Reactions::Neutral), nullptr);
  EXPECT_EQ(CounterReactionArray(set, CounterReaction::Cry), &set.sndCry);
  EXPECT_EQ(CounterReactionArray(set, CounterReaction::NULL_), nullptr);
  // Pets have arrays of their own in the bank, not one set per age. Comparing addresses across
  // calls relies on TestSoundBank handing out the same bank each time.
  EXPECT_EQ(PetReactionArray(*TestSoundBank(), Reactions::Denial), &TestSoundBank()->sndsPetsAngry);
  EXPECT_EQ(PetReactionArray(*TestSoundBank(), Reactions::Happy), nullptr);
}

// Does without the fixture, whose SetUp already creates a manager that would count as a live one.
TEST(SoundManagerInstance, IsTheNewestLiveManager) {
  engine::EngineContext engine;
  engine::AudioSystem::Options options;
  options.openDevice = false;
  engine::AudioSystem::Install(engine, options);
  engine::EngineLoop loop(engine);
  GameData game;
  engine::GameObject& menu = engine.CreateGameObject("menu's SoundManager");
  SoundManager& first = menu.AddComponent<SoundManager>(game, TestSoundBank());
  EXPECT_EQ(SoundManager::Instance(), &first);
  // A scene with its own manager comes and goes: the one before it speaks again.
  engine::GameObject& life = engine.CreateGameObject("life's SoundManager");
  SoundManager& second = life.AddComponent<SoundManager>(game, TestSoundBank());
  EXPECT_EQ(SoundManager::Instance(), &second);
  engine.Destroy(life);
  // A frame is run after Destroy, so that the removal has gone through before Instance is asked.
  loop.Step(0.02, false);
  EXPECT_EQ(SoundManager::Instance(), &first);
  engine.Destroy(menu);
  loop.Step(0.02, false);
  // With no manager left the result is null, not a pointer to the last one.
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

}  // namespace
}  // namespace sprigel::presentation
