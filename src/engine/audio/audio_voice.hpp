#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"

#include <cstdint>
#include <memory>

namespace sprigel::engine {

enum class VoiceState { Stopped, Playing, Paused };

// What one source wants played, shared between the source that owns it and the audio system that plays
// it. The source writes the settings; the system advances `time` on the engine's unscaled time and
// keeps the device in step.
struct AudioVoice {
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;  // playback rate: 2 is an octave up and twice as fast
  AudioGroup group = AudioGroup::FX;
  bool reserved = false;  // plays on a reserved channel (music that cross-fades)
  VoiceState state = VoiceState::Stopped;
  double time = 0.0;             // seconds into the clip
  std::uint64_t generation = 0;  // bumped by every start and stop so the device restarts the sound
  std::uint64_t loops = 0;       // times a looping clip wrapped
  bool fresh = false;            // started this frame: its time starts counting next frame
};

}  // namespace sprigel::engine
