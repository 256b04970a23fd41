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
  for (const int i : indices) indices_.push_back(base + i);
}

Vertex* DrawBatcher::AddQuad(const Image* texture) {
  Prepare(texture, 4);
  const int base = static_cast<int>(vertices_.size());
  vertices_.resize(vertices_.size() + 4);
  for (const int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  return &vertices_[static_cast<std::size_t>(base)];
}

}  // namespace sprigel::engine
