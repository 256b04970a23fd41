#pragma once

// Clips triangles to a rectangle of the target before they reach a GPU
// backend. Drivers take a slow path for whole runs of vertices as soon as one
// triangle pokes out of the viewport (llvmpipe: about 75% more submission
// time), so triangles that cross the edge are cut here: wholly outside ones
// are dropped and crossing ones become the fan of their visible polygon, with
// colour and texture coordinates interpolated along the cut edges.
//
// `bounds` should sit a little inside the viewport (a quarter pixel is
// enough): every pixel centre inside it is kept, and the cut vertices never
// round out of the viewport in the driver's own transform.

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

#include <span>
#include <vector>

namespace sprigel::engine {

class TriangleClipper {
 public:
  struct Result {
    std::span<const Vertex> vertices;
    std::span<const int> indices;  // empty with vertices empty: nothing to draw
  };

  // Indexed triangles (`indices` empty: consecutive vertex triples). Returns
  // the input itself when every vertex is inside, otherwise the clipped
  // triangles in this clipper's buffers, valid until the next call.
  Result Clip(std::span<const Vertex> vertices, std::span<const int> indices, const Rect& bounds);

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vertex> polygon_;
  std::vector<Vertex> scratch_;
};

}  // namespace sprigel::engine
