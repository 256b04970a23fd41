#pragma once

// The tunes' instruments: each renders one note, its ringing tail included, at unit loudness.
// Notes repeat a lot in a tune, so a cache renders each (instrument, pitch, length) once.

#include "presentation/sound/synth_wave.hpp"

#include <map>
#include <tuple>

namespace sprigel::presentation::synth {

enum class Instrument { MusicBox, Pluck, Pad, Bass, Kick, Shaker, Snare, Tick };

// A note of `seconds` (the tail rings on past it) at the MIDI pitch.
Wave RenderNote(Instrument instrument, double midi, double seconds);

class NoteCache {
 public:
  const Wave& Note(Instrument instrument, double midi, double seconds);
  std::size_t size() const { return _notes.size(); }

 private:
  std::map<std::tuple<Instrument, int, std::size_t>, Wave> _notes;
};

}  // namespace sprigel::presentation::synth
