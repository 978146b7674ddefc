#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/DrawBuffer.h"

namespace engine {
namespace {

// Mitres longer than twice the half width are cut short, so sharp turns do not spike.
constexpr float kMinMitreCos = 0.5f;

// A quarter turn counter-clockwise: travelling along (1, 0), left is (0, 1).
Vec2 LeftNormal(Vec2 direction) { return {-direction.y, direction.x}; }

// Returns the index of the vertex just added, for use in triangles.
int Emit(DrawBuffer& out, Vec2 position, Color32 color, Vec2 uv) {
  out.vertices.push_back({position, color, uv});
  return out.nextIndex() - 1;
}

// Joins two cross-sections (left, right) of the strip; a shared vertex gives one triangle.
void Connect(DrawBuffer& out, int left0, int right0, int left1, int right1) {
  if (left0 != left1) out.AddTriangle(left0, right0, left1);
  if (right0 != right1) out.AddTriangle(left1, right0, right1);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

// An index out of range is ignored here, and GetPosition answers it with the origin.
void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions_[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[index] : Vec3{};
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

Rect LineRenderer::bounds() const {
  if (positions_.empty()) return {};
  Affine2 m = useWorldSpace ? Affine2{} : gameObject()->WorldMatrix();
  Vec2 lo = m.Apply(positions_[0].xy()), hi = lo;
  for (const Vec3& p : positions_) {
    Vec2 w = m.Apply(p.xy());
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  // The absolute value keeps the padding outward when the multiplier is negative.
  float pad = std::max(startWidth, endWidth) * std::abs(widthMultiplier) * 0.5f;
  return Rect::MinMax(lo - Vec2{pad, pad}, hi + Vec2{pad, pad});
}

// World points without repeats, with their width, colour and place along the line.
void LineRenderer::CollectPoints() {
  points_.clear();
  Affine2 m = useWorldSpace ? Affine2{} : gameObject()->WorldMatrix();
  for (const Vec3& p : positions_) {
    Vec2 w = m.Apply(p.xy());
    // Points closer than 1e-6 to the last kept one are dropped, so every remaining segment has a
    // direction that can be normalised.
    if (points_.empty() || (w - points_.back().position).SqrLength() > 1e-12f) points_.push_back({w, 0, 0, {}});
  }
  float total = 0;
  // along first holds the distance travelled and is divided by the total below, once that is
  // known. Points (0,0), (3,0), (3,1) give 0, 3, 4 and then 0, 0.75, 1; widths from 1 to 3 make
  // the middle point 2.5 wide.
  for (size_t i = 1; i < points_.size(); ++i) {
    total += Vec2::Distance(points_[i - 1].position, points_[i].position);
    points_[i].along = total;
  }
  Color tint = materialColor();
  for (Point& p : points_) {
    p.along = total > 0 ? p.along / total : 0;
    p.halfWidth = Mathf::LerpUnclamped(startWidth, endWidth, p.along) * widthMultiplier * 0.5f;
    Color c = colorGradient ? colorGradient->Evaluate(p.along) : Color::Lerp(startColor, endColor, p.along);
    p.color = Color32::From(c * tint);
  }
}

void LineRenderer::AddJoint(DrawBuffer& out, size_t i, int& left, int& right) const {
  const Point& p = points_[i];
  Vec2 dPrev = (p.position - points_[i - 1].position).Normalized();
  Vec2 dNext = (points_[i + 1].position - p.position).Normalized();
  Vec2 nPrev = LeftNormal(dPrev), nNext = LeftNormal(dNext);
  float turn = std::atan2(dPrev.x * dNext.y - dPrev.y * dNext.x, Vec2::Dot(dPrev, dNext));
  Vec2 sum = nPrev + nNext;
  bool reverses = sum.SqrLength() < 1e-6f;
  Vec2 mitre = reverses ? nPrev : sum.Normalized();
  float mitreLength = reverses ? p.halfWidth : p.halfWidth / std::max(Vec2::Dot(mitre, nPrev), kMinMitreCos);
  if (numCornerVertices <= 0 || std::abs(turn) < 1e-3f) {
    // A side whose triangle would turn over (the inside of a turn tighter than the half
    // width) stays where it was, so the strip never folds over itself: drawn additively, a
    // fold shows as a bright seam.
    auto keepsWinding = [&out](int a, int b, Vec2 c) {
      const Vec2 pa = out.vertices[a].position, pb = out.vertices[b].position;
      return (pb.x - pa.x) * (c.y - pa.y) - (pb.y - pa.y) * (c.x - pa.x) > 0;
    };
    const Vec2 leftAt = p.position + mitre * mitreLength, rightAt = p.position - mitre * mitreLength;
    int l = keepsWinding(left, right, leftAt) ? Emit(out, leftAt, p.color, {p.along, 0}) : left;
    int r = keepsWinding(l, right, rightAt) ? Emit(out, rightAt, p.color, {p.along, 1}) : right;
    Connect(out, left, right, l, r);
    left = l;
    right = r;
    return;
  }
  // The inside of the turn gets one mitre vertex; the outside an arc around the point.
  float side = turn > 0 ? 1.f : -1.f;
  bool innerIsLeft = side > 0;
  Vec2 inner = reverses ? p.position : p.position + mitre * (side * mitreLength);
  int innerIndex = Emit(out, inner, p.color, {p.along, innerIsLeft ? 0.f : 1.f});
  Vec2 from = nPrev * -side;
  float start = std::atan2(from.y, from.x);
  int steps = numCornerVertices + 1;
  for (int k = 0; k <= steps; ++k) {
    float a = start + turn * static_cast<float>(k) / static_cast<float>(steps);
    Vec2 outer = p.position + Vec2{std::cos(a), std::sin(a)} * p.halfWidth;
    int o = Emit(out, outer, p.color, {p.along, innerIsLeft ? 1.f : 0.f});
    int l = innerIsLeft ? innerIndex : o, r = innerIsLeft ? o : innerIndex;
    Connect(out, left, right, l, r);
    left = l;
    right = r;
  }
}

// A half disc fanned around the end point, from the left side round the back (start) or
// from the right side round the front (end). Its rim has v = 0 and its centre v = 0.5.
void LineRenderer::AddCap(DrawBuffer& out, const Point& p, Vec2 normal, bool start) const {
  Vec2 from = start ? normal : -normal;
  float a0 = std::atan2(from.y, from.x);
  float u = start ? 0.f : 1.f;
  int centre = Emit(out, p.position, p.color, {u, 0.5f});
  int steps = numCapVertices + 1;
  int previous = -1;
  for (int k = 0; k <= steps; ++k) {
    // Adding half a turn always sweeps counter-clockwise. For travel along (1, 0) the start cap
    // runs from 90 to 270 degrees through the back, the end cap from -90 to 90 through the front.
    float a = a0 + Mathf::PI * static_cast<float>(k) / static_cast<float>(steps);
    int rim = Emit(out, p.position + Vec2{std::cos(a), std::sin(a)} * p.halfWidth, p.color, {u, 0});
    if (previous >= 0) out.AddTriangle(centre, previous, rim);
    previous = rim;
  }
}

// All positions on one spot: with round caps, a round dot.
void LineRenderer::AddDot(DrawBuffer& out) const {
  const Point& p = points_[0];
  AddCap(out, p, {0, 1}, true);
  AddCap(out, p, {0, 1}, false);
}

void LineRenderer::BuildStrip(DrawBuffer& out) const {
  size_t n = points_.size();
  // Two or more positions that collapsed into one point make a dot; a line given only one position
  // draws nothing.
  if (n == 1 && positions_.size() >= 2 && numCapVertices > 0) AddDot(out);
  if (n < 2) return;
  const Point& first = points_.front();
  const Point& last = points_.back();
  Vec2 nFirst = LeftNormal((points_[1].position - first.position).Normalized());
  Vec2 nLast = LeftNormal((last.position - points_[n - 2].position).Normalized());
  int left = Emit(out, first.position + nFirst * first.halfWidth, first.color, {0, 0});
  int right = Emit(out, first.position - nFirst * first.halfWidth, first.color, {0, 1});
  // Inner points only. Writing i + 1 < n avoids subtracting from the unsigned n.
  for (size_t i = 1; i + 1 < n; ++i) AddJoint(out, i, left, right);
  int l = Emit(out, last.position + nLast * last.halfWidth, last.color, {1, 0});
  int r = Emit(out, last.position - nLast * last.halfWidth, last.color, {1, 1});
  Connect(out, left, right, l, r);
  if (numCapVertices > 0) {
    AddCap(out, first, nFirst, true);
    AddCap(out, last, nLast, false);
  }
}

void LineRenderer::Draw(RenderContext& context) {
  CollectPoints();
  BuildStrip(context.buffer);
  context.buffer.Transform(context.worldToTarget);
  Submit(context, materialTexture());
}

}  // namespace engine
