#pragma once

// Cubic Bezier sampling for curves drawn as point lists (limbs, flight paths). Points are any type with
// float members x and y (and z, which the sampled points get as 0).

#include <vector>

namespace sprigel {

class BezierUtils {
 public:
  // (1 - t)^3 a + 3 (1 - t)^2 t b + 3 (1 - t) t^2 c + t^3 d.
  static float BezGetX(float t, float x0, float x1, float x2, float x3) { return Bez(t, x0, x1, x2, x3); }
  static float BezGetY(float t, float y0, float y1, float y2, float y3) { return Bez(t, y0, y1, y2, y3); }

  // The curve's points for t = 0, dt, 2dt, ... (t accumulated) while t stays below 1, then `pt3` itself.
  // A step that is not positive gives only the end point.
  template <typename Point>
  static std::vector<Point> GetBezierPoints(float dt, const Point& pt0, const Point& pt1, const Point& pt2,
                                            const Point& pt3) {
    std::vector<Point> points;
    GetBezierPoints(dt, pt0, pt1, pt2, pt3, points);
    return points;
  }

  // The same into `out` (cleared first), so that a caller drawing every frame reuses its buffer.
  template <typename Point>
  static void GetBezierPoints(float dt, const Point& pt0, const Point& pt1, const Point& pt2,
                              const Point& pt3, std::vector<Point>& out) {
    out.clear();
    if (dt > 0.f) {
      for (float t = 0.f; t < 1.f; t += dt) {
        Point p = pt3;
        p.x = BezGetX(t, pt0.x, pt1.x, pt2.x, pt3.x);
        p.y = BezGetY(t, pt0.y, pt1.y, pt2.y, pt3.y);
        if constexpr (requires { p.z; }) p.z = 0.f;
        out.push_back(p);
      }
    }
    Point last = pt3;
    if constexpr (requires { last.z; }) last.z = 0.f;
    out.push_back(last);
  }

 private:
  static float Bez(float t, float a, float b, float c, float d) {
    const float u = 1.f - t;
    return u * u * u * a + 3.f * u * u * t * b + 3.f * u * t * t * c + t * t * t * d;
  }
};

}  // namespace sprigel
