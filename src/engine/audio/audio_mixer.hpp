#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sprigel::engine {

// Where a source's sound goes: every group also passes through the master.
enum class AudioGroup { Master, Music, FX };

// The mixer's exposed volumes, in decibels, by name: "MasterVolume", "MusicVolume", "FXVolume".
class AudioMixer {
 public:
  static constexpr float kMinDecibels = -80.0f;  // silence
  static constexpr float kMaxDecibels = 20.0f;

  // Sets an exposed volume; false for a name the mixer does not expose or a value that is not a number.
  // Values are kept within kMinDecibels..kMaxDecibels.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;

  // The linear gain of a group, the master included (0 at or below -80 dB).
  float GroupGain(AudioGroup group) const;

  // Changes whenever a volume does, so that players know to refresh what they sent to the device.
  std::uint64_t revision() const { return revision_; }

  static float DecibelsToLinear(float decibels);
  static float LinearToDecibels(float linear);

 private:
  std::array<float, 3> decibels_{0.0f, 0.0f, 0.0f};
  std::uint64_t revision_ = 0;
};

}  // namespace sprigel::engine
