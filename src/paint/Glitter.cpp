#include "paint/Glitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Plumwick {

namespace {
constexpr int kFlake = 3;       // flake width in texels
constexpr int kGlintCell = 22;  // at most one glint per cell of this size
constexpr float kGlintChance = 0.22f;
constexpr float kLitChance = 0.035f;

uint32_t Hash(int x, int y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
  h ^= h >> 16, h *= 0x7feb352du, h ^= h >> 15, h *= 0x846ca68bu, h ^= h >> 16;
  return h;
}
float Unit(uint32_t h) { return static_cast<float>(h >> 8) * (1.f / 16777216.f); }
int FloorDiv(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

// Brightness of the glint (0..1) at texel centre (x + 0.5, y + 0.5).
float Glint(int x, int y) {
  int cx = FloorDiv(x, kGlintCell), cy = FloorDiv(y, kGlintCell);
  uint32_t h = Hash(cx, cy, 3);
  if (Unit(h) >= kGlintChance) return 0.f;
  // Centres keep clear of the cell border by more than the longest arm.
  int margin = 7, room = kGlintCell - 2 * margin;
  float gx = cx * kGlintCell + margin + static_cast<int>((h >> 4) % room) + 0.5f;
  float gy = cy * kGlintCell + margin + static_cast<int>((h >> 12) % room) + 0.5f;
  float arm = 3.5f + 3.f * Unit(Hash(cx, cy, 4));
  float dx = std::abs(x + 0.5f - gx), dy = std::abs(y + 0.5f - gy);
  if (dx > arm && dy > arm) return 0.f;
  float horizontal = std::max(0.f, 1.f - dx / arm) * std::exp(-dy * dy * 2.2f);
  float vertical = std::max(0.f, 1.f - dy / arm) * std::exp(-dx * dx * 2.2f);
  float core = std::exp(-(dx * dx + dy * dy) * 0.55f);
  return std::min(1.f, std::max({horizontal, vertical, core})) * (0.75f + 0.25f * Unit(h * 7u));
}
}  // namespace

engine::Color32 GlitterTexel(engine::Color32 base, int x, int y) {
  // Flakes sit in staggered rows so they read as scattered bits, not a grid.
  int fy = FloorDiv(y, kFlake);
  int fx = FloorDiv(x + (fy & 1) * 2, kFlake);
  uint32_t flake = Hash(fx, fy, 1);
  float facet = Unit(flake);
  float light = 0.76f + 0.36f * facet * facet + 0.04f * (Unit(Hash(x, y, 2)) - 0.5f);
  float rgb[3] = {base.r / 255.f * light, base.g / 255.f * light, base.b / 255.f * light};
  float lit = Unit(flake * 31u + 17u) < kLitChance ? 0.45f + 0.4f * facet : 0.f;
  float glint = Glint(x, y);
  for (float& c : rgb) {
    // A lit flake shines in a pale tint of the paint; a glint is white.
    float pale = 0.75f + 0.25f * c;
    c = c + (pale - c) * lit;
    c = c + (1.f - c) * glint;
  }
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {q(rgb[0]), q(rgb[1]), q(rgb[2]), base.a};
}

}  // namespace Plumwick
