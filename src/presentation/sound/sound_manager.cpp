/*
 * Plays effects, voices, music and the run layer through four sources made in Awake. Music
 * alternates between two of them, so the old tune can fade out while the new one fades in;
 * `_fades` holds the running fade of each source and whether it ends in a stop. Voice calls pick
 * an array of variants by age and occasion and hand it to PlayVoice, which draws one. Clips come
 * from the bank and are rendered on first use, so a first play can take longer than later ones.
 */
#include "presentation/sound/sound_manager.hpp"

#include "data/game_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "presentation/sound/voice_choice.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace sprigel::presentation {

namespace {

// The manager created last. Each one remembers its predecessor, which takes over again when it
// goes.
SoundManager* g_instance = nullptr;

engine::AudioSource& MakeSource(engine::EngineContext& engine, engine::Transform& parent, const char* name,
                                engine::AudioGroup group, bool reserved) {
  auto& source = engine.CreateGameObject(name, &parent).AddComponent<engine::AudioSource>();
  source.SetOutputAudioMixerGroup(group);
  source.SetReservedChannel(reserved);
  return source;
}

}  // namespace

SoundManager::SoundManager(const GameData& gameData, std::shared_ptr<const SoundBank> bank)
    : _gameData(&gameData), _bank(std::move(bank)), _previous(g_instance) {
  g_instance = this;
}

SoundManager::~SoundManager() {
  // Only the current manager hands back; destroying an older one leaves the newer in place.
  if (g_instance == this) g_instance = _previous.get();
}

SoundManager* SoundManager::Instance() {
  return g_instance;
}

void SoundManager::Awake() {
  engine::AudioSystem* system = engine().service<engine::AudioSystem>();
  // Uses the engine's audio system if there is one and installs it otherwise.
  if (system == nullptr) system = &engine::AudioSystem::Install(engine());
  audioMixer = &system->mixer();
  audioSourceMusic_1 =
      &MakeSource(engine(), transform(), "audioSourceMusic_1", engine::AudioGroup::Music, true);
  audioSourceMusic_2 =
      &MakeSource(engine(), transform(), "audioSourceMusic_2", engine::AudioGroup::Music, true);
  audioSourceRun = &MakeSource(engine(), transform(), "audioSourceRun", engine::AudioGroup::Music, true);
  audioSourceFx = &MakeSource(engine(), transform(), "audioSourceFx", engine::AudioGroup::FX, false);
  // SetRunVolume may have been called before the source existed; it then only stored the value,
  // which is applied here.
  audioSourceRun->SetVolume(volumeRun);
  UpdateMixer();
}

float SoundManager::VolumeToDecibels(int volume) {
  // Decibels are 20 × log10(volume / 100): 100 gives 0 dB, 50 about -6 dB. Zero or less uses
  // 0.0001, which gives -80 dB, because the logarithm of 0 is minus infinity.
  const double ratio = volume > 0 ? volume / 100.0 : 0.0001;
  return static_cast<float>(20.0 * std::log10(ratio));
}

// The saved volumes are read only here, so a change to them is not heard until this runs again.
void SoundManager::UpdateMixer() {
  if (audioMixer == nullptr) return;
  audioMixer->SetFloat("MusicVolume", VolumeToDecibels(_gameData->musicVolume));
  audioMixer->SetFloat("FXVolume", VolumeToDecibels(_gameData->sfxVolume));
}

void SoundManager::PlaySoundFx(SoundFx clip, engine::AudioSource* source) {
  PlaySoundFx(_bank->Fx(clip), source);
}

void SoundManager::PlaySoundFx(const LazyClip* clip, engine::AudioSource* source) {
  if (clip == nullptr) return;
  spdlog::info("[SoundManager] PlaySoundFx: {}", clip->name());
  // Without a source of its own, a sound goes to the shared effects source.
  engine::AudioSource* target = source != nullptr ? source : audioSourceFx;
  if (target != nullptr) target->PlayOneShot(clip->Get(), 1.0f);
}

void SoundManager::PlayClick() {
  PlaySoundFx(_bank->sndClick);
}

// Takes over the source's clip and loop flag, so pass one meant for this sound. Stopping it is
// left to the caller.
void SoundManager::PlayLoop(SoundFx clip, engine::AudioSource& source) {
  const LazyClip* loop = _bank->Fx(clip);
  if (loop == nullptr) return;
  source.SetClip(loop->Get());
  source.SetLoop(true);
  source.Play();
}

bool SoundManager::PlayMusic(MusicClip clip, bool loop, bool fade) {
  return PlayMusic(_bank->Music(clip), loop, fade);
}

