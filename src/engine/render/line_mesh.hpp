#pragma once

// Turns a polyline into triangles of a given width: one quad per segment,
// joints filled with a mitred inner corner and a rounded (or mitred/bevelled)
// outer corner, ends optionally rounded. Positions stay in the points' units;
// u runs 0..1 along the line, v 0..1 across it.

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

#include <span>
#include <vector>

namespace sprigel::engine {

struct LineStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  // Extra vertices along a rounded joint of a right angle or more (gentler
  // bends use fewer); 0 gives mitred joints (bevelled when very sharp).
  int numCornerVertices = 0;
  // Extra vertices along each rounded end; 0 gives square-cut ends.
  int numCapVertices = 0;
};

class LineMeshBuilder {
 public:
  // Replaces `vertices` and `indices` with the mesh of `points`. Fewer than two
  // distinct points give no triangles.
  void Build(std::span<const Vec2> points, const LineStyle& style, std::vector<Vertex>& vertices,
             std::vector<int>& indices);

 private:
  struct Joint {
    int inLeft, inRight, outLeft, outRight;
  };

  int Push(Vec2 p, Color c, Vec2 uv);
  void Triangle(int a, int b, int c);
  void Fan(int hub, int from, int to, Vec2 center, float radius, Vec2 start, float sweep, int steps, Color c,
           float u);
  void BuildJoint(std::size_t i, float hw, Color c, float u, Joint& joint);

  std::vector<Vec2> points_;
  std::vector<float> lengths_;
  std::vector<Vec2> dirs_;  // unit direction of each segment
  float cosSlice_ = 0.0f;   // cosine of the widest slice of a rounded joint
  std::vector<Joint> joints_;
  std::vector<Vertex>* vertices_ = nullptr;
  std::vector<int>* indices_ = nullptr;
  const LineStyle* style_ = nullptr;
};

}  // namespace sprigel::engine
