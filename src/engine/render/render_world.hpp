#pragma once

// The live cameras and renderers, and the frame's drawing: cameras with a
// target texture first, then screen cameras by depth; each draws the renderers
// of its culling mask that overlap its view, sorted back to front (sorting
// layer, then order in layer, then creation); last come the overlays (the
// screen-space interface) over the game viewport. Draws that share a texture
// page go to the backend together.
//
// A camera's draws are recorded first; those wholly behind opaque quads in
// front of them are left out, and a backmost opaque untextured quad over the
// whole target becomes the camera's clear (see OcclusionCuller). The picture
// stays the same; occlusion culling can be switched off to compare.

#include "engine/core/math.hpp"
#include "engine/render/draw_batcher.hpp"
#include "engine/render/occlusion_culler.hpp"
#include "engine/render/opacity_cache.hpp"
#include "engine/render/renderer.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace sprigel::engine {

class Camera;
class RendererComponent;

// Drawn after every camera, over the whole game viewport: screen-space interfaces.
class OverlayDrawer {
 public:
  virtual ~OverlayDrawer() = default;
  virtual void DrawOverlay(Renderer& renderer, DrawBatcher& batch) = 0;
};

class RenderWorld {
 public:
  void AddRenderer(RendererComponent& r) { renderers_.push_back(&r); }
  void RemoveRenderer(RendererComponent& r);
  void AddCamera(Camera& c) { cameras_.push_back(&c); }
  void RemoveCamera(Camera& c);

  void AddOverlay(OverlayDrawer& o) { overlays_.push_back(&o); }
  void RemoveOverlay(OverlayDrawer& o);

  const std::vector<RendererComponent*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // The live camera tagged "MainCamera", else the first screen camera, else nullptr.
  Camera* mainCamera() const;

  // Draws the whole frame (without presenting it).
  void Render(Renderer& renderer);
  void RenderCamera(Camera& camera, Renderer& renderer);
  // The renderers `camera` would draw, in drawing order.
  std::vector<RendererComponent*> Collect(const Camera& camera) const;
  // The same into `out` (cleared first), for callers that keep the buffer.
  void CollectInto(const Camera& camera, std::vector<RendererComponent*>& out) const;
  // Screen cameras' rects follow the renderer's viewport.
  void UpdateScreenCameras(const IntRect& viewport);

  Color letterboxColor{0.0f, 0.0f, 0.0f, 1.0f};

  bool occlusionCulling() const { return occlusionCulling_; }
  void SetOcclusionCulling(bool on) { occlusionCulling_ = on; }
  // Of the cameras drawn since the last ResetStats: renderers drawn and left out as hidden.
  struct Stats {
    std::uint64_t drawn = 0;
    std::uint64_t hidden = 0;
    std::uint64_t cut = 0;  // drawn only in the parts that can show
  };
  const Stats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  void ClearCameraRect(const Camera& camera, Renderer& renderer, Color color);

  std::vector<RendererComponent*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<OverlayDrawer*> overlays_;
  std::vector<Vertex> scratch_;
  std::vector<int> scratchIndices_;
  std::vector<RendererComponent*> sorted_;
  std::vector<Camera*> cameraOrder_;
  mutable std::vector<std::pair<std::uint64_t, RendererComponent*>> keyed_;
  DrawBatcher batch_;
  OpacityCache opacity_;
  OcclusionCuller culler_;
  std::vector<char> hidden_;
  bool occlusionCulling_ = true;
  Stats stats_;
};

}  // namespace sprigel::engine
