/*
 * Turns what SDL says about display 0 into Resolution values, answering with an empty result while
 * the video subsystem is off.
 */
#include "app/root/display_modes.hpp"

#include <SDL.h>

namespace sprigel {

namespace {
constexpr int kDisplay = 0;

Resolution FromMode(const SDL_DisplayMode& mode) {
  return Resolution{mode.w, mode.h, mode.refresh_rate};
}
}  // namespace

std::vector<Resolution> ReportedDisplayModes() {
  std::vector<Resolution> modes;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return modes;
  const int count = SDL_GetNumDisplayModes(kDisplay);
  // SDL reports failure as a negative count, which skips the loop; a mode that cannot be read is
  // left out.
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(kDisplay, i, &mode) == 0) modes.push_back(FromMode(mode));
  }
  return modes;
}

Resolution CurrentDisplayMode() {
  SDL_DisplayMode mode{};
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetCurrentDisplayMode(kDisplay, &mode) != 0) return {};
  return FromMode(mode);
}

}  // namespace sprigel
