#pragma once

// Ray and point queries against the live 2D colliders. One PhysicsWorld2D per
// engine (a service, made on first use); Physics2D is the front game code
// calls with its engine. The live colliders are filed by layer, so a query
// looks only at the layers of its mask (a floor probe never walks the
// characters); within those it tests each one's bounds first.
//
// A collider's layer is its object's. The world keeps which layers meet
// which (every pair meets until told otherwise); a query made for a layer,
// such as a character's floor probe, passes LayersMetBy(layer) as its mask
// and so never finds what that layer does not meet.

#include "engine/core/math.hpp"
#include "engine/physics/collider_2d.hpp"

#include <array>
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

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  // Files a live collider again under its object's new layer.
  void Refile(Collider2D& collider);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  // Whether layers `a` and `b` meet; both ways at once. Layers out of 0..31 are ignored.
  void SetLayersMeet(int a, int b, bool meet);
  // The mask of the layers `layer` meets (none for a layer out of range).
  LayerMask LayersMetBy(int layer) const {
    return layer >= 0 && layer < kLayers ? meets_[static_cast<std::size_t>(layer)] : 0;
  }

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
  static constexpr int kLayers = 32;
  static bool Live(const Collider2D& c);
  // Calls `visit` on each collider of the layers in `mask`, in the order they became live, until it
  // returns false.
  template <typename Visit>
  void ForEach(LayerMask mask, Visit&& visit) const;
  void File(Collider2D& collider);
  void Unfile(Collider2D& collider);

  std::vector<Collider2D*> colliders_;  // every live one, in the order they became live
  std::array<std::vector<Collider2D*>, kLayers> byLayer_;
  LayerMask filled_ = 0;  // the layers with a collider filed
  std::uint64_t nextSeq_ = 0;
  mutable std::vector<Collider2D*> scratch_;
  std::array<LayerMask, kLayers> meets_ = [] {
    std::array<LayerMask, kLayers> all{};
    all.fill(kAllLayers);
    return all;
  }();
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
