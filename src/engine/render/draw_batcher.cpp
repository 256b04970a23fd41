/*
 * Draws land in one shared vertex and index buffer, after Prepare has decided whether a new batch
 * or run must start. Outside recording, Flush sends that buffer to the renderer given to Begin and
 * empties it. While recording, the same buffer grows without being sent, and items and runs mark
 * ranges in it. Replay swaps the recording aside, switches recording off and feeds the visible
 * items back through the ordinary batching path. BatchingRenderer leads ordinary DrawTriangles
 * calls into the same path.
 */
#include "engine/render/draw_batcher.hpp"

#include <algorithm>
#include <numeric>

namespace sprigel::engine {

namespace {
std::uint32_t U32(std::size_t n) {
  return static_cast<std::uint32_t>(n);
}
}  // namespace

void DrawBatcher::Begin(Renderer& renderer) {
  renderer_ = &renderer;
  texture_ = nullptr;
  recording_ = false;
  vertices_.clear();
  indices_.clear();
}

void DrawBatcher::Flush() {
  if (recording_) return;  // sent by Replay
  if (renderer_ != nullptr && !indices_.empty()) renderer_->DrawTriangles(texture_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

void DrawBatcher::BeginRecording(Renderer& renderer) {
  Begin(renderer);
  recording_ = true;
  items_.clear();
  runs_.clear();
}

// End positions are unknown while an item or run is still growing, so they are filled in here from
// the current buffer sizes. Calling it again with nothing added writes the same values.
void DrawBatcher::CloseRecord() {
  if (!items_.empty()) {
    items_.back().endVertex = U32(vertices_.size());
    items_.back().endRun = U32(runs_.size());
  }
  if (!runs_.empty()) runs_.back().endIndex = U32(indices_.size());
}

void DrawBatcher::BeginItem() {
  if (!recording_) return;
  CloseRecord();
  // All ranges start empty. An item that draws nothing keeps firstRun equal to endRun, and Replay
  // sends nothing for it.
  items_.push_back({U32(vertices_.size()), U32(vertices_.size()), U32(runs_.size()), U32(runs_.size())});
}

void DrawBatcher::Prepare(const Image* texture, std::size_t vertexCount) {
  if (recording_) {
    // A draw made before any BeginItem opens item 0 itself, so items_.back() below is valid.
    if (items_.empty()) BeginItem();
    // A new run at a texture change and at the start of each item.
    if (runs_.size() == items_.back().firstRun || runs_.back().texture != texture) {
      if (!runs_.empty()) runs_.back().endIndex = U32(indices_.size());
      runs_.push_back({texture, U32(indices_.size()), U32(indices_.size())});
    }
    // No vertex limit applies here; Replay applies it when it batches the items again.
    return;
  }
  // With 65534 vertices pending, a quad would make 65538, above 65536, so the pending ones go
  // first. A single draw larger than the limit is still sent whole.
  if (texture != texture_ || vertices_.size() + vertexCount > kMaxVertices) {
    Flush();
    texture_ = texture;
  }
}

void DrawBatcher::Append(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                         int offset) {
  Prepare(texture, vertices.size());
  // Read after Prepare, because a flush there empties the buffer and moves the base back to 0.
  const int base = static_cast<int>(vertices_.size()) + offset;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  const std::size_t first = indices_.size();
  indices_.resize(first + indices.size());
  int* out = indices_.data() + first;
  for (std::size_t k = 0; k < indices.size(); ++k) out[k] = base + indices[k];
}

void DrawBatcher::Add(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  Append(texture, vertices, indices, 0);
}

void DrawBatcher::Add(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Affine2& toPixels) {
  // Without this check, empty indices would add no vertices, yet the loop below would map earlier
  // ones a second time.
  if (vertices.empty() || indices.empty()) return;
  Add(texture, vertices, indices);
  // Add may have flushed first: the new vertices are the last ones either way.
  for (std::size_t k = vertices_.size() - vertices.size(); k < vertices_.size(); ++k)
    vertices_[k].position = toPixels.Apply(vertices_[k].position);
}

// The pointer holds only until the next call that adds or clears vertices, so fill all four
// corners first. The triangles 0-1-2 and 0-2-3 share a diagonal.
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

void DrawBatcher::Replay(std::span<const char> hidden, std::span<const Replacement> replacements,
                         std::span<const Vertex> pool) {
  if (!recording_) return;
  CloseRecord();
  // After the swaps items_ and runs_ hold whatever the replay buffers held before, so the recorded
  // spans must be read before Replay.
  replayVertices_.swap(vertices_);
  replayIndices_.swap(indices_);
  replayItems_.swap(items_);
  replayRuns_.swap(runs_);
  // Must be off before the loop, or Prepare would record again and Flush would send nothing.
  recording_ = false;
  vertices_.clear();
  indices_.clear();
  texture_ = nullptr;
  // Moves forward only, which is why replacements must be sorted by item. Of several for one item,
  // the first is used.
  std::size_t next = 0;
  for (std::size_t i = 0; i < replayItems_.size(); ++i) {
    while (next < replacements.size() && replacements[next].item < i) ++next;
    if (i < hidden.size() && hidden[i] != 0) continue;
    const Item& item = replayItems_[i];
    // The replacement takes its texture from the item's first run, so an item without runs cannot
    // be replaced.
    if (next < replacements.size() && replacements[next].item == i && item.endRun > item.firstRun) {
      const Replacement& r = replacements[next];
      const Image* texture = replayRuns_[item.firstRun].texture;
      // An incomplete quad at the end is left out: the range 10 to 20 gives quads at 10 and 14
      // only.
      for (std::uint32_t v = r.firstVertex; v + 4 <= r.endVertex; v += 4) {
        Vertex* q = AddQuad(texture);
        std::copy(pool.begin() + v, pool.begin() + v + 4, q);
      }
      continue;
    }
    const std::span<const Vertex> vertices(replayVertices_.data() + item.firstVertex,
                                           item.endVertex - item.firstVertex);
    for (std::uint32_t r = item.firstRun; r < item.endRun; ++r) {
      const Run& run = replayRuns_[r];
      if (run.endIndex == run.firstIndex) continue;
      // Recorded indices count from the start of the recording, so the item's first vertex is
      // subtracted. With 8 vertices pending and firstVertex 100, index 103 becomes 8 - 100 + 103 =
      // 11. Each run brings all the item's vertices, as its indices may refer to any of them.
      Append(run.texture, vertices,
             std::span<const int>(replayIndices_.data() + run.firstIndex, run.endIndex - run.firstIndex),
             -static_cast<int>(item.firstVertex));
    }
  }
  Flush();
}

void BatchingRenderer::DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (indices.empty()) {
    // A plain list: every vertex in order.
    list_.resize(vertices.size() - vertices.size() % 3);
    // Seven vertices give the indices 0 to 5; the seventh completes no triangle and is not drawn.
    std::iota(list_.begin(), list_.end(), 0);
    indices = list_;
  }
  batch_.Add(texture, vertices, indices);
}

}  // namespace sprigel::engine
