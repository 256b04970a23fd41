/*
 * Paints shapes pixel by pixel and wraps them in sprites. Both functions measure from pixel
 * centres, turn the distance to the shape's edge into a coverage between 0 and 1, and scale alpha
 * by it; shading touches only the colour channels.
 */
#include "app/demo/demo_art.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::demo {

using engine::Color;
using engine::Image;

std::shared_ptr<engine::Sprite> MakeDisc(int diameter, Color color, float pixelsPerUnit) {
  auto image = std::make_shared<Image>(diameter, diameter);
  const float r = static_cast<float>(diameter) * 0.5f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r;
      const float dy = static_cast<float>(y) + 0.5f - r;
      // Coverage falls over the last pixel of the radius: with r = 8, a distance of 7.4 gives 0.6,
      // and 8 or more gives 0.
      const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // A little shade towards the bottom.
      const float shade = 1.0f - 0.15f * (static_cast<float>(y) / static_cast<float>(diameter));
      image->Set(x, y, Image::Pack({color.r * shade, color.g * shade, color.b * shade, color.a * coverage}));
    }
  }
  image->MarkChanged();
  return engine::Sprite::FromImage("disc", std::move(image), pixelsPerUnit);
}

std::shared_ptr<engine::Sprite> MakeBlock(int width, int height, Color color, float pixelsPerUnit) {
  auto image = std::make_shared<Image>(width, height);
  const float radius = static_cast<float>(std::min(width, height)) * 0.2f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      // Clamping finds the nearest point of the inner rectangle, so only corners are rounded. In a
      // 200 by 40 block the radius is 8: pixel (0, 0) lies 10.6 away and gets 0, while (0, 20)
      // lies 7.5 away and gets 1.
      const float cx = std::clamp(fx, radius, static_cast<float>(width) - radius);
      const float cy = std::clamp(fy, radius, static_cast<float>(height) - radius);
      const float d = std::hypot(fx - cx, fy - cy);
      const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
      const float band = fy < static_cast<float>(height) * 0.25f ? 0.8f : 1.0f;
      image->Set(x, y, Image::Pack({color.r * band, color.g * band, color.b * band, color.a * coverage}));
    }
  }
  image->MarkChanged();
  return engine::Sprite::FromImage("block", std::move(image), pixelsPerUnit);
}

}  // namespace sprigel::demo
