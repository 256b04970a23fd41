/*
 * Draws pictures as a single quad: a sprite fitted and filled inside its rectangle, or a chosen
 * part of a texture. Populate works out a local rectangle and the matching texture coordinates,
 * WorldQuad carries the corners to world space, and EmitQuad clips and batches them. A missing or
 * empty picture leaves the texture null.
 */
#include "engine/ui/image.hpp"

#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace sprigel::engine::ui {

namespace {

std::array<Vec2, 4> WorldQuad(const Transform& t, Rect r) {
  const Affine2& m = t.localToWorldMatrix();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.y})};
}

}  // namespace

void Image::SetFillAmount(float f) {
  fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

Vec2 Image::NativeSize() const {
  if (!sprite_) return {0.0f, 0.0f};
  // Art 64 pixels wide at 50 pixels per unit comes out 128 wide. A density of zero or less counts
  // as 100.
  const float ppu = sprite_->pixelsPerUnit > 0.0f ? sprite_->pixelsPerUnit : 100.0f;
  return {sprite_->rect.width * 100.0f / ppu, sprite_->rect.height * 100.0f / ppu};
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  rectTransform().SetSizeWithCurrentAnchors(NativeSize());
}

Rect Image::DrawnRect() const {
  const RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  if (preserveAspect_ && sprite_ && sprite_->rect.width > 0.0f && sprite_->rect.height > 0.0f) {
    const float aspect = sprite_->rect.width / sprite_->rect.height;
    const Vec2 pivot = rt.pivot();
    // A square sprite in a 200 by 100 rectangle takes this branch: w becomes 100, and a pivot of
    // 0.5 moves x in by 50. The floor on the height avoids dividing by zero.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
      const float w = r.height * aspect;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    } else {
      const float h = r.width / aspect;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    }
  }
  if (type_ == ImageType::Filled) {
    // Fill comes after aspect, so it is a fraction of the fitted picture, not of the whole
    // rectangle.
    const float w = r.width * fillAmount_;
    if (fillOrigin_ == FillOrigin::Right) r.x += r.width - w;
    r.width = w;
  }
  return r;
}

void Image::Populate(UiDrawContext& context) {
  const Rect r = DrawnRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const engine::Image* page = nullptr;
  UvRect uv;
  if (sprite_ && sprite_->page && !sprite_->page->empty()) {
    page = sprite_->page.get();
    const Rect s = sprite_->uvRect();
    uv = {s.x, s.y, s.width, s.height};
    if (type_ == ImageType::Filled) {
      // Only the filled part of the picture shows, unstretched.
      if (fillOrigin_ == FillOrigin::Right) uv.u += uv.w * (1.0f - fillAmount_);
      // Narrowed only after the shift above, which needs the full width: a fill of 0.25 from the
      // right moves u by 0.75 w.
      uv.w *= fillAmount_;
    }
  }
  EmitQuad(context, page, WorldQuad(transform(), r), uv, drawColor());
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  // A texture 256 pixels wide showing half its width gives a rectangle 128 wide.
  rectTransform().SetSizeWithCurrentAnchors({static_cast<float>(texture_->width()) * uvRect_.width,
                                             static_cast<float>(texture_->height()) * uvRect_.height});
}

void RawImage::Populate(UiDrawContext& context) {
  const Rect r = rectTransform().rect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const engine::Image* tex = texture_ && !texture_->empty() ? texture_.get() : nullptr;
  // uvRect counts y up from the bottom; the texture's rows run down.
  const UvRect uv{uvRect_.x, 1.0f - uvRect_.y - uvRect_.height, uvRect_.width, uvRect_.height};
  EmitQuad(context, tex, WorldQuad(transform(), r), uv, drawColor());
}

}  // namespace sprigel::engine::ui
