#pragma once

// Gathers the triangles of consecutive draws that share a texture page and
// hands them to the Renderer in one call. The buffers are kept between frames,
// so a steady scene draws without allocating.

#include "engine/render/renderer.hpp"

#include <span>
#include <vector>

namespace sprigel::engine {

class DrawBatcher {
 public:
  // Vertices at which a batch is sent even without a texture change.
  static constexpr std::size_t kMaxVertices = 1u << 16;

  void Begin(Renderer& renderer);
  // Sends what is pending; call before the target changes and at the end.
  void Flush();

  // Indexed triangles; `indices` refer to `vertices` (from 0).
  void Add(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  // The same with every position mapped through `toPixels` on the way in.
  void Add(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices,
           const Affine2& toPixels);
  // Room for one quad (corners in order around it), drawn as two triangles.
  Vertex* AddQuad(const Image* texture);

  std::size_t pendingVertices() const { return vertices_.size(); }

 private:
  void Prepare(const Image* texture, std::size_t vertexCount);

  Renderer* renderer_ = nullptr;
  const Image* texture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace sprigel::engine
