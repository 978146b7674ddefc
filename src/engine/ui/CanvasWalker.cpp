/*
 * Descends a layer recursively, passing the inherited clip, alpha, raycast flag and cache down by
 * value, so what one child changes does not reach its siblings. WalkCanvas seeds that state and
 * Walk refines it at each object. Walk reads the components twice: first to settle the state, then
 * to visit the graphics with it, so component order does not matter between a group and a graphic.
 */
#include "engine/ui/CanvasWalker.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct WalkState {
  bool clipped = false;
  Rect clip;
  float alpha = 1;
  bool blocksRaycasts = true;
  DrawCache* cache = nullptr;
};

// Combines with outer, the parent's state: under alpha 0.5, a group of 0.5 gives 0.25, or 0.5 if
// it ignores its parents.
void ApplyGroup(const CanvasGroup& g, WalkState& s, const WalkState& outer) {
  if (g.ignoreParentGroups) {
    s.alpha = g.alpha;
    s.blocksRaycasts = g.blocksRaycasts;
  } else {
    s.alpha = outer.alpha * g.alpha;
    s.blocksRaycasts = outer.blocksRaycasts && g.blocksRaycasts;
  }
}

void Walk(Object* o, const WalkState& outer, bool isLayerRoot, GraphicVisitor& visitor) {
  if (!o->activeSelf()) return;
  WalkState s = outer;
  const Mask* mask = nullptr;
  bool clipsChildren = false;
  for (const auto& c : o->components()) {
    Component* comp = c.get();
    if (!comp->enabled()) continue;
    // The layer's own root is exempt, or a nested layer would end its walk here. Returning drops
    // the whole subtree before anything is visited.
    if (auto* nested = dynamic_cast<Canvas*>(comp); nested && !isLayerRoot && nested->overrideSorting) return;
    if (auto* g = dynamic_cast<CanvasGroup*>(comp)) ApplyGroup(*g, s, outer);
    else if (auto* m = dynamic_cast<Mask*>(comp)) { mask = m; clipsChildren = true; }
    else if (dynamic_cast<RectMask2D*>(comp)) clipsChildren = true;
    else if (auto* cache = dynamic_cast<DrawCache*>(comp); cache && !s.cache) s.cache = cache;
  }
  for (const auto& c : o->components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic || !graphic->enabled() || c->gameObject()->IsDestroyed()) continue;
    GraphicVisit v{graphic, s.clipped, s.clip, s.alpha, s.blocksRaycasts, mask && !mask->showMaskGraphic, s.cache};
    visitor.Visit(v);
  }
  // Narrowed only after the object's own graphics were visited, so a mask clips its children but
  // not itself.
  if (clipsChildren) {
    if (const auto* rt = o->GetComponent<RectTransform>()) {
      const Rect own = rt->WorldRect();
      s.clip = s.clipped ? Rect::Intersect(s.clip, own) : own;
      s.clipped = true;
    }
  }
  for (int i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), s, false, visitor);
}

}  // namespace

void WalkCanvas(Canvas& layer, GraphicVisitor& visitor) {
  Object* root = layer.gameObject();
  if (!root->activeInHierarchy()) return;
  WalkState s;
  // Groups above a nested layer still apply to it.
  if (!layer.isRootCanvas()) {
    const auto e = CanvasGroup::Resolve(root->parent());
    s.alpha = e.alpha;
    s.blocksRaycasts = e.blocksRaycasts;
  }
  Walk(root, s, true, visitor);
}

}  // namespace engine::ui
