#pragma once
// One drawn line of the fireworks mode and a stroke polyline of glow tracing: the recorded
// world points, shown raw in the line renderer of its object, and smoothed on demand. A
// firework's flight along it is the FireworkRocket beside it.
//
// UpdateLine: the first call records the point twice; later calls record a point only when
// it lies more than 0.1 units (x and y) from the last one, then remember the smoothing scale.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace Plumwick {

class Line : public engine::Component {
 public:
  static constexpr float MinPointDistance = 0.1f;

  engine::Ref<engine::LineRenderer> lineRenderer;
  std::optional<std::vector<engine::Vec3>> points;
  std::vector<engine::Vec3> bezierDrawingPoints;
  float m_Scale = 0;

  // Whether point is far enough (more than 0.1 in x and y) from the last of points.
  static bool IsNewPoint(std::span<const engine::Vec3> points, engine::Vec3 point);

  void SetPoint(engine::Vec3 point, bool addPoint);
  void UpdateLine(engine::Vec3 mousePos, bool addPoint, float Scale);
  // A line that never got a point goes.
  void Check();
  void BezierInterpolate();

 protected:
  void Start() override;
};

}  // namespace Plumwick
