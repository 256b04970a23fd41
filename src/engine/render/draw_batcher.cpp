#include "engine/render/draw_batcher.hpp"

namespace sprigel::engine {

void DrawBatcher::Begin(Renderer& renderer) {
  renderer_ = &renderer;
  texture_ = nullptr;
  vertices_.clear();
  indices_.clear();
}

void DrawBatcher::Flush() {
  if (renderer_ != nullptr && !indices_.empty()) renderer_->DrawTriangles(texture_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

void DrawBatcher::Prepare(const Image* texture, std::size_t vertexCount) {
  if (texture != texture_ || vertices_.size() + vertexCount > kMaxVertices) {
    Flush();
    texture_ = texture;
  }
}

void DrawBatcher::Add(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  Prepare(texture, vertices.size());
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  const std::size_t first = indices_.size();
  indices_.resize(first + indices.size());
  int* out = indices_.data() + first;
  for (std::size_t k = 0; k < indices.size(); ++k) out[k] = base + indices[k];
}

void DrawBatcher::Add(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Affine2& toPixels) {
  if (vertices.empty() || indices.empty()) return;
  Add(texture, vertices, indices);
  // Add may have flushed first: the new vertices are the last ones either way.
  for (std::size_t k = vertices_.size() - vertices.size(); k < vertices_.size(); ++k)
    vertices_[k].position = toPixels.Apply(vertices_[k].position);
}

Vertex* DrawBatcher::AddQuad(const Image* texture) {
  Prepare(texture, 4);
  const int base = static_cast<int>(vertices_.size());
  vertices_.resize(vertices_.size() + 4);
  const std::size_t first = indices_.size();
  indices_.resize(first + 6);
  int* out = indices_.data() + first;
  out[0] = base;
  out[1] = base + 1;
  out[2] = base + 2;
  out[3] = base;
  out[4] = base + 2;
  out[5] = base + 3;
  return &vertices_[static_cast<std::size_t>(base)];
}

}  // namespace sprigel::engine
