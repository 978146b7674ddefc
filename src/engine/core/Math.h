/*
 * Plain value types for vectors, colours, rectangles and 2D transforms, with scalar helpers in
 * Mathf. They own no resources and share no state; apart from the compound assignments, operations
 * return a new value. Colours are computed in Color and become bytes through Color32::From, and
 * float rectangles become whole pixels through RectInt::Covering. The Lerp members of the types
 * take t as it is, while Mathf::Lerp clamps it. Equality is exact throughout; Mathf::Approximately
 * is the tolerant comparison for floats.
 */
#pragma once
// Small value types shared by every engine layer. Screen and world space are y-up.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  // Multiplies component by component, as for a scale; Dot gives the scalar product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // A vector too short to have a usable direction gives (0, 0) instead of a division by zero.
  Vec2 Normalized() const { float l = Length(); return l > 1e-12f ? *this / l : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // t outside 0..1 extrapolates: from 0 to 10, a t of 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vec4&) const = default;
};

struct Vec2Int {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2Int&) const = default;
};

// Colour with float channels in 0..1 (the system's colours and tints).
struct Color {
  // The default is opaque black, whereas a default Color32 is fully transparent.
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha along with the channels. Neither this nor the sum and difference clamp, so
  // results may leave 0..1 until Color32::From.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
  // The same colour at another opacity.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Takes 0xRRGGBB and ignores the top byte: 0xFF8000 gives r 1, g 128/255 (about 0.502) and b 0.
  static Color FromHex(uint32_t rgb, float alpha = 1.f) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
};

// One 8-bit RGBA texel, laid out R, G, B, A in memory.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
  // Clamps first, so out-of-range channels saturate instead of wrapping, then rounds to nearest:
  // 0.5 becomes 127.5 and so 128.
  static Color32 From(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};
// Code that treats an array of Color32 as tightly packed four-byte pixels depends on this size.
static_assert(sizeof(Color32) == 4);

// Axis-aligned rectangle; (x, y) is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  // Half-open: the minimum edges are inside and the maximum edges outside, so a point on the
  // border of two adjoining rectangles belongs to one of them. {0, 0, 10, 10} holds (0, 0) but not
  // (10, 5).
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
  }
  constexpr bool operator==(const Rect&) const = default;
  // Takes two opposite corners in either order: (5, 1) and (2, 4) give {2, 1, 3, 3}.
  static Rect MinMax(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // Sizes are held at 0 when the two do not meet, but the position is still set: {0, 0, 2, 2} with
  // {5, 0, 1, 1} gives {5, 0, 0, 1}.
  static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  // Smallest rectangle holding both.
  static Rect Union(const Rect& a, const Rect& b) {
    // A rectangle of zero size still counts here, unlike in RectInt::Union: joining with a default
    // Rect stretches the result to the origin.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
  }
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr int xMax() const { return x + width; }
  constexpr int yMax() const { return y + height; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const RectInt&) const = default;
  // Smallest rectangle holding both; an empty rectangle adds nothing.
  static constexpr RectInt Union(const RectInt& a, const RectInt& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
  }
  // What both hold (empty when they do not meet).
  static constexpr RectInt Intersect(const RectInt& a, const RectInt& b) {
    // The size is not held at 0 as in Rect::Intersect: {0, 0, 2, 2} with {5, 0, 1, 1} has width
    // -3. Test the result with empty() before using its size.
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    return {x0, y0, std::min(a.xMax(), b.xMax()) - x0, std::min(a.yMax(), b.yMax()) - y0};
  }
  // The whole pixels a rectangle touches.
  static RectInt Covering(const Rect& r) {
    // Rounds the minimum down and the maximum up: x 1.2 with width 2 ends at 3.2 and covers pixels
    // 1 to 3, so width 3. A bare cast would round toward zero and lose a pixel on the negative
    // side.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  // The default is the identity. (a, b) is where the x axis goes and (c, d) where the y axis goes.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, for directions and sizes rather than points.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (A * B).Apply(p) equals A.Apply(B.Apply(p)), so a parent's transform goes on the left of its
  // child's.
  constexpr Affine2 operator*(const Affine2& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as one with a scale of 0, has no inverse; the
    // identity is returned, so callers get no sign of it.
    if (std::abs(det) < 1e-20f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted matrix: scale 2 with tx 10 inverts to scale
    // 0.5 with tx -5, which takes 16 back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Scales first, then turns counter-clockwise (y up), then moves: with t (5, 0), 90 degrees and
  // scale 2, the point (1, 0) lands on (5, 2).
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * 3.14159265358979f / 180.f, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for a falling range too: from 10 to 0, the value 2.5 gives 0.75. An empty range gives 0
// instead of dividing by zero.
inline constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
// The tolerance grows with the larger value, about 0.001 at 1000, with a floor of roughly 1e-6 so
// that values near zero can still match.
inline bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8);
}
// Floor makes negative input wrap upward: -1 with length 5 gives 4. length must be above 0; the
// clamp absorbs rounding at the ends.
inline float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.f, length); }
// Lands exactly on the target once within maxDelta, so it does not overshoot; a negative maxDelta
// moves away from it.
inline float MoveTowards(float cur, float target, float maxDelta) {
  return std::abs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
}
}  // namespace Mathf

}  // namespace engine
