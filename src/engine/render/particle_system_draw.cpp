/*
 * Turns the live particles into quads and keeps a box around them for culling. UpdateBounds
 * measures that box in simulation space, worldBounds hands it out in world space, and Draw writes
 * the quads into the batch. World-space particles are used as they are, others pass through the
 * emitter's matrix. The stored box is only as fresh as the last UpdateBounds, so it has to run
 * again after particles or size settings change.
 */
#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

// Drawing and bounds of ParticleSystem: one quad per particle.

namespace sprigel::engine {

namespace {

// Half extents of a particle's quad along its two axes.
struct QuadAxes {
  Vec2 center, ux, uy;
};

}  // namespace

void ParticleSystem::UpdateBounds() {
  if (particles_.empty()) {
    simBounds_ = {};
    return;
  }
  Vec2 lo = particles_[0].position, hi = lo;
  float pad = 0.0f;
  // The size factor runs linearly from start to end, so its largest value is at one of the two.
  const float grow = std::max(
      sizeOverLifetime_.enabled ? std::max(sizeOverLifetime_.start, sizeOverLifetime_.end) : 1.0f, 0.0f);
  const bool stretch = renderer_.renderMode == ParticleRenderMode::Stretch;
  for (const Particle& p : particles_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    float extent = p.size * grow * 0.7072f;  // half a rotated square's diagonal
    // A stretched quad trails its full length behind the particle, plus half its width. With size
    // 1, length scale 2, speed 3 and velocity scale 0.1 that is 2.5 + 0.3 = 2.8.
    if (stretch)
      extent =
          p.size * grow * (0.5f + renderer_.lengthScale) + p.velocity.magnitude() * renderer_.velocityScale;
    pad = std::max(pad, extent);
  }
  // The tiny extra keeps the sides above zero, because an empty rect is never culled.
  simBounds_ = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2.0f * pad + 1e-6f, hi.y - lo.y + 2.0f * pad + 1e-6f};
}

Rect ParticleSystem::worldBounds() const {
  if (particles_.empty()) return {};
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World) return simBounds_;
  // A turned box needs a new upright one around its corners: a 2 by 2 box at 45 degrees becomes
  // about 2.83 wide.
  const Affine2& m = transform().localToWorldMatrix();
  const Vec2 corners[4] = {m.Apply({simBounds_.x, simBounds_.y}), m.Apply({simBounds_.xMax(), simBounds_.y}),
                           m.Apply({simBounds_.xMax(), simBounds_.yMax()}),
                           m.Apply({simBounds_.x, simBounds_.yMax()})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  const Affine2 m = main_.simulationSpace == ParticleSystemSimulationSpace::World
                        ? context.worldToPixels
                        : context.worldToPixels * transform().localToWorldMatrix();
  const Sprite* sprite = renderer_.sprite.get();
  const Image* page =
      sprite != nullptr && sprite->page && !sprite->page->empty() ? sprite->page.get() : nullptr;
  const Rect uv = sprite != nullptr ? sprite->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Same corner order as the quads below, from bottom left; v runs down, so the bottom takes yMax.
  const Vec2 uvs[4] = {{uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
  const bool stretch = renderer_.renderMode == ParticleRenderMode::Stretch;
  for (const Particle& p : particles_) {
    const float life = p.lifetime > 0.0f ? Clamp01(p.age / p.lifetime) : 1.0f;
    Color c = p.color;
    if (colorOverLifetime_.enabled) c = c * colorOverLifetime_.color.Evaluate(life);
    // Skipped before AddQuad, so no quad is added that would stay unfilled.
    if (c.a <= 0.0f) continue;
    float size = p.size;
    if (sizeOverLifetime_.enabled)
      size *= sizeOverLifetime_.start + (sizeOverLifetime_.end - sizeOverLifetime_.start) * life;
    if (size <= 0.0f) continue;
    QuadAxes q{p.position, {}, {}};
    if (stretch) {
      // Along the velocity, trailing behind the particle.
      const float speed = p.velocity.magnitude();
      // A particle at rest has no direction; it points up, which also avoids dividing by zero.
      const Vec2 dir = speed > 1e-6f ? p.velocity / speed : Vec2{0.0f, 1.0f};
      const float length = size * renderer_.lengthScale + speed * renderer_.velocityScale;
      q.uy = dir * (0.5f * length);
      q.ux = Vec2{dir.y, -dir.x} * (0.5f * size);
      // Moves the centre back by half the length, so the leading edge sits at the particle's
      // position.
      q.center = p.position - q.uy;
    } else if (p.rotation == 0.0f) {
      q.ux = {0.5f * size, 0.0f};
      q.uy = {0.0f, 0.5f * size};
    } else {
      const float r = p.rotation * kDeg2Rad;
      const float cs = std::cos(r) * 0.5f * size, sn = std::sin(r) * 0.5f * size;
      q.ux = {cs, sn};
      q.uy = {-sn, cs};
    }
    const Vec2 corners[4] = {q.center - q.ux - q.uy, q.center + q.ux - q.uy, q.center + q.ux + q.uy,
                             q.center - q.ux + q.uy};
    Vertex* v = context.batch.AddQuad(page);
    for (std::size_t i = 0; i < 4; ++i) v[i] = {m.Apply(corners[i]), c, uvs[i]};
  }
}

}  // namespace sprigel::engine
