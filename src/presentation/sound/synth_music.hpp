#pragma once

// The tunes: one looping tune per age band with its run layer (the same tempo and length, so the
// two stay in step when started together), the birth lullaby and the menu tune.

#include "presentation/sound/synth_instruments.hpp"
#include "presentation/sound/synth_wave.hpp"

namespace sprigel::presentation::synth {

enum class Piece {
  Childhood,
  ChildhoodRun,
  Youth,
  YouthRun,
  Adulthood,
  AdulthoodRun,
  Old,
  OldRun,
  Born,
  Menu,
};

inline constexpr double kBornSeconds = 20.333;

// Normalised and ready to loop (the birth lullaby plays once and fades out).
Wave RenderPiece(Piece piece, NoteCache& cache);
bool PieceLoops(Piece piece);

}  // namespace sprigel::presentation::synth
