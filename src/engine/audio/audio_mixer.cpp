/*
 * Holds three named volumes in decibels and turns them into linear gains, with the master
 * multiplied into the other two. The name lookup and the group gains share the slot order master,
 * music, FX and must change together. The revision moves only when a stored value really changes,
 * so a reader can detect that by comparing numbers.
 */
#include "audio_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sprigel::engine {

namespace {
std::optional<std::size_t> IndexOf(std::string_view name) {
  if (name == "MasterVolume") return 0;
  if (name == "MusicVolume") return 1;
  if (name == "FXVolume") return 2;
  return std::nullopt;
}
}  // namespace

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const auto index = IndexOf(name);
  // NaN would pass through the clamp and never equal itself, so each later call would raise the
  // revision.
  if (!index || std::isnan(decibels)) return false;
  const float clamped = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  if (decibels_[*index] != clamped) {
    decibels_[*index] = clamped;
    ++revision_;
  }
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const auto index = IndexOf(name);
  if (!index) return false;
  decibels = decibels_[*index];
  return true;
}

float AudioMixer::GroupGain(AudioGroup group) const {
  const float master = DecibelsToLinear(decibels_[0]);
  switch (group) {
    case AudioGroup::Master:
      return master;
    case AudioGroup::Music:
      return master * DecibelsToLinear(decibels_[1]);
    case AudioGroup::FX:
      return master * DecibelsToLinear(decibels_[2]);
  }
  return master;
}

float AudioMixer::DecibelsToLinear(float decibels) {
  // The floor gives true silence instead of the 0.0001 the formula yields at -80 dB; -20 dB gives
  // 0.1.
  if (!(decibels > kMinDecibels)) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
  // 0.0001 is the gain at -80 dB; anything smaller, zero and NaN included, goes to the floor
  // without reaching the logarithm.
  if (!(linear > 0.0001f)) return kMinDecibels;
  return std::max(kMinDecibels, 20.0f * std::log10(linear));
}

}  // namespace sprigel::engine
