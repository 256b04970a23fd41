#pragma once

// The base of components that draw (sprites, lines, particles): sorting layer
// and order, and a Draw that emits triangles through a DrawContext. Live
// renderers register with the RenderWorld.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw_batcher.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_layers.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sprigel::engine {

class Camera;

// What a renderer needs to draw for one camera. Renderers add their triangles
// to `batch` (which merges neighbours sharing a texture page) and may use the
// scratch buffers for meshes they build first.
struct DrawContext {
  Renderer& renderer;
  const Camera& camera;
  Affine2 worldToPixels;  // world units to target pixels (y down)
  std::vector<Vertex>& scratch;
  std::vector<int>& scratchIndices;
  DrawBatcher& batch;
};

class RendererComponent : public Component {
 public:
  RendererComponent();

  std::string_view sortingLayerName() const { return SortingLayerName(sortingLayer_); }
  void SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayerIndex(name); }
  int sortingLayerID() const { return sortingLayer_; }
  void SetSortingLayerID(int index) { sortingLayer_ = index; }
  int sortingOrder() const { return sortingOrder_; }
  // Kept to the signed 16-bit range.
  void SetSortingOrder(int order);
  std::uint64_t creationIndex() const { return creationIndex_; }

  virtual void Draw(DrawContext& context) = 0;

  // World-space bounds for culling; an empty rect is never culled.
  virtual Rect worldBounds() const { return {}; }

 protected:
  void EngineLiveChanged(bool live) override;

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  std::uint64_t creationIndex_;
};

// Whether a is drawn before b.
bool DrawsBefore(const RendererComponent& a, const RendererComponent& b);
// A number that orders renderers as DrawsBefore does (layer, order, then the
// low 32 bits of the creation index).
std::uint64_t SortKey(const RendererComponent& r);

}  // namespace sprigel::engine
