/*
 * Shades a stroke segment one row span at a time. Reach comes first: it latches the material's
 * values if that is still due, cuts the stroke's shape at the row and narrows the span to the
 * region mask. DrawLine then blends the span into the image, through a colour function per stroke
 * kind in ShadeTexels or, for an opaque plain colour, by whole words. Every path keeps to the mask
 * and darkens the paint where the outline picture has shaded texels.
 */
#include "paint/StrokeKernel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "paint/Glitter.h"

namespace Plumwick {

namespace {
constexpr int kBits = RegionMask::kWordBits;

// Computes a * b / 255 rounded to nearest without a division: 255 * 128 gives 32768, then (32768 +
// 128) >> 8 = 128.
uint8_t Mul255(int a, int b) {
  int v = a * b + 128;
  return static_cast<uint8_t>((v + (v >> 8)) >> 8);
}

// dst over by src at alpha a (0..255); src's own alpha is taken as opaque. Two channels per
// multiply: bytes 0 and 2, then 1 and 3, each in its own 16-bit lane.
inline engine::Color32 Blend(engine::Color32 dst, engine::Color32 src, int a) {
  uint32_t d = std::bit_cast<uint32_t>(dst), s = std::bit_cast<uint32_t>(src) | 0xff000000u;
  // Alphas from 128 up gain 1, so 255 takes all of src and 0 keeps all of dst. The weights sum to
  // 256, so a lane reaches at most 255 * 256 = 65280 and never carries into its neighbour.
  uint32_t keep = static_cast<uint32_t>(256 - (a + (a >> 7))), take = 256 - keep;
  uint32_t even = (((d & 0x00ff00ffu) * keep + (s & 0x00ff00ffu) * take) >> 8) & 0x00ff00ffu;
  uint32_t odd = (((d >> 8) & 0x00ff00ffu) * keep + ((s >> 8) & 0x00ff00ffu) * take) & 0xff00ff00u;
  return std::bit_cast<engine::Color32>(even | odd);
}

engine::Color32 Darken(engine::Color32 c, int shade) {
  return {Mul255(c.r, shade), Mul255(c.g, shade), Mul255(c.b, shade), c.a};
}

// Writes n texels of the run; fixed-size copies compile to a few vector stores.
void CopyRun(engine::Color32* to, const engine::Color32* run, int n) {
  constexpr int kChunk = 8;
  int i = 0;
  for (; i + kChunk <= n; i += kChunk) std::memcpy(to + i, run, sizeof(engine::Color32) * kChunk);
  for (; i < n; ++i) to[i] = run[0];
}

bool Bit(const uint64_t* row, int x) { return (row[x / kBits] >> (x % kBits)) & 1u; }

// Bits of word k that lie in x0..x1.
uint64_t WordRange(int k, int x0, int x1) {
  int lo = std::max(0, x0 - k * kBits), hi = std::min(kBits - 1, x1 - k * kBits);
  uint64_t upTo = hi == kBits - 1 ? ~uint64_t{0} : (uint64_t{1} << (hi + 1)) - 1;
  return upTo & (~uint64_t{0} << lo);
}
}  // namespace

void StrokeKernel::Latch() {
  latched_ = true;
  const StrokeValues& v = material_.values();
  // Rounded and clamped, so a PlayMode out of range still gives one of the five kinds.
  kind_ = static_cast<StrokeKind>(std::clamp(static_cast<int>(std::lround(v.PlayMode)), 0, 4));
  mask_ = v.MaskTex;
  outline_ = v.OutlineTex;
  // Outline and mask are read at the same x and y, so an outline of another size is dropped and
  // the stroke goes without darkening.
  if (mask_ && outline_ && (outline_->width() != mask_->width() || outline_->height() != mask_->height()))
    outline_ = nullptr;
  texture_ = kind_ == StrokeKind::Pattern                                    ? v.PatterneTex
             : kind_ == StrokeKind::Brush || kind_ == StrokeKind::Sticker ? v.BrushTex
                                                                          : nullptr;
  bool needsTexture = kind_ != StrokeKind::Plain && kind_ != StrokeKind::Glitter;
  // Without a mask, with an empty one, or without a texture the kind needs, Reach rejects every
  // row and nothing is drawn.
  active_ = mask_ && !mask_->empty() && (!needsTexture || (texture_ && !texture_->empty()));
  color_ = engine::Color32::From(v.Color);
  stickerCentre_ = {v.FirstPos.x, v.FirstPos.y};
  if (kind_ == StrokeKind::Sticker) {
    float turn = v.Rotation * engine::Mathf::Deg2Rad;
    cos_ = std::cos(turn), sin_ = std::sin(turn);
  }
  // A sticker is one stamp: both ends of its capsule are FirstPos, and From and To do not shape
  // it.
  shape_ = kind_ == StrokeKind::Sticker ? Capsule(stickerCentre_, stickerCentre_, v.Rad)
                                        : Capsule({v.From.x, v.From.y}, {v.To.x, v.To.y}, v.Rad);
  strokeEnd_ = {v.To.x, v.To.y};
  chained_ = kind_ == StrokeKind::Brush && (v.From.x != v.To.x || v.From.y != v.To.y);
  solid_.fill(color_);
  shadedColorReady_ = false;
  // No row is -1, so DrawLine cannot reuse a cut made with the previous shape.
  cutRow_ = -1;
}

bool StrokeKernel::Reach(int y, int& x0, int& x1) {
  if (!latched_) Latch();
  if (!active_) return false;
  // The cut is kept so that DrawLine on the same row need not compute it again.
  cutRow_ = y;
  shape_.Cut(y, cut_);
  if (!cut_.touched) return false;
  x0 = std::max(x0, cut_.x0), x1 = std::min(x1, cut_.x1);
  // Narrows x0 and x1 in place to the first and last mask texels; gaps between them are still
  // tested when shading.
  return mask_->FindSpan(y, x0, x1);
}

void StrokeKernel::DrawLine(engine::Image& target, int y, int x0, int x1) const {
  engine::Color32* row = target.row(y);
  Capsule::RowCut other;
  // For a row other than the last one given to Reach, the cut is made afresh.
  if (cutRow_ != y) shape_.Cut(y, other);
  const Capsule::RowCut& cut = cutRow_ == y ? cut_ : other;
  switch (kind_) {
    case StrokeKind::Plain: return DrawPlain(row, y, x0, x1, cut);
    case StrokeKind::Glitter:
      return ShadeTexels(row, y, x0, x1, cut, [this](int x, int yy) { return Texel{GlitterTexel(color_, x, yy), color_.a}; });
    case StrokeKind::Pattern: return ShadeTexels(row, y, x0, x1, cut, [this](int x, int yy) { return PatternTexel(x, yy); });
    case StrokeKind::Brush: return ShadeTexels(row, y, x0, x1, cut, [this](int x, int yy) { return BrushTexel(x, yy); });
    case StrokeKind::Sticker: return ShadeTexels(row, y, x0, x1, cut, [this](int x, int yy) { return StickerTexel(x, yy); });
  }
}

void StrokeKernel::DrawPlain(engine::Color32* row, int y, int x0, int x1, const Capsule::RowCut& cut) const {
  // The fast path needs an opaque colour and a fully covered core that meets the span; otherwise
  // each texel is shaded by itself.
  if (color_.a != 255 || !cut.core || cut.c1 < x0 || cut.c0 > x1)
    return ShadeTexels(row, y, x0, x1, cut, [this](int, int) { return Texel{color_, color_.a}; });
  // A row of a marker is a solid middle between a texel or two of rim on each side.
  int solid0 = std::max(x0, cut.c0), solid1 = std::min(x1, cut.c1);
  const uint64_t* mask = mask_->row(y);
  const uint64_t* shaded = outline_ ? outline_->shaded().row(y) : nullptr;
  for (int x = x0; x < solid0; ++x) ShadeRim(row, mask, shaded, x, y);
  FillSolid(row, y, solid0, solid1);
  for (int x = solid1 + 1; x <= x1; ++x) ShadeRim(row, mask, shaded, x, y);
}

inline void StrokeKernel::ShadeRim(engine::Color32* row, const uint64_t* mask, const uint64_t* shaded, int x,
                                   int y) const {
  if (!Bit(mask, x)) return;
  // Coverage alone gives the alpha, because DrawPlain comes here only when the colour's own alpha
  // is 255.
  int alpha = static_cast<int>(shape_.Coverage(x, y) * 255.f + 0.5f);
  bool fringe = shaded && Bit(shaded, x);
  row[x] = Blend(row[x], fringe ? Darken(color_, outline_->Shade(x, y)) : color_, alpha);
}

void StrokeKernel::FillSolid(engine::Color32* row, int y, int x0, int x1) const {
  const uint64_t* mask = mask_->row(y);
  const uint64_t* shaded = outline_ ? outline_->shaded().row(y) : nullptr;
  for (int k = x0 / kBits; k <= x1 / kBits; ++k) {
    uint64_t inside = mask[k] & WordRange(k, x0, x1);
    engine::Color32* word = row + k * kBits;
    // Runs of the region are copied whole; fringe texels are then put right one by one.
    if (inside == ~uint64_t{0}) std::memcpy(word, solid_.data(), sizeof(solid_));
    // Peels off runs of set bits from the low end. Bits 3..6 give first = 3 and length = 4, and
    // the mask then drops everything below bit 7. A run reaching bit 63 leaves rest at 0, and the
    // last test avoids a shift by 64.
    for (uint64_t run = inside == ~uint64_t{0} ? 0 : inside; run;) {
      int first = std::countr_zero(run);
      uint64_t rest = ~run >> first;
      int length = rest ? std::countr_zero(rest) : kBits - first;
      CopyRun(word + first, solid_.data(), length);
      run &= first + length < kBits ? ~uint64_t{0} << (first + length) : 0;
    }
    for (uint64_t fringe = shaded ? inside & shaded[k] : 0; fringe; fringe &= fringe - 1) {
      int x = k * kBits + std::countr_zero(fringe);
      // Overwrites without blending, since these texels are fully covered by an opaque colour.
      row[x] = ShadedColors()[outline_->Shade(x, y)];
    }
  }
}

// The table is filled at the first fringe texel after a Latch, so a stroke that meets none does
// not pay for it.
const std::array<engine::Color32, 256>& StrokeKernel::ShadedColors() const {
  if (!shadedColorReady_) {
    for (int shade = 0; shade < 256; ++shade) shadedColor_[shade] = Darken(color_, shade);
    shadedColorReady_ = true;
  }
  return shadedColor_;
}

// paintAt supplies colour and alpha for a texel; coverage scales the alpha, while outline shade
// darkens only the colour. Coverage is computed only outside the core, where it may be below 1.
template <class PaintAt>
void StrokeKernel::ShadeTexels(engine::Color32* row, int y, int x0, int x1, const Capsule::RowCut& cut,
                               PaintAt paintAt) const {
  const uint64_t* mask = mask_->row(y);
  const uint64_t* shaded = outline_ ? outline_->shaded().row(y) : nullptr;
  for (int x = x0; x <= x1; ++x) {
    if (!Bit(mask, x)) continue;
    // Blending at alpha 0 leaves the texel as it is, so the rim needs no test.
    float cover = cut.core && x >= cut.c0 && x <= cut.c1 ? 1.f : shape_.Coverage(x, y);
    Texel paint = paintAt(x, y);
    int alpha = static_cast<int>(cover * paint.alpha + 0.5f);
    if (shaded && Bit(shaded, x)) paint.rgb = Darken(paint.rgb, outline_->Shade(x, y));
    row[x] = Blend(row[x], paint.rgb, alpha);
  }
}

StrokeKernel::Texel StrokeKernel::PatternTexel(int x, int y) const {
  // Tiles by canvas position, not stroke position, so neighbouring strokes join without a seam:
  // with a texture 100 wide, x = 250 reads column 50.
  engine::Color32 t = texture_->GetPixel(x % texture_->width(), y % texture_->height());
  return {t, t.a};
}

engine::Color StrokeKernel::BrushStamp(int x, int y, engine::Vec2 centre) const {
  engine::Vec2 offset = engine::Vec2{x + 0.5f, y + 0.5f} - centre;
  // The floor of 0.5 keeps the division below defined at radius 0. With radius 10 and a centre at
  // x = 50, texel 54 is 4.5 away and u = 4.5 / 20 + 0.5 = 0.725.
  float across = 2.f * std::max(shape_.radius(), 0.5f);
  float u = offset.x / across + 0.5f, v = offset.y / across + 0.5f;
  if (u < 0.f || u > 1.f || v < 0.f || v > 1.f) return engine::Color::clear();
  return texture_->GetPixelBilinear(u, v);
}

StrokeKernel::Texel StrokeKernel::BrushTexel(int x, int y) const {
  // Centring the stamp on the nearest point of the segment sweeps it along the whole line.
  engine::Color stamp = BrushStamp(x, y, shape_.Nearest(x, y));
  float alpha = stamp.a;
  if (chained_) {
    // Only what this stamp adds beyond the one already laid at the segment's end.
    float laid = BrushStamp(x, y, strokeEnd_).a;
    // Solves for the alpha that, blended over laid, gives the stamp's own: 0.8 over 0.5 needs 0.3
    // / 0.5 = 0.6. A laid value of 1 would divide by zero and leaves nothing to add.
    alpha = laid >= 1.f ? 0.f : std::max(0.f, alpha - laid) / (1.f - laid);
  }
  engine::Color tint = color_.ToColor();
  engine::Color32 rgb = engine::Color32::From(engine::Color{tint.r * stamp.r, tint.g * stamp.g, tint.b * stamp.b});
  return {rgb, static_cast<int>(alpha * color_.a + 0.5f)};
}

StrokeKernel::Texel StrokeKernel::StickerTexel(int x, int y) const {
  // Four samples per texel keep a large sticker picture from sparkling when shrunk.
  float across = 2.f * std::max(shape_.radius(), 0.5f);
  float r = 0, g = 0, b = 0, a = 0;
  for (float sy : {0.25f, 0.75f})
    for (float sx : {0.25f, 0.75f}) {
      float dx = x + sx - stickerCentre_.x, dy = y + sy - stickerCentre_.y;
      // Turns the offset back by the stamp's angle to find the matching point in the upright
      // picture.
      float u = (cos_ * dx + sin_ * dy) / across + 0.5f, v = (-sin_ * dx + cos_ * dy) / across + 0.5f;
      if (u < 0.f || u > 1.f || v < 0.f || v > 1.f) continue;
      engine::Color c = texture_->GetPixelBilinear(u, v);
      // Colours are weighted by alpha, so transparent samples do not tint the edge.
      r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
    }
  if (a <= 0.f) return {{}, 0};
  engine::Color32 rgb = engine::Color32::From(engine::Color{r / a, g / a, b / a});
  // Divides by 4 even when samples fell outside the picture, so they count as transparent: two
  // opaque samples of four give alpha 128.
  return {rgb, static_cast<int>(std::lround(a / 4.f * 255.f))};
}

}  // namespace Plumwick
