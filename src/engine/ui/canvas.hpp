#pragma once

// The root of an interface: a screen-space overlay drawn after every world
// camera over the game's viewport. Its rectangle covers the screen in
// reference units: the scale factor (screen pixels per unit) follows the
// screen size against the reference resolution, so layouts made for
// 1920 x 1080 fit any screen. Canvases draw by sortingOrder (higher in front;
// ties in creation order).

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"

#include <cstdint>
#include <vector>

namespace sprigel::engine::ui {

class VerticalLayoutGroup;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
 public:
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 r) { referenceResolution_ = r; }
  CanvasScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode m) { scaleMode_ = m; }
  // 0 matches the width, 1 the height; between, a blend in log space.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = m; }
  // Screen pixels per canvas unit (the root canvas scale).
  float scaleFactor() const { return scaleFactor_; }
  // Used as it stands in ConstantPixelSize mode.
  void SetScaleFactor(float s) { scaleFactor_ = s; }
  // How much larger than set every text under the canvas is drawn (a reading-size setting); 1 by default.
  float textScale() const { return textScale_; }
  void SetTextScale(float s) { textScale_ = s > 0.1f ? s : 1.0f; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Art pixels per canvas unit at native size (sprites at 100 pixels per unit are 1:1).
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  // No canvas above: it draws itself (a canvas inside another is a plain node of it).
  bool isRootCanvas() const;

  // The scale for a screen of `screen` pixels.
  static float ComputeScale(Vec2 screen, Vec2 reference, float match);
  // Fits the canvas to a screen of that many pixels and places its subtree (again only when the
  // object tree has changed since: the rectangles' setters place what they move themselves).
  void Refresh(Vec2 screenPixels);
  // Runs the vertical layouts below, inner lists first, so the outer ones see their final sizes.
  void LayOut();

  struct Entry {
    Graphic* graphic;
    bool blocksPointer;  // no group above lets the pointer through
    bool clipped;        // a mask above limits where it can be hit
    Rect clip;
  };
  // The live graphics in drawing order.
  void CollectGraphics(std::vector<Entry>& out) const;
  void Draw(UiDrawContext& context);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 referenceResolution_{1920.0f, 1080.0f};
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
  float match_ = 0.5f;
  float scaleFactor_ = 1.0f;
  float textScale_ = 1.0f;
  int sortingOrder_ = 0;
  float referencePixelsPerUnit_ = 100.0f;
  // What was found for the object tree at these versions.
  mutable std::uint64_t rootVersion_ = ~std::uint64_t{0};
  mutable bool root_ = true;
  std::uint64_t placedVersion_ = ~std::uint64_t{0};
  std::uint64_t groupsVersion_ = ~std::uint64_t{0};
  std::vector<VerticalLayoutGroup*> groups_;
};

}  // namespace sprigel::engine::ui
