#pragma once

// What changing hats does at once (CheckHatChange): the new hat takes effect, then the old one is
// undone. Turnips that arrive later are not adjusted; the other hats act where their rules are.

#include "data/enums.hpp"
#include "data/zevova_data.hpp"

#include <span>

namespace sprigel {

struct HatChange {
  bool showGhosts = false;  // every grave's ghost shows
  bool hideGhosts = false;  // every grave's ghost hides
};

// `onStage` are the non-player turnips in the scene.
HatChange CheckHatChange(Hats previous, Hats current, ZevovaData& player,
                         std::span<ZevovaData* const> onStage);

}  // namespace sprigel
