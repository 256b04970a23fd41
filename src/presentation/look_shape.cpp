#include "presentation/look_shape.hpp"

#include <algorithm>
#include <array>

namespace sprigel::presentation {

namespace {
struct Band {
  float from, to;
  // Start and end of each value over the band: bone, body x, body y, head hair, lower hair.
  std::array<float, 5> start, end;
};

// Up to 2 years the first band's shape holds.
constexpr std::array<Band, 5> kBands{{
    {-1, 2, {0.65f, 0.65f, 0.5f, 0.5f, 0}, {0.65f, 0.65f, 0.5f, 0.5f, 0}},
    {2, 7, {0.65f, 0.65f, 0.5f, 0.5f, 0}, {0.8f, 0.75f, 0.65f, 0.75f, 0}},
    {7, 17, {0.8f, 0.75f, 0.65f, 0.75f, 0}, {1.0f, 0.65f, 0.75f, 1.0f, 0.5f}},
    {17, 41, {1.0f, 0.65f, 0.75f, 1.0f, 0.5f}, {1.5f, 1.0f, 1.0f, 0.9f, 1.0f}},
    {41, 100, {1.5f, 1.0f, 1.0f, 0.9f, 1.0f}, {1.3f, 0.9f, 0.9f, 0.4f, 0.6f}},
}};

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
}  // namespace

std::optional<TurnipShape> ShapeAtAge(float ageYears) {
  if (ageYears >= 100) return std::nullopt;
  const Band* band = &kBands.front();
  for (const Band& b : kBands) {
    if (ageYears > b.from) band = &b;
  }
  const float t =
      ageYears <= 2 ? 1 : std::clamp((ageYears - band->from) / (band->to - band->from), 0.0f, 1.0f);
  std::array<float, 5> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = Lerp(band->start[i], band->end[i], t);
  TurnipShape shape;
  shape.bone = v[0];
  shape.bodyX = v[1];
  shape.bodyY = v[2];
  shape.hairY = v[3];
  shape.hairXTarget = band->end[3];
  shape.lowerY = v[4];
  shape.lowerXTarget = band->end[4];
  shape.progress = t;
  return shape;
}

}  // namespace sprigel::presentation
