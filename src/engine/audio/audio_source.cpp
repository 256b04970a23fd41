/*
 * Turns play, pause, seek and settings calls into changes on voice records, without touching the
 * device itself. AudioSystem shares those records: it advances their time and restarts the device
 * sound when a voice's generation has moved. One main voice lasts from Awake on, while each
 * one-shot gets a voice of its own. Until Awake finds or installs the system, settings collect on
 * a temporary voice.
 */
#include "audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

void AudioSource::Awake() {
  system_ = engine().service<AudioSystem>();
  // The first source to wake installs the system, so no set-up has to come before it.
  if (system_ == nullptr) system_ = &AudioSystem::Install(engine());
  // Settings made before Awake carry over to the voice the system plays.
  auto settings = *voice_;
  // The system advances only voices it created, so the early one has to be replaced rather than
  // kept.
  voice_ = system_->CreateVoice();
  *voice_ = settings;
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  for (auto& shot : oneShots_) shot->state = VoiceState::Stopped;
  oneShots_.clear();
}

void AudioSource::OnDestroy() {
  OnDisable();
}

void AudioSource::OnApplicationPause(bool paused) {
  // This sets a flag in the system rather than a count, so many sources reporting the same pause
  // do no harm.
  if (system_) system_->SetPaused(AudioPauseReason::Application, paused);
}

void AudioSource::OnApplicationFocus(bool focused) {
  if (system_) system_->SetPaused(AudioPauseReason::Focus, !focused);
}

std::shared_ptr<AudioVoice> AudioSource::NewVoice() {
  return system_ ? system_->CreateVoice() : std::make_shared<AudioVoice>();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the current clip again leaves its playback alone.
  if (clip == voice_->clip) return;
  Stop();
  voice_->clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  voice_->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
  const float p = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;
  if (p == voice_->pitch) return;
  voice_->pitch = p;
  if (voice_->state != VoiceState::Stopped) ++voice_->generation;  // the device restarts at the new rate
}

void AudioSource::SetOutputAudioMixerGroup(AudioGroup group) {
  voice_->group = group;
  // Shots already sounding follow a group change, but keep the volume and pitch they started with.
  for (auto& shot : oneShots_) shot->group = group;
}

void AudioSource::Play() {
  if (!voice_->clip) return;
  voice_->state = VoiceState::Playing;
  voice_->time = 0.0;
  voice_->fresh = true;
  // Raised even when already playing, which is what makes a second Play start the sound over.
  ++voice_->generation;
}

void AudioSource::Stop() {
  // Checking the time as well lets Stop rewind a stopped source that was moved by SetTime.
  // One-shots play on; OnDisable ends them.
  if (voice_->state == VoiceState::Stopped && voice_->time == 0.0) return;
  voice_->state = VoiceState::Stopped;
  voice_->time = 0.0;
  ++voice_->generation;
}

void AudioSource::Pause() {
  // The generation stays as it is, so the device holds its channel and later resumes it instead of
  // starting again.
  if (voice_->state == VoiceState::Playing) voice_->state = VoiceState::Paused;
  for (auto& shot : oneShots_) {
    if (shot->state == VoiceState::Playing) shot->state = VoiceState::Paused;
  }
}

void AudioSource::UnPause() {
  // Only a paused voice resumes; a stopped one is not started by this.
  if (voice_->state == VoiceState::Paused) voice_->state = VoiceState::Playing;
  for (auto& shot : oneShots_) {
    if (shot->state == VoiceState::Paused) shot->state = VoiceState::Playing;
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // Finished shots are swept when the next one starts, so the list may hold stopped voices in
  // between and isPlaying has to look at their states.
  PruneOneShots();
  auto shot = NewVoice();
  shot->clip = std::move(clip);
  shot->group = voice_->group;
  shot->pitch = voice_->pitch;
  // The product is fixed at the start and limited to full volume: 0.5 scaled by 3 plays at 1.
  shot->volume = std::clamp(voice_->volume * (std::isfinite(volumeScale) ? volumeScale : 0.0f), 0.0f, 1.0f);
  shot->state = VoiceState::Playing;
  shot->fresh = true;
  ++shot->generation;
  oneShots_.push_back(std::move(shot));
}

void AudioSource::PruneOneShots() {
  std::erase_if(oneShots_, [](const auto& shot) { return shot->state == VoiceState::Stopped; });
}

bool AudioSource::isPlaying() const {
  if (voice_->state == VoiceState::Playing) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const auto& shot) { return shot->state == VoiceState::Playing; });
}

void AudioSource::SetTime(float seconds) {
  const double length = voice_->clip ? voice_->clip->length() : 0.0;
  // Without a clip the length is 0, so every position becomes 0.
  const double t = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
  if (t == voice_->time) return;
  voice_->time = t;
  if (voice_->state != VoiceState::Stopped) ++voice_->generation;  // the device restarts from there
}

}  // namespace sprigel::engine
