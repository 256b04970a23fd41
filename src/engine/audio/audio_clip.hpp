#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {

enum class SampleFormat { Int16, Float32 };

// A sound as interleaved PCM samples in memory (the game synthesises its clips at start-up).
class AudioClip {
 public:
  // `samples` are interleaved by channel; a trailing partial frame is dropped. Rates and channel
  // counts outside 1..384000 Hz and 1..8 channels give nothing.
  static std::shared_ptr<AudioClip> FromPcm16(std::string name, int frequency, int channels,
                                              std::vector<std::int16_t> samples);
  static std::shared_ptr<AudioClip> FromFloat(std::string name, int frequency, int channels,
                                              std::vector<float> samples);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Frames (samples per channel).
  std::size_t samples() const { return frames_; }
  // Seconds.
  double length() const { return static_cast<double>(frames_) / frequency_; }
  SampleFormat format() const { return format_; }
  const void* data() const;
  std::size_t byteSize() const;

 private:
  AudioClip() = default;

  std::string name_;
  int frequency_ = 0;
  int channels_ = 0;
  std::size_t frames_ = 0;
  SampleFormat format_ = SampleFormat::Int16;
  std::vector<std::int16_t> pcm16_;
  std::vector<float> pcmFloat_;
};

}  // namespace sprigel::engine
