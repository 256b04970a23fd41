/*
 * Does the arithmetic for positions, colours and transforms on plain values that own nothing and
 * check nothing. Default values are neutral: zero vectors, no rotation, opaque white, an empty
 * rectangle and the identity map. Angles come in as degrees and are turned into radians just where
 * a sine or cosine is needed. A transform is built with TRS, chained with the product and then
 * applied to points or directions.
 */
#pragma once

// Small value types of the engine: vectors, colours, rectangles, a z-rotation
// quaternion and the 2D affine matrix that transforms use.

#include <cmath>
#include <cstdint>

namespace sprigel::engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares the floats exactly, with no tolerance, so results reached by different sums may
  // differ in the last bit and count as unequal.
  constexpr bool operator==(const Vec2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // A vector no longer than 1e-6 gives the zero vector instead of a division by almost nothing, so
  // the result has length 1 or 0: (3, 4) becomes (0.6, 0.8).
  Vec2 normalized() const {
    const float m = magnitude();
    return m > 1e-6f ? Vec2{x / m, y / m} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
  // t is not clamped: 0 gives a, and 1.5 goes half the distance past b.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float ax, float ay, float az = 0.0f) : x(ax), y(ay), z(az) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: Vec2 widens implicitly, z 0

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Depth counts here: from the origin to (3, 4, 12) is 13, while the Vec2 distance of the same x
  // and y is 5.
  static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

inline constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

// A rotation; the engine only rotates about z, so x and y stay 0 in practice.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static Quaternion AngleZ(float degrees) {
    // A quaternion stores the sine and cosine of half the angle, so 90 degrees gives z and w of
    // about 0.707 each.
    const float h = degrees * kDeg2Rad * 0.5f;
    return {0.0f, 0.0f, std::sin(h), std::cos(h)};
  }
  // The angle about z in degrees, in [0, 360).
  float ZDegrees() const;
};

// Straight (not premultiplied) rgba in 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  // From 0xRRGGBB or 0xRRGGBBAA written as text-like hex ("#FFD897").
  static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
    // Each channel is one byte scaled to 0..1: 0xFFD897 splits into 255, 216 and 151, giving about
    // 1.0, 0.85 and 0.59. Alpha comes from the parameter alone.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Tints channel by channel, alpha included; white leaves the other colour as it is.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// An axis-aligned rectangle: x, y of its minimum corner, then size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The minimum edges are inside and the maximum edges outside, so a point on the border shared by
  // two adjoining rectangles belongs to just one. With x 0 and width 10, 0 is in and 10 is out.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // Strict comparisons mean that rectangles which merely touch do not overlap, such as 0..10
  // beside 10..20.
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
  }
};

struct IntSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const IntSize&) const = default;
};

// A 2D affine map: [a c tx; b d ty] applied to column vectors (x, y, 1).
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  // Scales first, then rotates, then translates. With t (5, 0), 90 degrees and s (2, 1), the point
  // (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    const float r = degrees * kDeg2Rad;
    // Most transforms do not turn: cos(±0) is 1 and sin(±0) is that same zero.
    const float cs = r == 0.0f ? 1.0f : std::cos(r);
    const float sn = r == 0.0f ? r : std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves the translation out, for directions and offsets that turn and scale but have no
  // position.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // Order matters: the product applied to p equals this applied to the result of o, up to
  // rounding, so a parent's map goes on the left of its child's. The translation of o passes
  // through this map's turn and scale before tx and ty are added.
  constexpr Affine2 operator*(const Affine2& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const;
};

float Clamp01(float v);
float Lerp(float a, float b, float t);
// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

}  // namespace sprigel::engine
