#pragma once

// An orthographic camera looking down -z at its transform's x, y.
// orthographicSize is half the visible height in world units. The camera draws
// into `rect` (0..1, from the bottom-left) of its picture: the letterboxed game
// viewport of the screen, or the whole target texture. Screen points are pixels
// of that picture, origin at its bottom-left, y up (as pointer input uses
// them); viewport points run 0..1 over the camera's own rect.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"

#include <cstdint>
#include <memory>

namespace sprigel::engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
 public:
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Width / height; follows the pixel rect unless set (> 0).
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  // Screen cameras draw in increasing depth.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Bits of the GameObject layers this camera draws.
  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { targetTexture_ = std::move(target); }
  // A camera with a target films one drawn frame in `frames` (the first always); the target keeps
  // its last picture in between.
  void SetFilmEvery(int frames) { filmEvery_ = frames > 1 ? frames : 1; }
  // Counts a drawn frame; whether the camera films it.
  bool FilmsThisFrame() { return filmEvery_ <= 1 || drawnFrames_++ % filmEvery_ == 0; }

  // The normalised part of the picture the camera draws into.
  Rect rect() const { return rect_; }
  void SetRect(Rect normalized);
  // The picture `rect` refers to, in target pixels (y down). Set at each render.
  const IntRect& screenViewport() const { return screenViewport_; }
  void SetScreenViewport(IntRect picture);

  // The rect of the target the camera draws into, in target pixels (y down).
  const IntRect& pixelRect() const { return pixelRect_; }
  int pixelWidth() const { return pixelRect_.width; }
  int pixelHeight() const { return pixelRect_.height; }

  // The visible world rectangle.
  Rect worldRect() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // World units to pixels of the target, y down (what renderers draw with).
  Affine2 worldToTargetPixels() const;

  // Renders now into the camera's target (used for snapshots of disabled cameras).
  void Render();

 protected:
  void EngineLiveChanged(bool live) override;

 private:
  // The camera rect's bottom-left corner in screen points.
  Vec2 ScreenOrigin() const;

  float orthographicSize_ = 5.4f;
  float aspect_ = 0.0f;
  Color backgroundColor_{0.0f, 0.0f, 0.0f, 1.0f};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  float depth_ = 0.0f;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  std::shared_ptr<RenderTexture> targetTexture_;
  int filmEvery_ = 1;
  std::uint64_t drawnFrames_ = 0;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  IntRect screenViewport_{0, 0, 1920, 1080};
  IntRect pixelRect_{0, 0, 1920, 1080};
};

}  // namespace sprigel::engine
