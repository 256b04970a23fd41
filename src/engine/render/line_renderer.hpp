#pragma once

// Draws a thick polyline through its points: widths and colours run from the
// start to the end along the line's length, joints and ends can be rounded.
// Points are world positions, or local to the transform when useWorldSpace is
// off; widths are world units either way.

#include "engine/render/line_mesh.hpp"
#include "engine/render/renderer_component.hpp"

#include <span>
#include <vector>

namespace sprigel::engine {

class LineRenderer : public RendererComponent {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  Vec3 GetPosition(int index) const;
  // Ignored outside 0..positionCount-1.
  void SetPosition(int index, Vec3 position);
  void SetPositions(std::span<const Vec3> positions);
  void SetPositions(std::span<const Vec2> positions);

  float startWidth() const { return style_.startWidth; }
  void SetStartWidth(float width) { style_.startWidth = width; }
  float endWidth() const { return style_.endWidth; }
  void SetEndWidth(float width) { style_.endWidth = width; }
  // Scales both widths.
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float value) { widthMultiplier_ = value; }
  Color startColor() const { return style_.startColor; }
  void SetStartColor(Color c) { style_.startColor = c; }
  Color endColor() const { return style_.endColor; }
  void SetEndColor(Color c) { style_.endColor = c; }
  // Both colours at once.
  void SetColor(Color c) { style_.startColor = style_.endColor = c; }
  int numCornerVertices() const { return style_.numCornerVertices; }
  void SetNumCornerVertices(int n);
  int numCapVertices() const { return style_.numCapVertices; }
  void SetNumCapVertices(int n);
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }

  // The line's triangles in world units (for tests and tools), as drawn.
  void BuildWorldMesh(std::vector<Vertex>& vertices, std::vector<int>& indices);

  void Draw(DrawContext& context) override;
  Rect worldBounds() const override;

 private:
  Vec2 WorldPoint(Vec3 p) const;
  void CollectWorldPoints();

  std::vector<Vec3> positions_;
  std::vector<Vec2> world_;
  LineStyle style_;
  float widthMultiplier_ = 1.0f;
  bool useWorldSpace_ = true;
  LineMeshBuilder builder_;
};

}  // namespace sprigel::engine
