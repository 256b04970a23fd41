#pragma once

// The demo's sounds, synthesised: a looping tune and a short hop blip.

#include "engine/audio/audio_clip.hpp"

#include <memory>

namespace sprigel::demo {

std::shared_ptr<engine::AudioClip> MakeTune();
std::shared_ptr<engine::AudioClip> MakeBlip();

}  // namespace sprigel::demo
