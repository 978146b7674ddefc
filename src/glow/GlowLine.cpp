/*
 * Collects pointer points for one line and passes them to its renderer, either as they are or
 * through the path's smoothing.
 */
#include "glow/GlowLine.h"

#include "common/Line.h"
#include "engine/render/LineRenderer.h"

namespace Plumwick {

void GlowLine::UpdateLine(engine::Vec3 mousePos, bool addPoint, bool useBezier, float Scale) {
  if (!points) {
    points.emplace();
    SetPoint(mousePos, addPoint, useBezier);
    SetPoint(mousePos, addPoint, useBezier);
    // Leaves before the scale is stored, so smoothing in this first call still uses the earlier
    // m_Scale.
    return;
  }
  if (Line::IsNewPoint(*points, mousePos)) SetPoint(mousePos, addPoint, useBezier);
  m_Scale = Scale;
}

void GlowLine::SetPoint(engine::Vec3 point, bool addPoint, bool useBezier) {
  if (addPoint) points->push_back(point);
  if (useBezier) {
    BezierInterpolate();
    return;
  }
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(static_cast<int>(points->size()));
  // With addPoint false nothing is recorded; only the last shown vertex moves.
  if (!points->empty()) lineRenderer->SetPosition(lineRenderer->positionCount() - 1, point);
}

void GlowLine::BezierInterpolate() {
  if (!points) return;
  path_.Extend(*points, m_Scale);
  if (lineRenderer) lineRenderer->SetPositions(path_.drawingPoints());
}

}  // namespace Plumwick
