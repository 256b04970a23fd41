#pragma once

// The game's single sound component: the mixer's two volumes from the game record, the background
// music cross-faded between two sources, a run layer whose loudness follows the player's speed, the
// interface sounds and the voices of turnips and pets by age. Fades run on real time.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scheduler.hpp"
#include "lib/random_source.hpp"
#include "presentation/sound/sound_bank.hpp"
#include "simulation/sound_events.hpp"

#include <functional>
#include <map>
#include <memory>

namespace sprigel {
class GameData;
}

namespace sprigel::engine {
class AudioMixer;
class AudioSource;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class SoundManager final : public engine::Component, public SoundEvents {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  SoundManager(const GameData& gameData, std::shared_ptr<const SoundBank> bank);
  ~SoundManager() override;

  // The newest live manager (one that goes hands back to the one it replaced, if still there), or null.
  static SoundManager* Instance();

  // Makes the four sources and sets the mixer.
  void Awake() override;

  // 20 × log10(volume / 100) decibels, a volume of 0 (or less) as −80 dB.
  static float VolumeToDecibels(int volume);
  void UpdateMixer();

  void PlaySoundFx(SoundFx clip, engine::AudioSource* source) override;
  void PlaySoundFx(const LazyClip* clip, engine::AudioSource* source = nullptr);
  void PlayClick();
  void PlayLoop(SoundFx clip, engine::AudioSource& source) override;

  bool PlayMusic(MusicClip clip, bool loop, bool fade) override;
  bool PlayMusic(const LazyClip* clip, bool loop, bool fade);
  void StopMusic() override;
  void MusicFadeTo(engine::AudioSource& source, float volume, float time, std::function<void()> onComplete);
  void CheckPlayMusic(float ageYears) override;
  void CheckPlayRun(float ageYears) override;
  void SetRunVolume(float volume) override;
  static MusicClip MusicOfAge(float ageYears);

  void PlayInteraction(engine::AudioSource* source, Interactions interaction, Age age, Mood mood) override;
  void PlayReaction(engine::AudioSource* source, Reactions reaction, Age age) override;
  void PlayCounterReaction(engine::AudioSource* source, Age age, CounterReaction cr) override;
  void PlayWaiting(engine::AudioSource* source, Age age) override;
  void PlayRockPaperScissors(engine::AudioSource* source, Age age) override;
  void PlayDie(engine::AudioSource* source, Age age) override;
  void PlayReactionPet(engine::AudioSource* source, Reactions reaction) override;
  void PlayDiePet(engine::AudioSource* source) override;

  const SoundBank& bank() const { return *_bank; }
  engine::AudioSource* AudioSourceMusic1() const { return audioSourceMusic_1; }
  engine::AudioSource* AudioSourceMusic2() const { return audioSourceMusic_2; }
  engine::AudioSource* AudioSourceRun() const { return audioSourceRun; }
  engine::AudioSource* AudioSourceFx() const { return audioSourceFx; }
  engine::AudioSource* CurrentAudioSourceMusic() const { return currentAudioSourceMusic; }
  const LazyClip* CurrentMusic() const { return currentMusic; }
  float VolumeRun() const { return volumeRun; }
  // A fade is running on the source.
  bool IsFading(const engine::AudioSource& source) const { return _fades.contains(&source); }

 private:
  // Which of a voice's takes plays: a uniform draw of the sound's own, so that playing sound never
  // moves a draw the life depends on.
  RandomSource _voiceRandom{0x5eed'c0de};
  struct Fade {
    engine::CallId id = 0;
    bool stopping = false;  // stops the source at its end
  };
  void FadeOutAndStop(engine::AudioSource& source);
  void CancelFade(const engine::AudioSource& source);
  bool Stopping(const engine::AudioSource& source) const;
  void PlayVoice(engine::AudioSource* source, const ClipArray* clips);

  const GameData* _gameData;
  std::shared_ptr<const SoundBank> _bank;
  engine::Handle<SoundManager> _previous;

  engine::AudioMixer* audioMixer = nullptr;
  engine::AudioSource* audioSourceMusic_1 = nullptr;
  engine::AudioSource* audioSourceMusic_2 = nullptr;
  engine::AudioSource* audioSourceRun = nullptr;
  engine::AudioSource* audioSourceFx = nullptr;
  engine::AudioSource* currentAudioSourceMusic = nullptr;
  const LazyClip* currentMusic = nullptr;
  float volumeRun = 0.0f;

  std::map<const engine::AudioSource*, Fade> _fades;
};

}  // namespace sprigel::presentation
