#pragma once
// One drawn line of the fireworks mode (and a stroke polyline of glow tracing): the recorded
// world points, shown raw in the line renderer of its object, and smoothed on demand.
//
// UpdateLine: the first call records the point twice; later calls record a point only when
// it lies more than 0.1 units (x and y) from the last one, then remember the smoothing scale.
// Launch (FireWorksSetting): a rocket runs along the points, two per step of `time` seconds,
// eating the line behind it; in the last one or two steps it bursts; when no point is left
// the line and the rocket go and the firework is paid (FireworksManager::PayFirework).
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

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
  void FireWorksSetting(float time, engine::Color color);
  engine::Routine StarFireWorks(float time, engine::Color color);
  // Launched and not yet at its end.
  bool isFlying() const { return flying_; }

 protected:
  void Start() override;

 private:
  void Burst(engine::Color color) const;
  bool flying_ = false;
};

}  // namespace Plumwick
