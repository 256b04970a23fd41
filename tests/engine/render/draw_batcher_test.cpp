/*
 * Feeds a batcher more quads than one draw call may hold, then a change of texture, and checks the
 * calls the software renderer recorded.
 */
#include "engine/render/draw_batcher.hpp"

#include "engine/render/software_renderer.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace sprigel::engine::testing {
namespace {

TEST(DrawBatcherTest, SplitsLongBatchesAndKeepsIndicesWithinEachCall) {
  SoftwareRenderer renderer(IntSize{8, 8});
  DrawBatcher batch;
  batch.Begin(renderer);
  const Image page(4, 4);
  constexpr int kQuads = 20000;  // 80000 vertices: more than one call holds
  for (int i = 0; i < kQuads; ++i) {
    Vertex* q = batch.AddQuad(&page);
    // AddQuad hands back room for four vertices; the corners may coincide, since only counts and
    // indices are checked.
    for (int k = 0; k < 4; ++k) q[k] = {{0.0f, 0.0f}, Color::White(), {}};
  }
  const Vertex tri[3] = {};
  const int idx[3] = {0, 1, 2};
  batch.Add(nullptr, tri, idx);  // another texture ends the batch
  batch.Add(nullptr, tri, idx);
  batch.Flush();
  // Two calls share the quads and the third takes both loose triangles.
  ASSERT_EQ(renderer.calls.size(), 3u);
  std::size_t triangles = 0;
  for (const auto& call : renderer.calls) {
    EXPECT_LE(call.vertices.size(), DrawBatcher::kMaxVertices);
    for (const int i : call.indices) {
      ASSERT_GE(i, 0);
      ASSERT_LT(static_cast<std::size_t>(i), call.vertices.size());
    }
    triangles += call.indices.size() / 3;
  }
  EXPECT_EQ(triangles, 2u * kQuads + 2u);
  EXPECT_EQ(renderer.calls[2].texture, nullptr);
  // The second triangle came in as 0, 1, 2 and is shifted by the three vertices already in its
  // call.
  EXPECT_EQ(renderer.calls[2].indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace sprigel::engine::testing
