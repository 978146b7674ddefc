/*
 * Turns a sprite, or a plain colour without one, into the vertices of a rectangle. PopulateMesh
 * picks the path: a sliced sprite with a border goes to the sprite's own 9-slice code, while
 * everything else is fitted by DrawingRect and then emitted whole, cut to a strip or swept as a
 * triangle fan. The active sprite's size in canvas units also feeds the preferred sizes and
 * SetNativeSize, and Raycast can refuse a hit by sampling the sprite's alpha.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// One sprite pixel covers 100 / pixelsPerUnit canvas units: a sprite 64 wide at 50 pixels per unit
// measures 128 units.
constexpr float kReferencePixelsPerUnit = 100;
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
  if (value == sprite_) return;
  sprite_ = std::move(value);
  SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> value) {
  if (value == override_) return;
  override_ = std::move(value);
  SetAllDirty();
}

#define PLUMWICK_IMAGE_SETTER(Name, field, Type) \
  void Image::Set##Name(Type value) {            \
    if (field == value) return;                  \
    field = value;                               \
    SetVerticesDirty();                          \
  }
PLUMWICK_IMAGE_SETTER(Type, type_, Type)
PLUMWICK_IMAGE_SETTER(FillMethod, fillMethod_, FillMethod)
PLUMWICK_IMAGE_SETTER(FillOrigin, fillOrigin_, Origin)
PLUMWICK_IMAGE_SETTER(FillClockwise, fillClockwise_, bool)
PLUMWICK_IMAGE_SETTER(PreserveAspect, preserveAspect_, bool)
PLUMWICK_IMAGE_SETTER(PixelsPerUnitMultiplier, ppuMultiplier_, float)
#undef PLUMWICK_IMAGE_SETTER

void Image::SetFillAmount(float value) {
  // Clamped before the comparison, so going from 1 to 1.5 counts as no change and marks nothing.
  value = Mathf::Clamp01(value);
  if (value == fillAmount_) return;
  fillAmount_ = value;
  SetVerticesDirty();
}

Texture* Image::mainTexture() const {
  const Sprite* s = activeSprite();
  return s ? s->texture.get() : nullptr;
}

Vec2 Image::spriteSize() const {
  const Sprite* s = activeSprite();
  if (!s) return {};
  return s->rect.size() * (kReferencePixelsPerUnit / s->pixelsPerUnit);
}

float Image::preferredWidth() const {
  const Sprite* s = activeSprite();
  if (!s) return 0;
  // A sliced sprite asks only for its two fixed borders, as the middle can shrink: borders of 10
  // and 14 at 50 pixels per unit give 48 units.
  if (type_ == Type::Sliced) return (s->border.x + s->border.z) * kReferencePixelsPerUnit / s->pixelsPerUnit;
  return spriteSize().x;
}

float Image::preferredHeight() const {
  const Sprite* s = activeSprite();
  if (!s) return 0;
  if (type_ == Type::Sliced) return (s->border.y + s->border.w) * kReferencePixelsPerUnit / s->pixelsPerUnit;
  return spriteSize().y;
}

void Image::SetNativeSize() {
  if (!activeSprite()) return;
  if (auto* rt = rectTransform()) {
    // The size delta equals the size only when both anchors coincide, so they are collapsed before
    // it is set.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(spriteSize());
  }
}

// Shrinks one side to keep the sprite's aspect and shares out the freed space by the pivot. A
// 200x100 sprite in a 100x100 rectangle gets height 50 and, with pivot.y 0.5, moves by 25. Sizes
// that are not positive return r unchanged, which also keeps the divisions valid.
Rect Image::DrawingRect(const Rect& r) const {
  const Vec2 size = spriteSize();
  if (!preserveAspect_ || size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
  const Vec2 pivot = rectTransform()->pivot();
  Rect out = r;
  if (spriteRatio > rectRatio) {
    out.height = r.width / spriteRatio;
    out.y += (r.height - out.height) * pivot.y;
  } else {
    out.width = r.height * spriteRatio;
    out.x += (r.width - out.width) * pivot.x;
  }
  return out;
}

void Image::PopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Sprite* s = activeSprite();
  const Color32 c = Color32::From(color());
  const Rect uv = s ? s->uvRect() : Rect{0, 0, 1, 1};
  // Sliced without a sprite or a border falls through to the plain quad. This branch takes the raw
  // rectangle, so preserveAspect has no effect on it.
  if (s && type_ == Type::Sliced && s->hasBorder()) {
    s->AppendSliced(vh.buffer(), rt->rect(), kReferencePixelsPerUnit / s->pixelsPerUnit / ppuMultiplier_, Affine2{}, c);
    return;
  }
  const Rect r = DrawingRect(rt->rect());
  if (type_ == Type::Filled) {
    PopulateFilled(vh, r, uv, c);
    return;
  }
  vh.AddRect(r, c, uv);
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r, Rect uv, Color32 color) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial360) {
    PopulateRadial(vh, r, uv, color);
    return;
  }
  Rect p = r;
  // Rectangle and uv are cut by the same fraction, so the texture is cropped rather than squeezed.
  // Width 200 filled to 0.25 from the right leaves a strip 50 wide starting 150 in, showing the
  // last quarter of the uv range.
  const float f = fillAmount_;
  if (fillMethod_ == FillMethod::Horizontal) {
    const bool fromRight = fillOrigin_ == Origin::Right;
    p.width = r.width * f;
    if (fromRight) p.x = r.xMax() - p.width;
    const float uw = uv.width * f;
    uv = {fromRight ? uv.xMax() - uw : uv.x, uv.y, uw, uv.height};
  } else {
    const bool fromTop = fillOrigin_ == Origin::Top;
    p.height = r.height * f;
    if (fromTop) p.y = r.yMax() - p.height;
    const float uh = uv.height * f;
    uv = {uv.x, fromTop ? uv.yMax() - uh : uv.y, uv.width, uh};
  }
  vh.AddRect(p, color, uv);
}

void Image::PopulateRadial(VertexHelper& vh, const Rect& r, Rect uv, Color32 color) const {
  // Swept in the unit square, whose corners sit at 45-degree steps from the centre; the
  // square maps affinely onto the rectangle, so a fill of 1/8 reaches a corner.
  const float startAngle[] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
  // The table is indexed by Origin's numeric values, so its order must follow the enum: bottom -90
  // degrees, right 0, top 90, left 180.
  const float start = startAngle[static_cast<int>(fillOrigin_)];
  const float sweep = fillAmount_ * 2 * Mathf::PI * (fillClockwise_ ? -1.f : 1.f);
  auto vertexAt = [&](float nx, float ny) {
    return Vertex{{r.x + nx * r.width, r.y + ny * r.height}, color, {uv.x + nx * uv.width, uv.y + ny * uv.height}};
  };
  // Stretches the direction until its larger component reaches 0.5, the square's edge. At 45
  // degrees both components are about 0.707, t is 0.707, and the point lands on the corner (1, 1).
  auto boundary = [&](float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return vertexAt(0.5f + dx * t, 0.5f + dy * t);
  };
  const int center = vh.currentVertCount();
  vh.AddVert(vertexAt(0.5f, 0.5f));
  vh.AddVert(boundary(start));
  // Corners crossed by the sweep, then its end.
  const float step = Mathf::PI / 2;
  const float dir = sweep < 0 ? -1.f : 1.f;
  // The first corner strictly past start in the sweep's direction. Clockwise from the bottom, (-90
  // - 45) / 90 - 1 = -2.5 rounds up to -2, giving -2 * 90 + 45 = -135 degrees, the bottom left
  // corner. A fill of 0.5 then also passes -225 and ends at -270.
  const float firstCorner = dir > 0 ? std::floor((start - Mathf::PI / 4) / step + 1) * step + Mathf::PI / 4
                                    : std::ceil((start - Mathf::PI / 4) / step - 1) * step + Mathf::PI / 4;
  for (float a = firstCorner; (a - start) * dir < std::abs(sweep); a += dir * step) {
    vh.AddVert(boundary(a));
    vh.AddTriangle(center, vh.currentVertCount() - 2, vh.currentVertCount() - 1);
  }
  vh.AddVert(boundary(start + sweep));
  vh.AddTriangle(center, vh.currentVertCount() - 2, vh.currentVertCount() - 1);
}

bool Image::Raycast(Vec2 screenPoint) const {
  if (!Graphic::Raycast(screenPoint)) return false;
  const Sprite* s = activeSprite();
  // Without a positive threshold, a sprite or CPU pixels there is no alpha to test, so the hit on
  // the rectangle stands.
  if (alphaHitTestMinimumThreshold <= 0 || !s || !s->texture || s->texture->image().empty()) return true;
  const Rect r = rectTransform()->rect();
  if (r.width <= 0 || r.height <= 0) return false;
  const Vec2 local = rectTransform()->ScreenToLocal(screenPoint);
  const Rect uv = s->uvRect();
  const float u = uv.x + (local.x - r.x) / r.width * uv.width;
  const float v = uv.y + (local.y - r.y) / r.height * uv.height;
  return s->texture->image().GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine::ui
