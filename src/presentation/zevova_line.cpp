/*
 * Shapes a limb from its two ends and its length, then samples the curve into the line renderer.
 * Both steps read the public points as they stand, so after an end moves, Bend has to run before
 * DrawLine or the old joint is drawn.
 */
#include "presentation/zevova_line.hpp"

#include "engine/render/line_renderer.hpp"
#include "lib/bezier_utils.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::presentation {

ZevovaLine::ZevovaLine(engine::LineRenderer& line) : _line(&line) {
  line.SetStartWidth(kWidth);
  line.SetEndWidth(kWidth);
  line.SetNumCornerVertices(kRoundVertices);
  line.SetNumCapVertices(kRoundVertices);
}

void ZevovaLine::Bend(float length, float side) {
  const engine::Vec3 span = transformTo - transformFrom;
  const float reach = std::sqrt(span.x * span.x + span.y * span.y);
  const float half = length / 2;
  // Pythagoras on half the limb: length 1 and reach 0.6 give sqrt(0.25 - 0.09) = 0.4. Ends further
  // apart than the length would make this negative; the clamp gives 0, a straight limb.
  const float out = std::sqrt(std::max(half * half - reach * reach / 4, 0.0f));
  const engine::Vec3 mid = (transformFrom + transformTo) * 0.5f;
  // Coinciding ends have no direction, and the normal below would divide by zero, so the joint
  // goes out along x.
  if (reach < 1e-5f) {
    transformMed = mid + engine::Vec3{side * out, 0, 0};
    return;
  }
  // Perpendicular to the limb, toward `side` along x (up for a limb lying flat).
  engine::Vec3 normal{-span.y / reach, span.x / reach, 0};
  if (normal.x * side < 0 || (normal.x == 0 && normal.y < 0)) normal = normal * -1.0f;
  transformMed = mid + normal * out;
}

void ZevovaLine::DrawLine() {
  if (_line == nullptr) return;
  // t = 0, 0.1, ..., 0.9 and the end itself.
  constexpr int kSamples = static_cast<int>(1 / kStep) + 1;
  _points.resize(kSamples);
  for (int i = 0; i < kSamples - 1; ++i)
    _points[static_cast<std::size_t>(i)] =
        Point(transformFrom, transformMed, transformTo, kStep * static_cast<float>(i));
  _points.back() = {transformTo.x, transformTo.y, 0};
  if (_line->positionCount() != kSamples) _line->SetPositionCount(kSamples);
  _line->SetPositions(_points);
}

engine::Vec3 ZevovaLine::Point(engine::Vec3 from, engine::Vec3 med, engine::Vec3 to, float t) {
  return {BezierUtils::BezGetX(t, from.x, med.x, med.x, to.x),
          BezierUtils::BezGetY(t, from.y, med.y, med.y, to.y), 0};
}

void BendAndDraw(ZevovaLine (&limbs)[4], float legLength, float armLength) {
  // Both knees bend toward +x, while the two arms bend to opposite sides.
  limbs[0].Bend(legLength, 1);
  limbs[1].Bend(legLength, 1);
  limbs[2].Bend(armLength, -1);
  limbs[3].Bend(armLength, 1);
  for (ZevovaLine& limb : limbs) limb.DrawLine();
}

}  // namespace sprigel::presentation
