#pragma once

// One sound bank for the whole test program: clips are made on first use and kept.

#include "presentation/sound/sound_bank.hpp"

#include <memory>

namespace sprigel::presentation {

inline std::shared_ptr<const SoundBank> TestSoundBank() {
  static const std::shared_ptr<const SoundBank> bank = std::make_shared<SoundBank>();
  return bank;
}

}  // namespace sprigel::presentation
