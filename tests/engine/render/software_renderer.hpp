#pragma once

// A small software implementation of the Renderer for the render tests: it
// fills triangles at pixel centres (nearest texels, premultiplied "over"
// blending), keeps one picture per target and records every draw call.

#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"

#include <map>
#include <vector>

namespace sprigel::engine::testing {

class SoftwareRenderer final : public Renderer {
 public:
  struct Call {
    const Image* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  // `logical` > 0 letterboxes the game picture inside the output.
  explicit SoftwareRenderer(IntSize output, IntSize logical = {});

  IntSize outputSize() const override { return {screen_.width(), screen_.height()}; }
  IntRect viewport() const override;
  void SetTarget(RenderTexture* target) override { target_ = target; }
  IntSize targetSize() const override;
  void Clear(Color color) override;
  void DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  Image ReadPixels(const IntRect* area = nullptr) override;
  void Present() override { ++presents; }
  bool CutsQuadsExactly() const override { return cutsQuads; }

  const Image& screen() const { return screen_; }
  // Every DrawTriangles since the last ClearCalls.
  std::vector<Call> calls;
  void ClearCalls() { calls.clear(); }
  int presents = 0;
  int clears = 0;
  // Lets the render world cut partly hidden quads (exact here for textures of one colour).
  bool cutsQuads = false;

 private:
  Image& Current();
  void FillTriangle(Image& dst, const Image* texture, const Vertex& a, const Vertex& b, const Vertex& c);

  Image screen_;
  IntSize logical_;
  RenderTexture* target_ = nullptr;
  std::map<const RenderTexture*, Image> targets_;
};

}  // namespace sprigel::engine::testing
