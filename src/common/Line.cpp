/*
 * Records a stroke as raw points and hands them to the line renderer; BezierInterpolate later
 * shows a smoothed set that is held apart from the recorded one.
 */
#include "common/Line.h"

#include "common/BezierPath.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace Plumwick {

bool Line::IsNewPoint(std::span<const engine::Vec3> points, engine::Vec3 point) {
  // The first point has nothing to be measured against, and back() on an empty span is undefined.
  if (points.empty()) return true;
  const engine::Vec2 gap = points.back().xy() - point.xy();
  return gap.Length() > MinPointDistance;
}

void Line::Start() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
}

void Line::SetPoint(engine::Vec3 point, bool addPoint) {
  if (addPoint) points->push_back(point);
  if (lineRenderer) lineRenderer->SetPositions(*points);
}

void Line::UpdateLine(engine::Vec3 mousePos, bool addPoint, float Scale) {
  if (!points) {
    points.emplace();
    SetPoint(mousePos, addPoint);
    SetPoint(mousePos, addPoint);
    return;
  }
  if (IsNewPoint(*points, mousePos)) SetPoint(mousePos, addPoint);
  // Runs even when the point was too close to record, so m_Scale follows the latest call; the
  // first call returns above and leaves it unchanged.
  m_Scale = Scale;
}

void Line::Check() {
  if (!points) engine::Object::Destroy(gameObject());
}

void Line::BezierInterpolate() {
  if (!points) return;
  BezierPath path;
  path.Interpolate(*points, m_Scale);
  bezierDrawingPoints = path.GetDrawingPoints2();
  if (lineRenderer) lineRenderer->SetPositions(bezierDrawingPoints);
}

}  // namespace Plumwick
