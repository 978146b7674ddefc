/*
 * Keeps a list of enabled canvases and fits each root canvas to the surface it draws into.
 * ForceUpdateCanvases works in a fixed order: a root's scale and rectangle first, then rectangles
 * below it whose parent changed, then layouts, since each step builds on the one before.
 * SortedLayers reads the same list to give the drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSurface.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::all() { return Registry(); }

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  UiRenderer::Install();
  // Sized at once, so that a scene builder placing things below sees the real canvas.
  if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

bool Canvas::isRootCanvas() const {
  const Object* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // No stop at the first hit: the topmost enabled canvas wins, and a canvas with none above
  // returns itself.
  for (Object* o = gameObject()->parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

int Canvas::effectiveSortingOrder() {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  return rootCanvas()->sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

Vec2Int Canvas::targetSize() const { return UiSurface::SizeFor(*this); }

void Canvas::SortedLayers(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Registry())
    if (c->isLayer()) out.push_back(c);
  // Insertion sort: stable, allocation-free, and there are only a handful of layers.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
      std::swap(out[j - 1], out[j]);
}

void Canvas::UpdateRootRect() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Vec2Int size = targetSize();
  const Vec2 pixels{static_cast<float>(size.x), static_cast<float>(size.y)};
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(pixels) : manualScale_;
  // The size below is divided by the scale, so zero or less falls back to 1.
  if (scaleFactor_ <= 0) scaleFactor_ = 1;
  Object* o = gameObject();
  const Vec2 wantedSize = pixels / scaleFactor_;
  const bool resized = rt->sizeDelta() != wantedSize || rt->anchorMin() != Vec2{} ||
                       rt->anchorMax() != Vec2{} || rt->pivot() != Vec2{0.5f, 0.5f};
  o->localScale = {scaleFactor_, scaleFactor_, 1};
  o->localEulerAngles = {};
  if (resized) {
    rt->SetAnchors({}, {});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(wantedSize);
  }
  // Tested apart from the size, which can stay equal while the pixels change: going from 1080x1920
  // at scale 1 to 2160x3840 at scale 2 keeps the size 1080x1920 but moves the centre from (540,
  // 960) to (1080, 1920).
  if (rt->anchoredPosition() != pixels / 2) rt->SetAnchoredPosition(pixels / 2);
}

// Inactive subtrees are skipped; the comparison with the derived parent finds them on a later
// pass, once active.
void Canvas::SyncReparented(Object* object) {
  if (!object->activeSelf()) return;
  if (auto* rt = object->GetComponent<RectTransform>(); rt && rt->derivedParent() != object->parent())
    rt->ApplySubtree();
  for (int i = 0; i < object->childCount(); ++i) SyncReparented(object->GetChild(i));
}

void Canvas::ForceUpdateCanvases() {
  auto& canvases = Registry();
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas* c = canvases[i];
    // Nested canvases are reached through their root's subtree.
    if (!c->isRootCanvas()) continue;
    c->UpdateRootRect();
    SyncReparented(c->gameObject());
  }
  LayoutRebuilder::Update();
}

}  // namespace engine::ui
