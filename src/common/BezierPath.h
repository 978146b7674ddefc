#pragma once
// Smooths a stroke into a piecewise cubic Bezier path through its points and turns the path
// into drawing points by adaptive subdivision: a curve is split at its middle until the
// halves are straight enough or shorter than 0.1 units (the first split of every curve is
// always made).
//
// Interpolate + GetDrawingPoints2 smooth a whole stroke. A stroke that grows one point at a
// time is smoothed with Extend instead: only its last two curves change with a new point, so
// Extend redoes just those and keeps the rest, giving the same drawing points as a whole
// smoothing at a small, constant cost per point.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Plumwick {

class BezierPath {
 public:
  static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
  static constexpr float DIVISION_THRESHOLD = -0.99f;

  std::vector<engine::Vec3> controlPoints;
  int curveCount = 0;

  // Control points through segmentPoints: each inner point gets tangents along the line from
  // its previous to its next point, scaled by `scale` times the distance to each neighbour.
  void Interpolate(std::span<const engine::Vec3> segmentPoints, float scale);
  // The drawing points of every curve, the point shared by two curves once.
  std::vector<engine::Vec3> GetDrawingPoints2() const;
  std::vector<engine::Vec3> FindDrawingPoints(int curveIndex) const;
  // Subdivides (t0, t1), inserting points at insertionIndex; returns how many it inserted.
  int FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<engine::Vec3>& pointList,
                        int insertionIndex) const;
  engine::Vec3 CalculateBezierPoint(int curveIndex, float t) const;

  // Brings the path and drawingPoints() in step with segmentPoints, which may have grown by
  // one point since the last call; anything else (a new scale, fewer points, several new
  // points) smooths the whole stroke again.
  void Extend(std::span<const engine::Vec3> segmentPoints, float scale);
  const std::vector<engine::Vec3>& drawingPoints() const { return drawing_; }

 private:
  void AddControlPoints(std::span<const engine::Vec3> points, size_t i, float scale);
  // Appends curve k's drawing points (without its first, shared point for k > 0).
  void AppendCurve(int curveIndex, std::vector<engine::Vec3>& out) const;
  void Rebuild(std::span<const engine::Vec3> segmentPoints, float scale);

  std::vector<engine::Vec3> drawing_;
  std::vector<size_t> curveStarts_;  // where each curve's points begin in drawing_
  size_t pointCount_ = 0;
  float scale_ = 0;
};

}  // namespace Plumwick
