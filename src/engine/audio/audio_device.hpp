#pragma once

#include "engine/audio/audio_clip.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace sprigel::engine {

// The SDL2_mixer device: clips converted once to the device's format, played from any point on a
// channel. Used by AudioSystem only.
class AudioDevice {
 public:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  // Samples in the device's format: converted ones, or the clip's own when it is in that format already.
  struct Samples {
    std::shared_ptr<const void> owner;  // keeps `data` alive
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;  // bytes
  };
  using Buffer = std::shared_ptr<const Samples>;

  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // A failure is logged as a warning when `warnOnFailure`, else quietly (retries after the first).
  // `outputChannels` is what is asked of the device (1 mono, 2 stereo); it may give another count.
  bool Open(int frequency, int channels, int reservedChannels, bool warnOnFailure = true,
            int outputChannels = 2);
  void Close();
  bool isOpen() const { return open_; }
  int reservedChannels() const { return reserved_; }

  // The clip in the device's format played at `pitch` (converted on first use, or the clip's own samples
  // when no conversion is needed), or null when it cannot be converted.
  Buffer Converted(const std::shared_ptr<AudioClip>& clip, float pitch = 1.0f);
  // A chunk of `buffer` from `seconds` of clip time on, or null past its end.
  ChunkPtr Slice(const Buffer& buffer, double seconds, float pitch = 1.0f) const;

  // Starts the chunk on `channel` (-1: any free unreserved one); the channel used or -1.
  int Play(int channel, Mix_Chunk* chunk, bool loop);
  // Halts the channel if it still plays `chunk` (it may have been handed to another sound since).
  void Halt(int channel, const Mix_Chunk* chunk);
  void SetPaused(int channel, bool paused);
  void SetVolume(int channel, float gain);
  // The channel is playing and not paused: what a listener would hear.
  bool IsSounding(int channel) const;

 private:
  struct Converted_ {
    std::weak_ptr<AudioClip> clip;
    Buffer buffer;
  };
  bool open_ = false;
  bool subsystem_ = false;
  int frequency_ = 0;
  std::uint16_t format_ = 0;
  int channels_ = 0;
  int reserved_ = 0;
  std::map<std::pair<const AudioClip*, int>, Converted_> converted_;  // by clip and source rate
};

}  // namespace sprigel::engine
