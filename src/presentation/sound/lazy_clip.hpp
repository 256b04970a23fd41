#pragma once

// A clip of the game's own synthesiser, made the first time it is asked for (on the main thread),
// then kept as 16-bit samples.

#include "engine/audio/audio_clip.hpp"
#include "presentation/sound/synth_wave.hpp"

#include <functional>
#include <memory>
#include <string>

namespace sprigel::presentation {

class LazyClip {
 public:
  LazyClip(std::string name, std::function<synth::Wave()> make)
      : _name(std::move(name)), _make(std::move(make)) {}

  const std::string& name() const { return _name; }
  // Synthesises on the first call.
  const std::shared_ptr<engine::AudioClip>& Get() const;
  bool ready() const { return _clip != nullptr; }
  // A fresh rendering of the samples, before they are stored.
  synth::Wave Render() const { return _make(); }

 private:
  std::string _name;
  std::function<synth::Wave()> _make;
  mutable std::shared_ptr<engine::AudioClip> _clip;
};

}  // namespace sprigel::presentation
