/*
 * Converts points between world space, the camera's 0..1 viewport and picture pixels, and keeps
 * the camera registered with the render world while it is live. SetRect and SetScreenViewport boil
 * the normalised rect and the picture down to pixelRect_; the conversions combine that with
 * worldRect, which is derived from the transform on each call.
 */
#include "engine/render/camera.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_world.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

// An explicit aspect wins, then the pixel rect's shape; 16:9 stands in when the rect has no height
// to divide by.
float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  return pixelRect_.height > 0 ? static_cast<float>(pixelRect_.width) / static_cast<float>(pixelRect_.height)
                               : 16.0f / 9.0f;
}

void Camera::SetRect(Rect normalized) {
  // Kept inside the picture, as a camera cannot draw outside it.
  const float x0 = Clamp01(normalized.x), y0 = Clamp01(normalized.y);
  const float x1 = Clamp01(normalized.xMax()), y1 = Clamp01(normalized.yMax());
  rect_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  // pixelRect_ depends on rect_, so it is rebuilt against the same picture.
  SetScreenViewport(screenViewport_);
}

void Camera::SetScreenViewport(IntRect picture) {
  screenViewport_ = picture;
  const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
  // Edges are rounded rather than widths, so neighbouring cameras meet without gap or overlap: at
  // width 1001, a split at 0.5 lands on 501 for both.
  const int x0 = static_cast<int>(std::lround(rect_.x * w));
  const int x1 = static_cast<int>(std::lround(rect_.xMax() * w));
  // Target pixels run top-down, the rect bottom-up.
  const int top = static_cast<int>(std::lround((1.0f - rect_.yMax()) * h));
  // In a picture 1080 high, a rect with y from 0 to 0.5 gives top 540 and bottom 1080, the lower
  // half.
  const int bottom = static_cast<int>(std::lround((1.0f - rect_.y) * h));
  pixelRect_ = {picture.x + x0, picture.y + top, x1 - x0, bottom - top};
}

Vec2 Camera::ScreenOrigin() const {
  return {
      static_cast<float>(pixelRect_.x - screenViewport_.x),
      static_cast<float>(screenViewport_.y + screenViewport_.height - (pixelRect_.y + pixelRect_.height))};
}

// Size 5.4 at 16:9 shows 19.2 by 10.8 world units.
Rect Camera::worldRect() const {
  const Vec3 p = transform().position();
  const float halfH = orthographicSize_;
  const float halfW = orthographicSize_ * aspect();
  return {p.x - halfW, p.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Rect r = worldRect();
  return {(world.x - r.x) / r.width, (world.y - r.y) / r.height, world.z - transform().position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Rect r = worldRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z + transform().position().z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  const Vec2 o = ScreenOrigin();
  return {o.x + v.x * static_cast<float>(pixelRect_.width), o.y + v.y * static_cast<float>(pixelRect_.height),
          v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  // An empty pixel rect counts as 1 pixel to keep the division finite.
  const float w = pixelRect_.width > 0 ? static_cast<float>(pixelRect_.width) : 1.0f;
  const float h = pixelRect_.height > 0 ? static_cast<float>(pixelRect_.height) : 1.0f;
  const Vec2 o = ScreenOrigin();
  return ViewportToWorldPoint({(screen.x - o.x) / w, (screen.y - o.y) / h, screen.z});
}

Affine2 Camera::worldToTargetPixels() const {
  const Rect r = worldRect();
  const float sx = static_cast<float>(pixelRect_.width) / r.width;
  const float sy = static_cast<float>(pixelRect_.height) / r.height;
  // x: (wx - r.x) * sx + rect.x ; y: rect.y + (r.yMax - wy) * sy
  return {sx,
          0.0f,
          0.0f,
          -sy,
          static_cast<float>(pixelRect_.x) - r.x * sx,
          static_cast<float>(pixelRect_.y) + r.yMax() * sy};
}

// Does nothing when the engine has no renderer.
void Camera::Render() {
  if (Renderer* renderer = engine().renderer()) engine().renderWorld().RenderCamera(*this, *renderer);
}

void Camera::EngineLiveChanged(bool live) {
  if (live) {
    engine().renderWorld().AddCamera(*this);
  } else {
    engine().renderWorld().RemoveCamera(*this);
  }
}

}  // namespace sprigel::engine
