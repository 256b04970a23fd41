#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_voice.hpp"

#include <cstdint>
#include <memory>
#include <vector>

union SDL_Event;

namespace sprigel::engine {

class AudioDevice;
class EngineContext;

// Why sound is held: it plays again only when no reason is left (focus coming back while the game is
// still paused keeps it quiet).
enum class AudioPauseReason : std::uint8_t { Focus = 1, Application = 2, Game = 4 };

// Plays the voices of every audio source on SDL2_mixer. Without an audio device (none, a failed open or
// a lost one) the game runs silent and every call still works: voices keep their time, end and loop as
// if heard, and pick up where they are when a device comes back.
class AudioSystem {
 public:
  struct Options {
    bool openDevice = true;
    int frequency = 48000;
    // Asked of the device: 1 for mono, 2 for stereo. A game whose sounds are all mono and made at one
    // rate opens the device at that rate in mono, and its clips play from their own samples.
    int outputChannels = 2;
    int channels = 32;
    int reservedChannels = 4;  // for music sources
    // Seconds before the first try after a device is lost or missing; each failed try doubles the
    // wait, up to kMaxReopenBackoff times (opening a missing device can stall the frame).
    double reopenInterval = 2.0;
  };
  static constexpr int kMaxReopenBackoff = 32;

  AudioSystem();
  explicit AudioSystem(Options options);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Makes the engine's audio system and runs it every frame on unscaled time.
  static AudioSystem& Install(EngineContext& engine, Options options);
  static AudioSystem& Install(EngineContext& engine);

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  // Tries to open the device; false leaves the system silent.
  bool Open();
  void Close();
  bool deviceOpen() const;

  // A new voice, played as long as its owner keeps it.
  std::shared_ptr<AudioVoice> CreateVoice();

  // Advances every playing voice by the frame's unscaled time and brings the device in step.
  void Update(double unscaledDeltaTime);

  void SetPaused(AudioPauseReason reason, bool paused);
  bool paused() const { return pauseReasons_ != 0; }

  // From the platform's device events. A lost output device closes ours; it is reopened when a device
  // is added or, failing that, after `reopenInterval` seconds and ever longer waits.
  void OnDeviceRemoved();
  void OnDeviceAdded();
  // The platform hands every SDL event here; output-device arrivals and removals are acted on, the rest
  // ignored. True when the event was an audio device event.
  bool HandleEvent(const SDL_Event& event);

  std::size_t voiceCount() const { return entries_.size(); }
  // Tries to open the device that failed since it was last open.
  int failedOpens() const { return failedOpens_; }
  // Voices the device is sounding right now (0 without a device).
  std::size_t soundingCount() const;

 private:
  struct Entry;
  void Advance(AudioVoice& voice, double dt) const;
  void Sync(Entry& entry, AudioVoice& voice);
  void Release(Entry& entry);

  Options options_;
  AudioMixer mixer_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint8_t pauseReasons_ = 0;
  bool wantDevice_ = false;
  double reopenTimer_ = 0.0;
  int failedOpens_ = 0;  // since the last open: only the first failure is a warning
  std::uint64_t mixerRevision_ = ~std::uint64_t{0};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // watched by the frame routine
};

}  // namespace sprigel::engine
