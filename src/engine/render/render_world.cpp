/*
 * Keeps plain pointers to registered cameras, renderers and overlays, and turns them into one
 * frame. Render orders the cameras and hands them to RenderCamera, which gathers the visible
 * renderers through CollectInto and draws them either straight through the batch or by recording,
 * culling and replaying. The sorting, scratch and hidden-flag buffers are members reused from
 * camera to camera, so one camera has to be finished before the next begins.
 */
#include "engine/render/render_world.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer_component.hpp"

#include <algorithm>

namespace sprigel::engine {

// Erases every entry equal to the pointer: a renderer added twice goes in one call, and one that
// was never added changes nothing.
void RenderWorld::RemoveRenderer(RendererComponent& r) {
  std::erase(renderers_, &r);
}

void RenderWorld::RemoveCamera(Camera& c) {
  std::erase(cameras_, &c);
}

void RenderWorld::RemoveOverlay(OverlayDrawer& o) {
  std::erase(overlays_, &o);
}

Camera* RenderWorld::mainCamera() const {
  for (Camera* c : cameras_) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  for (Camera* c : cameras_) {
    if (!c->targetTexture()) return c;
  }
  return nullptr;
}

void RenderWorld::UpdateScreenCameras(const IntRect& viewport) {
  for (Camera* c : cameras_) {
    if (!c->targetTexture()) c->SetScreenViewport(viewport);
  }
}

std::vector<RendererComponent*> RenderWorld::Collect(const Camera& camera) const {
  std::vector<RendererComponent*> out;
  CollectInto(camera, out);
  return out;
}

void RenderWorld::CollectInto(const Camera& camera, std::vector<RendererComponent*>& out) const {
  // Shared scratch that even this const method overwrites, so two calls must not overlap.
  keyed_.clear();
  const Rect view = camera.worldRect();
  const std::uint32_t mask = camera.cullingMask();
  for (RendererComponent* r : renderers_) {
    const int layer = r->gameObject().layer();
    // Layer 5 tests bit 0x20 of the mask. A layer outside 0..31 has no bit, so it skips the test
    // and every camera accepts it; the range check also keeps the shift defined.
    if (layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) == 0) continue;
    const Rect b = r->worldBounds();
    if ((b.width > 0.0f || b.height > 0.0f) && !b.Overlaps(view)) continue;
    keyed_.emplace_back(SortKey(*r), r);
  }
  // The key orders as DrawsBefore does; creation order makes it total.
  std::sort(keyed_.begin(), keyed_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.clear();
  for (const auto& [key, r] : keyed_) out.push_back(r);
}

void RenderWorld::ClearCameraRect(const Camera& camera, Renderer& renderer, Color bg) {
  const IntRect& pr = camera.pixelRect();
  const IntSize ts = renderer.targetSize();
  // Clear wipes the whole target, so it serves only a camera that covers all of it. With a rect at
  // x 240, 1440 wide, in a 1920 × 1080 target, a quad from 240 to 1680 is drawn instead and the
  // sides stay as they were.
  if (pr.x == 0 && pr.y == 0 && pr.width == ts.width && pr.height == ts.height) {
    renderer.Clear(bg);
    return;
  }
  const float x0 = static_cast<float>(pr.x), y0 = static_cast<float>(pr.y);
  const float x1 = x0 + static_cast<float>(pr.width), y1 = y0 + static_cast<float>(pr.height);
  const Vertex quad[6] = {{{x0, y0}, bg, {}}, {{x1, y0}, bg, {}}, {{x1, y1}, bg, {}},
                          {{x0, y0}, bg, {}}, {{x1, y1}, bg, {}}, {{x0, y1}, bg, {}}};
  renderer.DrawTriangles(nullptr, quad, {});
}

void RenderWorld::RenderCamera(Camera& camera, Renderer& renderer) {
  RenderTexture* target = camera.targetTexture().get();
  renderer.SetTarget(target);
  if (target != nullptr) {
    camera.SetScreenViewport({0, 0, target->width(), target->height()});
  } else {
    camera.SetScreenViewport(renderer.viewport());
  }
  CollectInto(camera, sorted_);
  const Affine2 toPixels = camera.worldToTargetPixels();
  if (!occlusionCulling_) {
    if (camera.clearFlags() == CameraClearFlags::SolidColor)
      ClearCameraRect(camera, renderer, camera.backgroundColor());
    batch_.Begin(renderer);
    // Triangles sent straight to the renderer join the batch, so they keep their place.
    BatchingRenderer batching(renderer, batch_);
    DrawContext context{batching, camera, toPixels, scratch_, scratchIndices_, batch_};
    for (RendererComponent* r : sorted_) r->Draw(context);
    batch_.Flush();
    stats_.drawn += sorted_.size();
  } else {
    // Everything is recorded first, so what lies hidden can be left out.
    batch_.BeginRecording(renderer);
    BatchingRenderer recorder(renderer, batch_);
    DrawContext context{recorder, camera, toPixels, scratch_, scratchIndices_, batch_};
    for (RendererComponent* r : sorted_) {
      // Starts one item per renderer, so the flags in hidden_ can be counted against sorted_
      // below.
      batch_.BeginItem();
      r->Draw(context);
    }
    batch_.EndItems();
    const IntRect& pr = camera.pixelRect();
    const IntSize ts = renderer.targetSize();
    // Only a camera over the whole target clears exactly what a quad over the target fills.
    const bool wholeTarget = pr.x == 0 && pr.y == 0 && pr.width == ts.width && pr.height == ts.height;
    const CullResult cull =
        culler_.Cull(batch_, {ts, wholeTarget, renderer.CutsQuadsExactly()}, opacity_, hidden_);
    // The clear waits for the cull result but must precede Replay, or it would wipe the replayed
    // draws. A colour from the culler wins over the camera's own background.
    if (cull.clearWith) {
      renderer.Clear(*cull.clearWith);
    } else if (camera.clearFlags() == CameraClearFlags::SolidColor) {
      ClearCameraRect(camera, renderer, camera.backgroundColor());
    }
    batch_.Replay(hidden_, culler_.replacements(), culler_.pool());
    stats_.cut += culler_.replacements().size();
    // With 10 sorted renderers and 3 flags set, hidden grows by 3 and drawn by 7; cut is not
    // subtracted from drawn.
    const std::size_t hidden = static_cast<std::size_t>(std::count(hidden_.begin(), hidden_.end(), 1));
    stats_.hidden += hidden;
    stats_.drawn += sorted_.size() - hidden;
  }
  if (target != nullptr) {
    // ReadPixels reads the current target, so this comes after the draws are submitted and before
    // the screen is selected again.
    if (target->readBack()) {
      // Copy-assigned so the texture keeps its id (and caches stay valid).
      const Image pixels = renderer.ReadPixels();
      *target->image() = pixels;
    }
    renderer.SetTarget(nullptr);
  }
}

void RenderWorld::Render(Renderer& renderer) {
  opacity_.NextFrame();
  renderer.SetTarget(nullptr);
  renderer.Clear(letterboxColor);
  UpdateScreenCameras(renderer.viewport());
  // Sorting a copy leaves cameras_ in registration order, on which mainCamera's choice of the
  // first match depends.
  cameraOrder_.assign(cameras_.begin(), cameras_.end());
  // Texture cameras go first, whatever their depth, so screen cameras can show their pictures in
  // the same frame. Screen cameras at depths 0 and -1 and a texture camera at 5 run as 5, -1, 0;
  // equal depths keep registration order.
  std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
    const bool at = a->targetTexture() != nullptr;
    const bool bt = b->targetTexture() != nullptr;
    if (at != bt) return at;
    return a->depth() < b->depth();
  });
  for (Camera* c : cameraOrder_) {
    if (c->targetTexture() == nullptr || c->FilmsThisFrame()) RenderCamera(*c, renderer);
  }
  renderer.SetTarget(nullptr);
  for (OverlayDrawer* o : overlays_) {
    // Each overlay is flushed before the next starts, so later ones land on top.
    batch_.Begin(renderer);
    o->DrawOverlay(renderer, batch_);
    batch_.Flush();
  }
}

}  // namespace sprigel::engine
