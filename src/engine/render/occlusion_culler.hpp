#pragma once

// Finds the recorded items of a camera that cannot show: walking front to
// back, an item whose pixels all lie under opaque drawing in front of it is
// hidden. Opaque drawing is an item of one axis-aligned quad of one colour of
// full alpha, either untextured or over texels of full alpha (what bilinear
// sampling may reach included); its inside, less a margin, covers. When the
// backmost item left is an untextured opaque quad over the whole target, it
// can be drawn as the target's clear instead (a full-screen sky). Where the
// backend allows, an axis-aligned quad partly hidden is cut down to the bands
// of it that can show.

#include "engine/render/coverage_mask.hpp"
#include "engine/render/draw_batcher.hpp"
#include "engine/render/opacity_cache.hpp"

#include <optional>
#include <span>
#include <vector>

namespace sprigel::engine {

struct CullOptions {
  IntSize target;
  bool clearMayReplace = false;  // the camera covers the whole target
  bool splitQuads = false;       // the backend draws a quad cut in pieces as the whole
};

struct CullResult {
  std::size_t hidden = 0;
  // Set when the backmost item left (then marked hidden) is a clear of this colour.
  std::optional<Color> clearWith;
};

class OcclusionCuller {
 public:
  // Pixels an occluder's inside loses at each edge, and an item's box gains.
  static constexpr float kMargin = 2.0f;

  // `hidden` gets one entry per recorded item of `batch`; `clearMayReplace`
  // allows a backmost quad over the whole target to become the clear.
  CullResult Cull(const DrawBatcher& batch, const CullOptions& options, OpacityCache& opacity,
                  std::vector<char>& hidden);
  // The quads that replace cut items (for DrawBatcher::Replay), from the last Cull.
  std::span<const DrawBatcher::Replacement> replacements() const { return replacements_; }
  std::span<const Vertex> pool() const { return pool_; }

  // A quad is cut when its pieces hold at most this part of its pixels.
  static constexpr float kCutWorthIt = 0.75f;
  static constexpr std::size_t kMaxPieces = 4;

 private:
  struct Opaque {
    IntRect cover;
    bool fillsTarget = false;  // untextured over every pixel of the target
    Color color;
  };
  std::optional<Opaque> OpaqueOf(const DrawBatcher& batch, const DrawBatcher::Item& item, IntSize target,
                                 OpacityCache& opacity) const;

  // Replaces item `index` (an axis-aligned quad) by its visible pieces; false
  // when that is not worth it. Sets `gone` when nothing of it can show.
  bool Cut(const DrawBatcher& batch, std::uint32_t index, IntRect box, IntSize target, bool& gone);

  CoverageMask mask_;
  std::vector<DrawBatcher::Replacement> replacements_;
  std::vector<Vertex> pool_;
};

}  // namespace sprigel::engine
