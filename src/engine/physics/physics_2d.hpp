#pragma once

// Ray and point queries against the live 2D colliders. One PhysicsWorld2D per
// engine (a service, made on first use); Physics2D is the front game code
// calls with its engine. The colliders sit in a flat list: queries test each
// one's bounds first, which is plenty for a scene's hundred colliders.

#include "engine/core/math.hpp"
#include "engine/physics/collider_2d.hpp"

#include <cstdint>
#include <limits>
#include <vector>

namespace sprigel::engine {

class EngineContext;

// One bit per GameObject layer (0..31).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

class PhysicsWorld2D {
 public:
  static PhysicsWorld2D& Of(EngineContext& engine);

  void Add(Collider2D& collider) { colliders_.push_back(&collider); }
  void Remove(Collider2D& collider);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  // The nearest hit within `distance` along `direction` (normalised here); an
  // empty hit when none, or when the direction is zero.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       LayerMask layerMask = kAllLayers) const;
  // Every hit, nearest first.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       LayerMask layerMask = kAllLayers) const;
  // The first live collider (in the order they became live) containing the point.
  Collider2D* OverlapPoint(Vec2 point, LayerMask layerMask = kAllLayers) const;
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask layerMask = kAllLayers) const;

 private:
  bool Accepts(const Collider2D& c, LayerMask mask) const;
  std::vector<Collider2D*> colliders_;
};

struct Physics2D {
  static RaycastHit2D Raycast(EngineContext& engine, Vec2 origin, Vec2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              LayerMask layerMask = kAllLayers) {
    return PhysicsWorld2D::Of(engine).Raycast(origin, direction, distance, layerMask);
  }
  static std::vector<RaycastHit2D> RaycastAll(EngineContext& engine, Vec2 origin, Vec2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              LayerMask layerMask = kAllLayers) {
    return PhysicsWorld2D::Of(engine).RaycastAll(origin, direction, distance, layerMask);
  }
  static Collider2D* OverlapPoint(EngineContext& engine, Vec2 point, LayerMask layerMask = kAllLayers) {
    return PhysicsWorld2D::Of(engine).OverlapPoint(point, layerMask);
  }
  static std::vector<Collider2D*> OverlapPointAll(EngineContext& engine, Vec2 point,
                                                  LayerMask layerMask = kAllLayers) {
    return PhysicsWorld2D::Of(engine).OverlapPointAll(point, layerMask);
  }
};

}  // namespace sprigel::engine
