#pragma once

// Gathers the triangles of consecutive draws that share a texture page and
// hands them to the Renderer in one call. The buffers are kept between frames,
// so a steady scene draws without allocating.
//
// While recording, nothing reaches the Renderer: the draws are kept item by
// item (one item per renderer) until Replay, which sends the items not marked
// hidden, in order and batched as above. A hidden item between two draws of
// one page lets them share a call.

#include "engine/render/renderer.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace sprigel::engine {

class DrawBatcher {
 public:
  // Vertices at which a batch is sent even without a texture change.
  static constexpr std::size_t kMaxVertices = 1u << 16;

  // Recorded triangles of one texture page: indices [firstIndex, endIndex) of recordedIndices().
  struct Run {
    const Image* texture;
    std::uint32_t firstIndex;
    std::uint32_t endIndex;
  };
  // What one renderer drew: vertices [firstVertex, endVertex) and runs [firstRun, endRun).
  struct Item {
    std::uint32_t firstVertex;
    std::uint32_t endVertex;
    std::uint32_t firstRun;
    std::uint32_t endRun;
  };

  void Begin(Renderer& renderer);
  // Sends what is pending; call before the target changes and at the end.
  void Flush();

  // Quads drawn instead of an item's own geometry (same texture page): vertices
  // [firstVertex, endVertex) of a pool, four per quad, corners in order.
  struct Replacement {
    std::uint32_t item;
    std::uint32_t firstVertex;
    std::uint32_t endVertex;
  };

  void BeginRecording(Renderer& renderer);
  bool recording() const { return recording_; }
  // What is added from now on belongs to a new item.
  void BeginItem();
  // Closes the last item, so the recording can be read before Replay.
  void EndItems() { CloseRecord(); }
  // Ends recording and sends every item whose entry in `hidden` is not set (no
  // entry: drawn), then flushes. `replacements` (by rising item) take the place
  // of their items' geometry.
  void Replay(std::span<const char> hidden, std::span<const Replacement> replacements = {},
              std::span<const Vertex> pool = {});
  std::span<const Item> recordedItems() const { return items_; }
  std::span<const Run> recordedRuns() const { return runs_; }
  std::span<const Vertex> recordedVertices() const { return vertices_; }
  std::span<const int> recordedIndices() const { return indices_; }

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
  // `indices` refer to `vertices` after `offset` is added to them.
  void Append(const Image* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              int offset);
  void CloseRecord();

  Renderer* renderer_ = nullptr;
  const Image* texture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  bool recording_ = false;
  std::vector<Item> items_;
  std::vector<Run> runs_;
  // The recording being replayed (swapped out of the buffers above).
  std::vector<Vertex> replayVertices_;
  std::vector<int> replayIndices_;
  std::vector<Item> replayItems_;
  std::vector<Run> replayRuns_;
};

// A Renderer for renderers to draw with while their DrawBatcher records: its
// triangles join the batcher (and so the current item); everything else goes
// to the backend.
class BatchingRenderer final : public Renderer {
 public:
  BatchingRenderer(Renderer& backend, DrawBatcher& batch) : backend_(backend), batch_(batch) {}

  IntSize outputSize() const override { return backend_.outputSize(); }
  IntRect viewport() const override { return backend_.viewport(); }
  void SetTarget(RenderTexture* target) override { backend_.SetTarget(target); }
  IntSize targetSize() const override { return backend_.targetSize(); }
  void Clear(Color color) override { backend_.Clear(color); }
  void DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  Image ReadPixels(const IntRect* area = nullptr) override { return backend_.ReadPixels(area); }
  void Present() override { backend_.Present(); }

 private:
  Renderer& backend_;
  DrawBatcher& batch_;
  std::vector<int> list_;
};

}  // namespace sprigel::engine
