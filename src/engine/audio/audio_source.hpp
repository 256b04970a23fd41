#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_voice.hpp"
#include "engine/core/component.hpp"

#include <memory>
#include <vector>

namespace sprigel::engine {

class AudioSystem;

// Plays a clip from its object. Works the same with or without an audio device: isPlaying follows the
// clip's length on the engine's unscaled time. Disabling the source stops it; pausing or leaving the
// application holds it until both are over.
class AudioSource : public Component {
 public:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  const std::shared_ptr<AudioClip>& clip() const { return voice_->clip; }
  // A new clip stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return voice_->loop; }
  void SetLoop(bool loop) { voice_->loop = loop; }
  float volume() const { return voice_->volume; }
  void SetVolume(float volume);
  float pitch() const { return voice_->pitch; }
  // Kept within 0.25..4; a playing sound goes on from where it is at the new pitch.
  void SetPitch(float pitch);
  AudioGroup outputAudioMixerGroup() const { return voice_->group; }
  void SetOutputAudioMixerGroup(AudioGroup group);
  // Music that cross-fades keeps a channel of its own.
  bool reservedChannel() const { return voice_->reserved; }
  void SetReservedChannel(bool reserved) { voice_->reserved = reserved; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  // From the start; nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever the source plays, at `volumeScale` of its volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  // Playing and not paused; one-shots count too.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const { return static_cast<float>(voice_->time); }
  void SetTime(float seconds);

 private:
  std::shared_ptr<AudioVoice> NewVoice();
  void PruneOneShots();

  AudioSystem* system_ = nullptr;
  std::shared_ptr<AudioVoice> voice_ = std::make_shared<AudioVoice>();
  std::vector<std::shared_ptr<AudioVoice>> oneShots_;
  bool playOnAwake_ = false;
};

}  // namespace sprigel::engine
