#pragma once
// The shape of a stroke segment: every point within radius of the segment a..b (a disc when
// a == b). Texel (x, y) stands for its centre (x + 0.5, y + 0.5). Coverage is the antialiased
// share of a texel inside the shape: 1 deeper than half a texel, 0 farther than half a texel
// outside, linear in between.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Plumwick {

class Capsule {
 public:
  // Columns of one row: those with any coverage (x0..x1) and those fully covered (c0..c1).
  struct RowCut {
    bool touched = false;
    int x0 = 0, x1 = -1;
    bool core = false;
    int c0 = 0, c1 = -1;
  };

  Capsule() = default;
  Capsule(engine::Vec2 a, engine::Vec2 b, float radius);

  float radius() const { return radius_; }
  void Cut(int y, RowCut& cut) const;

  // The point of the segment nearest to the centre of texel (x, y).
  engine::Vec2 Nearest(int x, int y) const {
    engine::Vec2 p{x + 0.5f, y + 0.5f};
    float t = std::clamp(engine::Vec2::Dot(p - a_, axis_) * inverseLength2_, 0.f, 1.f);
    return a_ + axis_ * t;
  }
  float Coverage(int x, int y) const {
    engine::Vec2 p = engine::Vec2{x + 0.5f, y + 0.5f} - a_;
    float t = engine::Vec2::Dot(p, axis_) * inverseLength2_;
    // Beside the segment the distance is the offset across it; past an end, to that end.
    float d = t >= 0.f && t <= 1.f && axisLength_ > 0 ? std::abs(p.x * uy_ - p.y * ux_)
                                                        : std::sqrt((p - axis_ * std::clamp(t, 0.f, 1.f)).SqrLength());
    return std::min(1.f, std::max(0.f, radius_ + 0.5f - d));
  }

 private:
  // Extents in x of the grown (outer) and shrunk (inner) shape on one row; empty when lo > hi.
  struct RowSpans {
    float outerLo = 1e30f, outerHi = -1e30f, innerLo = 1e30f, innerHi = -1e30f;
  };
  void AddEnd(engine::Vec2 end, float yc, RowSpans& spans) const;
  void AddSide(float yc, RowSpans& spans) const;

  engine::Vec2 a_, b_;
  float radius_ = 0;
  float outer_ = 0.5f, inner_ = -0.5f;  // radius plus and minus half a texel
  engine::Vec2 axis_;               // b - a
  float inverseLength2_ = 0, axisLength_ = 0;
  float ux_ = 0, uy_ = 0;  // unit axis
  float inverseUx_ = 0, inverseUy_ = 0;  // 0 where the axis component is flat
};

// The row cut runs for every row of every segment: it lives here so that it inlines.
namespace capsule_detail {
constexpr float kFlat = 1e-6f;  // an axis component below this counts as zero
constexpr float kFar = 1e9f;

// Columns whose centres x + 0.5 lie in lo..hi.
inline bool Columns(float lo, float hi, int& x0, int& x1) {
  lo = std::clamp(lo - 0.5f, -kFar, kFar), hi = std::clamp(hi - 0.5f, -kFar, kFar);
  if (!(lo <= hi)) return false;
  x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
  x0 += static_cast<float>(x0) < lo;  // ceil
  x1 -= static_cast<float>(x1) > hi;  // floor
  return x0 <= x1;
}
}  // namespace capsule_detail

inline Capsule::Capsule(engine::Vec2 a, engine::Vec2 b, float radius)
    : a_(a), b_(b), radius_(std::max(0.f, radius)), axis_(b - a), axisLength_(axis_.Length()) {
  outer_ = radius_ + 0.5f, inner_ = radius_ - 0.5f;
  if (axisLength_ <= 0) return;
  inverseLength2_ = 1.f / axis_.SqrLength();
  ux_ = axis_.x / axisLength_, uy_ = axis_.y / axisLength_;
  if (std::abs(ux_) > capsule_detail::kFlat) inverseUx_ = 1.f / ux_;
  if (std::abs(uy_) > capsule_detail::kFlat) inverseUy_ = 1.f / uy_;
}

inline void Capsule::AddEnd(engine::Vec2 end, float yc, RowSpans& spans) const {
  float dy2 = (yc - end.y) * (yc - end.y);
  if (dy2 > outer_ * outer_) return;
  float h = std::sqrt(outer_ * outer_ - dy2);
  spans.outerLo = std::min(spans.outerLo, end.x - h), spans.outerHi = std::max(spans.outerHi, end.x + h);
  if (inner_ <= 0 || dy2 > inner_ * inner_) return;
  h = std::sqrt(inner_ * inner_ - dy2);
  spans.innerLo = std::min(spans.innerLo, end.x - h), spans.innerHi = std::max(spans.innerHi, end.x + h);
}

inline void Capsule::AddSide(float yc, RowSpans& spans) const {
  // Between the ends: 0 <= (p - a) . u <= length, and |(p - a) x u| <= r.
  float dy = yc - a_.y, along = dy * uy_;
  float t0 = -capsule_detail::kFar, t1 = capsule_detail::kFar;
  if (inverseUx_ != 0) {
    float p = a_.x - along * inverseUx_, q = a_.x + (axisLength_ - along) * inverseUx_;
    t0 = std::min(p, q), t1 = std::max(p, q);
  } else if (along < 0 || along > axisLength_) {
    return;
  }
  auto add = [&](float r, float& lo, float& hi) {
    if (r <= 0) return;
    float s0 = -capsule_detail::kFar, s1 = capsule_detail::kFar;
    if (inverseUy_ != 0) {
      float centre = a_.x + dy * ux_ * inverseUy_, half = r * std::abs(inverseUy_);
      s0 = centre - half, s1 = centre + half;
    } else if (std::abs(dy * ux_) > r) {
      return;
    }
    float l = std::max(t0, s0), h = std::min(t1, s1);
    if (l <= h) lo = std::min(lo, l), hi = std::max(hi, h);
  };
  add(outer_, spans.outerLo, spans.outerHi);
  add(inner_, spans.innerLo, spans.innerHi);
}

inline void Capsule::Cut(int y, RowCut& cut) const {
  float yc = y + 0.5f;
  RowSpans spans;
  AddEnd(a_, yc, spans);
  if (axisLength_ > 0) {
    AddEnd(b_, yc, spans);
    AddSide(yc, spans);
  }
  cut.touched = capsule_detail::Columns(spans.outerLo, spans.outerHi, cut.x0, cut.x1);
  cut.core = cut.touched && capsule_detail::Columns(spans.innerLo, spans.innerHi, cut.c0, cut.c1);
}

}  // namespace Plumwick
