#pragma once

// PNG files written by the game (screenshots, polaroids): 8 bits a channel, RGB when every pixel is
// opaque and RGBA otherwise, each row filtered by its left neighbour and deflated for speed, so a
// 1080 × 1080 snapshot is written within a frame or so.

#include <cstdint>
#include <span>
#include <vector>

namespace sprigel::engine {

// `argb` holds `width` × `height` straight (not premultiplied) ARGB32 pixels, row by row. Empty on
// failure or for an empty picture.
std::vector<std::uint8_t> WritePng(std::span<const std::uint32_t> argb, int width, int height);

}  // namespace sprigel::engine
