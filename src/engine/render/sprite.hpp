#pragma once

// A named piece of a texture page: the pixel rectangle it covers, its pivot and
// its pixels per world unit. Art atlases fill sprites; renderers draw them.

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

#include <memory>
#include <string>

namespace sprigel::engine {

struct Sprite {
  std::string name;
  std::shared_ptr<const Image> page;
  // Pixels of `page`, x right and y down from the page's top-left corner.
  Rect rect;
  // The origin as a fraction of the rect, from its bottom-left: (0.5, 0.5) is the centre.
  Vec2 pivot{0.5f, 0.5f};
  // Pixels per world unit; an atlas rasterised at twice the size uses 200.
  float pixelsPerUnit = 100.0f;

  // Size in world units.
  Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Local bounds around the pivot in world units.
  Rect bounds() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }

  // The rect in texture coordinates (0..1 over the page, v down); the whole
  // range without a page.
  Rect uvRect() const {
    if (!page || page->empty()) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float pw = static_cast<float>(page->width()), ph = static_cast<float>(page->height());
    return {rect.x / pw, rect.y / ph, rect.width / pw, rect.height / ph};
  }

  // A sprite covering a whole image.
  static std::shared_ptr<Sprite> FromImage(std::string name, std::shared_ptr<const Image> image,
                                           float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = {0.0f, 0.0f, static_cast<float>(image->width()), static_cast<float>(image->height())};
    s->page = std::move(image);
    s->pixelsPerUnit = pixelsPerUnit;
    s->pivot = pivot;
    return s;
  }
};

}  // namespace sprigel::engine
