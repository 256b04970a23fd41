/*
 * Passes the address to SDL's opener and turns its zero-on-success result into true, logging
 * failures.
 */
#include "engine/platform/open_url.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace sprigel::engine {

bool OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  spdlog::warn("[Platform] OpenUrl {}: {}", url, SDL_GetError());
  return false;
}

}  // namespace sprigel::engine
