#pragma once

// A limb: a cubic Bézier from its root (shoulder or hip) to its end (hand or foot) with the elbow or
// knee as both inner control points, sampled every tenth of the curve into its line. The three
// points are in the line's own space; the look moves them and redraws the line.

#include "engine/core/math.hpp"

#include <vector>

namespace sprigel::engine {
class LineRenderer;
}

namespace sprigel::presentation {

class ZevovaLine {
 public:
  static constexpr float kWidth = 0.07f;
  static constexpr float kStep = 0.1f;
  static constexpr int kRoundVertices = 5;

  ZevovaLine() = default;
  // Sets the line up as a limb (width, rounded joints and caps).
  explicit ZevovaLine(engine::LineRenderer& line);

  engine::LineRenderer& Line() const { return *_line; }
  engine::Vec3 transformFrom, transformMed, transformTo;

  // Bends the joint out to `side` of the straight line from root to end, as far as a limb of two
  // halves `length` long in all must bend to reach.
  void Bend(float length, float side);
  void DrawLine();

  // The curve's point at `t` (0 the root, 1 the end).
  static engine::Vec3 Point(engine::Vec3 from, engine::Vec3 med, engine::Vec3 to, float t);

 private:
  engine::LineRenderer* _line = nullptr;
  std::vector<engine::Vec3> _points;
};

// Knees bend forward and elbows out, as far as limbs of these lengths must to reach; then the four
// limbs (left leg, right leg, left arm, right arm) are drawn.
void BendAndDraw(ZevovaLine (&limbs)[4], float legLength, float armLength);

}  // namespace sprigel::presentation
