#pragma once

// What the life's rules ask of the sound. SoundManager implements it in the game; headless lives run
// with SilentSoundEvents and tests with a recording one. Voices play on the character's own source;
// a null source means the interface source.

#include "data/enums.hpp"

namespace sprigel::engine {
class AudioSource;
}

namespace sprigel {

// Single clips the rules name.
enum class SoundFx {
  Click,
  Polaroid,
  Born,
  BocadilloIn,
  BocadilloOut,
  RelacionMinus,
  RelacionPlus,
  LateralIn,
  LateralOut,
  StageOk,
  StageKo,
  LifeGoal,
  Hat,
  TopotaLoop,
  TopotaAttack,
  Alarm,
  FloorObjectBad,
  FloorObjectGood,
  FloorObjectNeutral,
};

// The music clips; each age band has a run layer of its own that CheckPlayRun picks.
enum class MusicClip { Music_0_12, Music_12_21, Music_21_60, Music_60, MusicBorn, MusicMenu };

class SoundEvents {
 public:
  virtual ~SoundEvents() = default;

  // Once, at full volume, on `source` (the interface source when null).
  virtual void PlaySoundFx(SoundFx clip, engine::AudioSource* source) = 0;
  // `clip` looping on `source` until the source is stopped (the mole's dig).
  virtual void PlayLoop(SoundFx clip, engine::AudioSource& source) = 0;
  // False when that music is already playing.
  virtual bool PlayMusic(MusicClip clip, bool loop, bool fade) = 0;
  virtual void StopMusic() = 0;
  // The music of the player's age band, then its run layer.
  virtual void CheckPlayMusic(float ageYears) = 0;
  virtual void CheckPlayRun(float ageYears) = 0;
  // Loudness of the run layer, 0..1, set by the player's speed every frame.
  virtual void SetRunVolume(float volume) = 0;

  // Voices, chosen by age (and mood for talk).
  virtual void PlayInteraction(engine::AudioSource* source, Interactions interaction, Age age, Mood mood) = 0;
  virtual void PlayReaction(engine::AudioSource* source, Reactions reaction, Age age) = 0;
  virtual void PlayCounterReaction(engine::AudioSource* source, Age age, CounterReaction cr) = 0;
  virtual void PlayWaiting(engine::AudioSource* source, Age age) = 0;
  virtual void PlayRockPaperScissors(engine::AudioSource* source, Age age) = 0;
  virtual void PlayDie(engine::AudioSource* source, Age age) = 0;
  virtual void PlayReactionPet(engine::AudioSource* source, Reactions reaction) = 0;
  virtual void PlayDiePet(engine::AudioSource* source) = 0;
};

// No sound at all: lives run headless, tools, tests that do not listen.
class SilentSoundEvents final : public SoundEvents {
 public:
  void PlaySoundFx(SoundFx, engine::AudioSource*) override {}
  void PlayLoop(SoundFx, engine::AudioSource&) override {}
  bool PlayMusic(MusicClip, bool, bool) override { return false; }
  void StopMusic() override {}
  void CheckPlayMusic(float) override {}
  void CheckPlayRun(float) override {}
  void SetRunVolume(float) override {}
  void PlayInteraction(engine::AudioSource*, Interactions, Age, Mood) override {}
  void PlayReaction(engine::AudioSource*, Reactions, Age) override {}
  void PlayCounterReaction(engine::AudioSource*, Age, CounterReaction) override {}
  void PlayWaiting(engine::AudioSource*, Age) override {}
  void PlayRockPaperScissors(engine::AudioSource*, Age) override {}
  void PlayDie(engine::AudioSource*, Age) override {}
  void PlayReactionPet(engine::AudioSource*, Reactions) override {}
  void PlayDiePet(engine::AudioSource*) override {}
};

}  // namespace sprigel
