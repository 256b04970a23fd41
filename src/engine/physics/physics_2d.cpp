/*
 * Holds the live colliders and runs ray and point queries over them. Each collider gets a rising
 * sequence number when added and is filed on its layer's shelf in that order. Queries go through
 * ForEach, which picks the shelves named by the mask and visits colliders by sequence, so equal
 * results resolve the same way however many layers are searched.
 */
#include "engine/physics/physics_2d.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace sprigel::engine {

PhysicsWorld2D& PhysicsWorld2D::Of(EngineContext& engine) {
  if (auto* world = engine.service<PhysicsWorld2D>()) return *world;
  return engine.SetService(std::make_unique<PhysicsWorld2D>());
}

void PhysicsWorld2D::Add(Collider2D& collider) {
  colliders_.push_back(&collider);
  // Numbered before filing, because File places the collider by this number.
  collider.liveSeq_ = nextSeq_++;
  File(collider);
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
  std::erase(colliders_, &collider);
  Unfile(collider);
}

// The sequence number is kept, so a layer change does not make the collider count as newer.
void PhysicsWorld2D::Refile(Collider2D& collider) {
  Unfile(collider);
  File(collider);
}

void PhysicsWorld2D::File(Collider2D& collider) {
  const int layer = collider.gameObject().layer();
  // Such a collider stays in colliders_ with filedLayer_ at -1, and no query reaches it.
  if (layer < 0 || layer >= kLayers) return;  // on no layer a mask can name
  auto& shelf = byLayer_[static_cast<std::size_t>(layer)];
  // Kept in the order they became live.
  const auto at = std::upper_bound(shelf.begin(), shelf.end(), collider.liveSeq_,
                                   [](std::uint64_t seq, const Collider2D* c) { return seq < c->liveSeq_; });
  // Usually the end, but a refiled collider can land inside: number 5 goes between 2 and 7.
  shelf.insert(at, &collider);
  collider.filedLayer_ = layer;
  filled_ |= LayerBit(layer);
}

void PhysicsWorld2D::Unfile(Collider2D& collider) {
  if (collider.filedLayer_ < 0) return;
  // Uses the layer it was filed under, since the object's layer may have changed by now.
  auto& shelf = byLayer_[static_cast<std::size_t>(collider.filedLayer_)];
  std::erase(shelf, &collider);
  if (shelf.empty()) filled_ &= ~LayerBit(collider.filedLayer_);
  collider.filedLayer_ = -1;
}

void PhysicsWorld2D::SetLayersMeet(int a, int b, bool meet) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
  auto set = [meet](LayerMask& mask, int layer) {
    mask = meet ? (mask | LayerBit(layer)) : (mask & ~LayerBit(layer));
  };
  set(meets_[static_cast<std::size_t>(a)], b);
  set(meets_[static_cast<std::size_t>(b)], a);
}

// A collider or object waiting to be destroyed can still be filed, so queries filter it out here.
bool PhysicsWorld2D::Live(const Collider2D& c) {
  return c.isActiveAndEnabled() && !c.pendingDestroy() && !c.gameObject().pendingDestroy();
}

// The loop walks a shelf or scratch_ directly, so `visit` must not add, remove or refile
// colliders, nor start another query on this world.
template <typename Visit>
void PhysicsWorld2D::ForEach(LayerMask mask, Visit&& visit) const {
  // Dropping empty layers often leaves a single shelf, which is already in order and needs no copy
  // or sort.
  mask &= filled_;
  if (mask == 0) return;
  const std::vector<Collider2D*>* list = &byLayer_[static_cast<std::size_t>(std::countr_zero(mask))];
  if (std::popcount(mask) > 1) {
    // Several layers: merged back into the order they became live.
    scratch_.clear();
    // `left & (left - 1)` clears the lowest set bit: layers 2 and 4 are 10100 in binary, then
    // 10000, then 0.
    for (LayerMask left = mask; left != 0; left &= left - 1) {
      const auto& shelf = byLayer_[static_cast<std::size_t>(std::countr_zero(left))];
      scratch_.insert(scratch_.end(), shelf.begin(), shelf.end());
    }
    std::sort(scratch_.begin(), scratch_.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->liveSeq_ < b->liveSeq_; });
    list = &scratch_;
  }
  for (Collider2D* c : *list) {
    if (Live(*c) && !visit(*c)) return;
  }
}

RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) const {
  RaycastHit2D best;
  const Vec2 dir = direction.normalized();
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (dir.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return best;
  ForEach(layerMask, [&](Collider2D& c) {
    RaycastHit2D hit;
    // The strict comparison leaves a tie with the collider that became live first.
    if (c.Raycast(origin, dir, distance, hit) && (!best || hit.distance < best.distance)) best = hit;
    return true;
  });
  // A hit at 3 along a reach of 12 gives 0.25; an endless or zero reach leaves 0 and avoids the
  // division.
  if (best && std::isfinite(distance) && distance > 0.0f) best.fraction = best.distance / distance;
  return best;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                     LayerMask layerMask) const {
  std::vector<RaycastHit2D> hits;
  const Vec2 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return hits;
  ForEach(layerMask, [&](Collider2D& c) {
    RaycastHit2D hit;
    if (!c.Raycast(origin, dir, distance, hit)) return true;
    if (std::isfinite(distance) && distance > 0.0f) hit.fraction = hit.distance / distance;
    hits.push_back(hit);
    return true;
  });
  // The stable sort keeps hits at equal distance in the order their colliders became live.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return hits;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point, LayerMask layerMask) const {
  Collider2D* found = nullptr;
  ForEach(layerMask, [&](Collider2D& c) {
    if (c.OverlapPoint(point)) found = &c;
    // Returning false ends the walk at the first match.
    return found == nullptr;
  });
  return found;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 point, LayerMask layerMask) const {
  std::vector<Collider2D*> out;
  ForEach(layerMask, [&](Collider2D& c) {
    if (c.OverlapPoint(point)) out.push_back(&c);
    return true;
  });
  return out;
}

}  // namespace sprigel::engine
