#pragma once
// One polyline of a neon stroke: the coloured line or the white core. It records the
// accepted pointer points and shows them, raw or smoothed (BezierPath), in the line renderer
// of its object.
//
// UpdateLine: the first call records the point twice (a new stroke shows a dot at once);
// later calls record a point only when it lies more than 0.1 units (x and y) from the last
// one, then remember the smoothing scale for the next smoothing. While the stroke grows, each
// smoothing redoes only the curves the new point changes.
#include <optional>
#include <vector>

#include "common/BezierPath.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace Plumwick {

class GlowLine : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::optional<std::vector<engine::Vec3>> points;
  float m_Scale = 0;

  void UpdateLine(engine::Vec3 mousePos, bool addPoint, bool useBezier, float Scale);
  void SetPoint(engine::Vec3 point, bool addPoint, bool useBezier);
  void BezierInterpolate();
  // The result of the last smoothing.
  const std::vector<engine::Vec3>& bezierDrawingPoints() const { return path_.drawingPoints(); }

 private:
  BezierPath path_;
};

}  // namespace Plumwick
