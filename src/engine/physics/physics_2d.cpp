/*
 * Keeps the flat list of live colliders and runs ray and point queries over it. Every query
 * filters through Accepts and leaves the shape test to the collider itself. Raycasts normalise the
 * direction once, then keep the nearest hit or sort them all. The list order settles ties, so
 * removal must preserve it.
 */
#include "engine/physics/physics_2d.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sprigel::engine {

// The engine holds the world as a service, so later calls with the same engine find the one
// created here.
PhysicsWorld2D& PhysicsWorld2D::Of(EngineContext& engine) {
  if (auto* world = engine.service<PhysicsWorld2D>()) return *world;
  return engine.SetService(std::make_unique<PhysicsWorld2D>());
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
  std::erase(colliders_, &collider);
}

// A collider can still be listed while it or its object awaits destruction, so both flags are
// checked. A layer outside 0 to 31 has no bit and never matches.
bool PhysicsWorld2D::Accepts(const Collider2D& c, LayerMask mask) const {
  return c.isActiveAndEnabled() && !c.pendingDestroy() && !c.gameObject().pendingDestroy() &&
         (mask & LayerBit(c.gameObject().layer())) != 0;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) const {
  RaycastHit2D best;
  const Vec2 dir = direction.normalized();
  // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
  if (dir.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return best;
  for (Collider2D* c : colliders_) {
    if (!Accepts(*c, layerMask)) continue;
    RaycastHit2D hit;
    // The strict comparison lets the collider listed first win at equal distance.
    if (c->Raycast(origin, dir, distance, hit) && (!best || hit.distance < best.distance)) best = hit;
  }
  // A hit at 3 with reach 12 gives 0.25; an infinite or zero reach leaves 0.
  if (best && std::isfinite(distance) && distance > 0.0f) best.fraction = best.distance / distance;
  return best;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                     LayerMask layerMask) const {
  std::vector<RaycastHit2D> hits;
  const Vec2 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return hits;
  for (Collider2D* c : colliders_) {
    if (!Accepts(*c, layerMask)) continue;
    RaycastHit2D hit;
    if (!c->Raycast(origin, dir, distance, hit)) continue;
    if (std::isfinite(distance) && distance > 0.0f) hit.fraction = hit.distance / distance;
    hits.push_back(hit);
  }
  // A stable sort keeps hits at equal distance in list order, so the first entry agrees with
  // Raycast.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return hits;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point, LayerMask layerMask) const {
  for (Collider2D* c : colliders_) {
    if (Accepts(*c, layerMask) && c->OverlapPoint(point)) return c;
  }
  return nullptr;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 point, LayerMask layerMask) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_) {
    if (Accepts(*c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
  }
  return out;
}

}  // namespace sprigel::engine
