#pragma once
// A polyline drawn as a triangle strip of the given width. Width runs from startWidth to
// endWidth and colour from startColor to endColor (or along colorGradient when set) over
// the line's length. numCornerVertices > 0 rounds the outside of every joint with that many
// extra vertices (0: mitred joints); numCapVertices > 0 adds round end caps. Positions are
// world points, or local points of the object when useWorldSpace is false. Texture
// coordinates: u runs 0..1 along the line, v 0..1 across it (left to right of the
// direction of travel), so a soft-edged texture in the material gives a glowing stroke.
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  std::optional<Gradient> colorGradient;
  bool useWorldSpace = true;
  int numCornerVertices = 0;
  int numCapVertices = 0;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the old positions and adds points at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> positions);
  std::span<const Vec3> positions() const { return positions_; }

  Rect bounds() const override;
  void Draw(RenderContext& context) override;

 private:
  struct Point {
    Vec2 position;
    float halfWidth;
    float along;  // 0..1 of the length
    Color32 color;
  };
  void CollectPoints();
  void BuildStrip(DrawBuffer& out) const;
  void AddJoint(DrawBuffer& out, size_t i, int& left, int& right) const;
  void AddCap(DrawBuffer& out, const Point& p, Vec2 normal, bool start) const;
  void AddDot(DrawBuffer& out) const;

  std::vector<Vec3> positions_;
  std::vector<Point> points_;  // scratch, reused every draw
};

}  // namespace engine