// Returns true only when a tune was started; false means no clip, no source yet, or the tune is
// already playing.
bool SoundManager::PlayMusic(const LazyClip* clip, bool loop, bool fade) {
  if (clip == nullptr || audioSourceMusic_1 == nullptr) return false;
  // This can block: the first call renders the samples or waits for the worker that does.
  const auto& audio = clip->Get();
  engine::AudioSource* current = currentAudioSourceMusic;
  // The music already playing goes on untouched; one that is being stopped starts again.
  if (current != nullptr && current->clip() == audio && current->isPlaying() && !Stopping(*current))
    return false;
  if (current != nullptr && current->isPlaying() && !Stopping(*current)) FadeOutAndStop(*current);
  // The first tune gets source 1, and each later one the source not in use.
  engine::AudioSource* next = current == audioSourceMusic_1 ? audioSourceMusic_2 : audioSourceMusic_1;
  // The source may still be fading out from an earlier change. With A, then B, then A again in
  // quick succession, the old fade on source 1 would otherwise silence and stop the restarted A.
  CancelFade(*next);
  next->SetClip(audio);
  next->SetLoop(loop);
  next->SetVolume(fade ? 0.0f : 1.0f);
  next->Play();
  if (fade) MusicFadeTo(*next, 1.0f, kFadeSeconds, {});
  currentAudioSourceMusic = next;
  currentMusic = clip;
  return true;
}

void SoundManager::StopMusic() {
  // A fade-out already under way is left alone; starting it anew from the present volume would
  // draw it out.
  if (currentAudioSourceMusic != nullptr && currentAudioSourceMusic->isPlaying() &&
      !Stopping(*currentAudioSourceMusic)) {
    FadeOutAndStop(*currentAudioSourceMusic);
  }
}

void SoundManager::MusicFadeTo(engine::AudioSource& source, float volume, float time,
                               std::function<void()> onComplete) {
  // One fade per source: a new one replaces the old, whose onComplete is then not called.
  CancelFade(source);
  // With no time to fade (NaN included) or an inactive manager, the volume jumps to its target and
  // onComplete runs at once.
  if (!(time > 0.0f) || !isActiveAndEnabled()) {
    source.SetVolume(volume);
    if (onComplete) onComplete();
    return;
  }
  const float from = source.volume();
  // Unscaled time keeps the fade's length independent of the game's time scale.
  const double start = engine().time().unscaledTime();
  engine::Handle<engine::AudioSource> handle(source);
  // Used only to look up the map entry, not to reach the source, which may be gone by then; the
  // handle tells whether it still exists.
  const engine::AudioSource* key = &source;
  const engine::CallId id = engine().scheduler().StartRoutine(
      [this, handle, key, from, volume, time, start, done = std::move(onComplete)]() {
        engine::AudioSource* s = handle.get();
        if (s == nullptr) {
          _fades.erase(key);
          return engine::RoutineWait::Done();
        }
        // The share of the time gone by. From 0.8 to 0 over 2 s, after 0.5 s k is 0.25 and the
        // volume 0.6.
        const double k = (engine().time().unscaledTime() - start) / time;
        if (k < 1.0) {
          s->SetVolume(from + (volume - from) * static_cast<float>(k));
          return engine::RoutineWait::NextFrame();
        }
        s->SetVolume(volume);
        // Erased before the callback, so a new fade started from `done` keeps its own entry.
        _fades.erase(key);
        if (done) done();
        return engine::RoutineWait::Done();
      },
      engine::TimeMode::Unscaled, engine::Handle<engine::Tracked>(this));
  _fades[key] = Fade{id, false};
}

void SoundManager::FadeOutAndStop(engine::AudioSource& source) {
  engine::Handle<engine::AudioSource> handle(source);
  MusicFadeTo(source, 0.0f, kFadeSeconds, [handle] {
    if (engine::AudioSource* s = handle.get()) s->Stop();
  });
  // Marked afterwards because MusicFadeTo writes a fresh entry with the flag off. If it finished
  // at once there is no entry to mark.
  if (auto it = _fades.find(&source); it != _fades.end()) it->second.stopping = true;
}

// Leaves the volume where the fade had brought it and drops the completion callback, so a pending
// stop does not happen.
void SoundManager::CancelFade(const engine::AudioSource& source) {
  auto it = _fades.find(&source);
  if (it == _fades.end()) return;
  engine().scheduler().Cancel(it->second.id);
  _fades.erase(it);
}

