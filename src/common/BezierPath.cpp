/*
 * Turns stroke points into cubic control points, then samples each cubic by recursive halving.
 * Interpolate fills controlPoints and curveCount, and the sampling methods read only those.
 * Rebuild and Extend also keep drawing_ and curveStarts_, which records where each curve's samples
 * begin so that the tail can be cut off and sampled again. Interpolate alone leaves that kept
 * state as it was, so calling it between two Extend calls can put the control points and drawing_
 * out of step.
 */
#include "common/BezierPath.h"

#include <cmath>

namespace Plumwick {
namespace {

using engine::Vec3;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A vector of length 1e-5 or less gives the zero vector instead of a division by almost nothing.
Vec3 Normalized(Vec3 v) {
  const float length = v.Length();
  return length > 1e-5f ? v / length : Vec3{};
}

}  // namespace

// Point i adds its own control points: the first [p, out], an inner one [in, p, out], the
// last [in, p]. So point i sits at control point 3i and curve k runs from point k to k+1.
void BezierPath::AddControlPoints(std::span<const Vec3> points, size_t i, float scale) {
  const size_t last = points.size() - 1;
  if (i == 0) {
    const Vec3 p1 = points[0], p2 = points[1];
    controlPoints.push_back(p1);
    controlPoints.push_back(p1 + (p2 - p1) * scale);
  } else if (i == last) {
    const Vec3 p0 = points[i - 1], p1 = points[i];
    controlPoints.push_back(p1 - (p1 - p0) * scale);
    controlPoints.push_back(p1);
  } else {
    const Vec3 p0 = points[i - 1], p1 = points[i], p2 = points[i + 1];
    // When both neighbours coincide, as in a stroke that goes out and straight back, the tangent
    // is zero and both handles fall on p1.
    const Vec3 tangent = Normalized(p2 - p0);
    controlPoints.push_back(p1 - tangent * (scale * (p1 - p0).Length()));
    controlPoints.push_back(p1);
    controlPoints.push_back(p1 + tangent * (scale * (p2 - p1).Length()));
  }
}

void BezierPath::Interpolate(std::span<const Vec3> segmentPoints, float scale) {
  controlPoints.clear();
  // A curve needs two points, and AddControlPoints reads points[1] already for the first one.
  if (segmentPoints.size() < 2) {
    curveCount = 0;
    return;
  }
  for (size_t i = 0; i < segmentPoints.size(); ++i) AddControlPoints(segmentPoints, i, scale);
  // n points give 2 + 3(n - 2) + 2 = 3n - 2 control points: 4 points give 10, and (10 - 1) / 3 = 3
  // curves.
  curveCount = static_cast<int>((controlPoints.size() - 1) / 3);
}

Vec3 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
  const size_t k = static_cast<size_t>(curveIndex) * 3;
  const Vec3 p0 = controlPoints[k], p1 = controlPoints[k + 1], p2 = controlPoints[k + 2], p3 = controlPoints[k + 3];
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

int BezierPath::FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<Vec3>& pointList,
                                  int insertionIndex) const {
  const Vec3 left = CalculateBezierPoint(curveIndex, t0);
  const Vec3 right = CalculateBezierPoint(curveIndex, t1);
  const Vec3 gap = left - right;
  // This test comes before the bend test and ends the recursion, so a curve whose ends lie less
  // than 0.1 apart keeps just those two points.
  if (Dot(gap, gap) < MINIMUM_SQR_DISTANCE) return 0;
  const float tMid = (t0 + t1) / 2;
  const Vec3 mid = CalculateBezierPoint(curveIndex, tMid);
  const Vec3 leftDirection = Normalized(left - mid);
  const Vec3 rightDirection = Normalized(right - mid);
  // Seen from mid, the ends of a straight piece lie in opposite directions and the dot product is
  // near -1; above -0.99 the piece counts as bent. The 0.5 test catches the full range 0..1, where
  // an S-shaped curve can have its middle on the chord and look straight.
  if (Dot(leftDirection, rightDirection) > DIVISION_THRESHOLD || std::abs(tMid - 0.5f) < 0.0001f) {
    int count = FindDrawingPoints(curveIndex, t0, tMid, pointList, insertionIndex);
    // The left half has put count points in front, so mid goes after them and the right half after
    // mid, which keeps the list in order of t.
    pointList.insert(pointList.begin() + insertionIndex + count, mid);
    count += 1;
    count += FindDrawingPoints(curveIndex, tMid, t1, pointList, insertionIndex + count);
    return count;
  }
  return 0;
}

std::vector<Vec3> BezierPath::FindDrawingPoints(int curveIndex) const {
  std::vector<Vec3> pointList{CalculateBezierPoint(curveIndex, 0), CalculateBezierPoint(curveIndex, 1)};
  FindDrawingPoints(curveIndex, 0, 1, pointList, 1);
  return pointList;
}

void BezierPath::AppendCurve(int curveIndex, std::vector<Vec3>& out) const {
  const std::vector<Vec3> points = FindDrawingPoints(curveIndex);
  out.insert(out.end(), points.begin() + (curveIndex == 0 ? 0 : 1), points.end());
}

std::vector<Vec3> BezierPath::GetDrawingPoints2() const {
  std::vector<Vec3> drawingPoints;
  for (int k = 0; k < curveCount; ++k) AppendCurve(k, drawingPoints);
  return drawingPoints;
}

void BezierPath::Rebuild(std::span<const Vec3> segmentPoints, float scale) {
  Interpolate(segmentPoints, scale);
  drawing_.clear();
  curveStarts_.clear();
  for (int k = 0; k < curveCount; ++k) {
    curveStarts_.push_back(drawing_.size());
    AppendCurve(k, drawing_);
  }
}

void BezierPath::Extend(std::span<const Vec3> segmentPoints, float scale) {
  const size_t n = segmentPoints.size();
  // Only the count and the scale are compared, so the caller must leave the earlier points
  // unchanged between calls.
  const bool oneMore = n == pointCount_ + 1 && pointCount_ >= 2 && scale == scale_;
  pointCount_ = n;
  scale_ = scale;
  if (!oneMore) {
    Rebuild(segmentPoints, scale);
    return;
  }
  // The old last point becomes an inner one: its [in, p] turn into [in, p, out], which changes
  // the curve that ends at it, and the new point closes one more curve.
  controlPoints.resize(controlPoints.size() - 2);
  AddControlPoints(segmentPoints, n - 2, scale);
  AddControlPoints(segmentPoints, n - 1, scale);
  curveCount = static_cast<int>((controlPoints.size() - 1) / 3);
  // From 3 to 4 points, 7 control points are cut to 5 and then grow by 3 and 2 to 10, so
  // curveCount is 3 and changed is 1: curve 0 keeps its samples, curves 1 and 2 are made again.
  const int changed = curveCount - 2;
  drawing_.resize(curveStarts_[static_cast<size_t>(changed)]);
  curveStarts_.resize(static_cast<size_t>(changed));
  for (int k = changed; k < curveCount; ++k) {
    curveStarts_.push_back(drawing_.size());
    AppendCurve(k, drawing_);
  }
}

}  // namespace Plumwick
