/*
 * Keeps two static lists, the controllers to poll and the roots to rebuild, and turns marks into
 * layout passes. Update() polls the signatures, rebuilds the dirty roots that are still active,
 * then records new signatures. A rebuild finishes the horizontal axis before the vertical one, so
 * heights can depend on the widths just set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// An entry whose rect has gone empty is skipped, but controller is a raw pointer, so Unregister
// must run before the controller is destroyed.
struct Watched {
  ILayoutController* controller;
  Ref<RectTransform> rect;
  uint64_t signature;
  bool fresh;
};

std::vector<Watched>& WatchList() {
  static std::vector<Watched> list;
  return list;
}
std::vector<Ref<RectTransform>>& DirtyRoots() {
  static std::vector<Ref<RectTransform>> roots;
  return roots;
}

template <class T>
bool HasEnabled(const Object* o) {
  for (const auto& c : o->components())
    if (c->enabled() && dynamic_cast<T*>(c.get())) return true;
  return false;
}

enum class Axis { Horizontal, Vertical };

void CalculateInput(Object* o, Axis axis) {
  if (!o->activeInHierarchy()) return;
  if (HasEnabled<ILayoutGroup>(o))
    for (int i = 0; i < o->childCount(); ++i) CalculateInput(o->GetChild(i), axis);
  for (const auto& c : o->components()) {
    if (!c->enabled()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get()))
      axis == Axis::Horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
  }
}

void Control(Object* o, Axis axis) {
  if (!o->activeInHierarchy()) return;
  // Self controllers run first so that a group on the same object places its children inside the
  // size just set.
  auto run = [&](bool selfControllers) {
    for (const auto& c : o->components()) {
      auto* controller = c->enabled() ? dynamic_cast<ILayoutController*>(c.get()) : nullptr;
      if (!controller || (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != selfControllers) continue;
      axis == Axis::Horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    }
  };
  run(true);
  run(false);
  if (HasEnabled<ILayoutGroup>(o))
    for (int i = 0; i < o->childCount(); ++i) Control(o->GetChild(i), axis);
}

// Climbs only while the direct parent has an enabled group. An ancestor without one ends the climb
// even if another group sits above it, just as the passes stop descending there.
RectTransform* LayoutRoot(RectTransform* rect) {
  RectTransform* root = rect;
  for (Object* p = rect->gameObject()->parent(); p && HasEnabled<ILayoutGroup>(p); p = p->parent())
    if (auto* rt = p->GetComponent<RectTransform>()) root = rt;
  return root;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (!layoutRoot) return;
  Object* o = layoutRoot->gameObject();
  CalculateInput(o, Axis::Horizontal);
  Control(o, Axis::Horizontal);
  CalculateInput(o, Axis::Vertical);
  Control(o, Axis::Vertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect) return;
  RectTransform* root = LayoutRoot(rect);
  auto& roots = DirtyRoots();
  // A root already queued keeps its single entry. This also lets the loop in Update() end when a
  // rebuild marks its own root again.
  for (const auto& r : roots)
    if (r.get() == root) return;
  roots.push_back(root);
}

void LayoutRebuilder::Register(ILayoutController* controller, RectTransform* rect) {
  WatchList().push_back({controller, rect, 0, true});
  MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::Unregister(ILayoutController* controller) {
  auto& list = WatchList();
  // Marking comes before erasing, because the entry holds the only rectangle known here.
  for (auto& w : list)
    if (w.controller == controller && w.rect) MarkLayoutForRebuild(w.rect.get());
  std::erase_if(list, [controller](const Watched& w) { return w.controller == controller; });
}

void LayoutRebuilder::Update() {
  auto& watched = WatchList();
  // A fresh entry is rebuilt without a comparison, since its initial signature is only a
  // placeholder.
  for (auto& w : watched)
    if (w.rect && (w.fresh || w.controller->LayoutSignature() != w.signature)) MarkLayoutForRebuild(w.rect.get());
  auto& roots = DirtyRoots();
  if (roots.empty()) return;
  // A rebuild may mark more roots (a fitter resizing a parent's child); take them too.
  for (size_t i = 0; i < roots.size(); ++i)
    if (RectTransform* root = roots[i].get(); root && root->gameObject()->activeInHierarchy())
      ForceRebuildLayoutImmediate(root);
  roots.clear();
  // Sizes the rebuild itself set are not news.
  for (auto& w : watched) {
    // Signatures are taken again after the rebuild; otherwise the sizes it set would trigger
    // another one at the next Update().
    if (!w.rect) continue;
    w.signature = w.controller->LayoutSignature();
    w.fresh = false;
  }
}

}  // namespace engine::ui
