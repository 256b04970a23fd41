/*
 * Turns a float wave into a 16-bit clip on the first Get, and returns that same clip afterwards.
 */
#include "presentation/sound/lazy_clip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sprigel::presentation {

const std::shared_ptr<engine::AudioClip>& LazyClip::Get() const {
  if (!_clip) {
    const synth::Wave wave = _pending.valid() ? _pending.get() : _make();
    _pending = {};
    std::vector<std::int16_t> pcm(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
      // Non-finite samples become silence, since clamp would pass a NaN on to lround; 0.5 is
      // stored as 16384.
      const float s = std::isfinite(wave[i]) ? std::clamp(wave[i], -1.0f, 1.0f) : 0.0f;
      pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    _clip = engine::AudioClip::FromPcm16(_name, synth::kRate, 1, std::move(pcm));
  }
  return _clip;
}

}  // namespace sprigel::presentation