bool SoundManager::Stopping(const engine::AudioSource& source) const {
  auto it = _fades.find(&source);
  return it != _fades.end() && it->second.stopping;
}

// Each band includes its lower bound: 11.9 gives Music_0_12 and 12 gives Music_12_21.
MusicClip SoundManager::MusicOfAge(float ageYears) {
  if (ageYears < 12.0f) return MusicClip::Music_0_12;
  if (ageYears < 21.0f) return MusicClip::Music_12_21;
  if (ageYears < 60.0f) return MusicClip::Music_21_60;
  return MusicClip::Music_60;
}

// Can be called repeatedly with a changing age: within a band, PlayMusic and CheckPlayRun leave
// what is playing alone.
void SoundManager::CheckPlayMusic(float ageYears) {
  PlayMusic(MusicOfAge(ageYears), true, true);
  CheckPlayRun(ageYears);
}

void SoundManager::CheckPlayRun(float ageYears) {
  const LazyClip* run = _bank->Run(MusicOfAge(ageYears));
  // Comparing clips restarts the layer only when the band changes. It switches without a fade, at
  // the current run volume.
  if (run == nullptr || audioSourceRun == nullptr || run->Get() == audioSourceRun->clip()) return;
  audioSourceRun->Stop();
  audioSourceRun->SetClip(run->Get());
  audioSourceRun->SetVolume(volumeRun);
  audioSourceRun->SetLoop(true);
  audioSourceRun->Play();
}

void SoundManager::SetRunVolume(float volume) {
  // clamp would let NaN through, so any non-finite value becomes 0; 1.7 becomes 1.
  volumeRun = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (audioSourceRun != nullptr) audioSourceRun->SetVolume(volumeRun);
}

void SoundManager::PlayVoice(engine::AudioSource* source, const ClipArray* clips) {
  if (clips == nullptr) return;
  if (clips->empty()) return;
  // The index must stay below the size: with three variants it may be 0, 1 or 2. The check for an
  // empty array above has to come first.
  const LazyClip* clip =
      (*clips)[static_cast<std::size_t>(_voiceRandom.Range(0, static_cast<int>(clips->size())))];
  if (clip == nullptr) return;
  spdlog::info("[SoundManager] Playing sound: {}", clip->name());
  engine::AudioSource* target = source != nullptr ? source : audioSourceFx;
  if (target == nullptr) return;
  // Set as the source's own clip and not as a one-shot, so a source holds one voice at a time; the
  // loop flag is cleared in case PlayLoop had set it.
  target->SetClip(clip->Get());
  target->SetLoop(false);
  target->Play();
}

// The age selects the voice set, then interaction and mood the array in it. A null array means no
// voice for the case, and PlayVoice stays silent.
void SoundManager::PlayInteraction(engine::AudioSource* source, Interactions interaction, Age age,
                                   Mood mood) {
  PlayVoice(source, InteractionArray(SoundsFor(*_bank, age), interaction, mood));
}

void SoundManager::PlayReaction(engine::AudioSource* source, Reactions reaction, Age age) {
  PlayVoice(source, ReactionArray(SoundsFor(*_bank, age), reaction));
}

void SoundManager::PlayCounterReaction(engine::AudioSource* source, Age age, CounterReaction cr) {
  PlayVoice(source, CounterReactionArray(SoundsFor(*_bank, age), cr));
}

void SoundManager::PlayWaiting(engine::AudioSource* source, Age age) {
  PlayVoice(source, &SoundsFor(*_bank, age).sndWaiting);
}

void SoundManager::PlayRockPaperScissors(engine::AudioSource* source, Age age) {
  PlayVoice(source, &SoundsFor(*_bank, age).sndRockPaperScissor);
}

void SoundManager::PlayDie(engine::AudioSource* source, Age age) {
  PlayVoice(source, &SoundsFor(*_bank, age).sndDie);
}

void SoundManager::PlayReactionPet(engine::AudioSource* source, Reactions reaction) {
  PlayVoice(source, PetReactionArray(*_bank, reaction));
}

// The pet's death has one clip and not an array of variants, so it skips PlayVoice's random draw
// and sets up the source itself.
void SoundManager::PlayDiePet(engine::AudioSource* source) {
  if (_bank->sndPetDie == nullptr) return;
  spdlog::info("[SoundManager] Playing sound: {}", _bank->sndPetDie->name());
  engine::AudioSource* target = source != nullptr ? source : audioSourceFx;
  if (target == nullptr) return;
  target->SetClip(_bank->sndPetDie->Get());
  target->SetLoop(false);
  target->Play();
}

}  // namespace sprigel::presentation
