#pragma once

// A clip of the game's own synthesiser, made the first time it is asked for (on the main thread),
// then kept as 16-bit samples. A clip handed to a worker beforehand takes the worker's samples,
// waiting for them if they are not ready yet.

#include "engine/audio/audio_clip.hpp"
#include "presentation/sound/synth_wave.hpp"

#include <functional>
#include <future>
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
  // A fresh rendering of the samples, before they are stored. Safe on any thread.
  synth::Wave Render() const { return _make(); }
  // Where the samples will come from once a worker has rendered them.
  void SetPending(std::shared_future<synth::Wave> samples) const { _pending = std::move(samples); }

 private:
  std::string _name;
  std::function<synth::Wave()> _make;
  mutable std::shared_future<synth::Wave> _pending;
  mutable std::shared_ptr<engine::AudioClip> _clip;
};

}  // namespace sprigel::presentation
