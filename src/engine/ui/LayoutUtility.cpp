/*
 * Works out the size a rectangle asks for by polling the enabled ILayoutElement components on its
 * object at every call; nothing is cached. The size getters share Property and differ in the
 * member they read. Axis 0 is horizontal, and any other value is treated as vertical.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
  float value = fallback;
  int bestPriority = -1000000;
  for (const auto& c : rect.gameObject()->components()) {
    if (!c->enabled()) continue;
    const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    const float v = get(*e);
    // An element without a value must not claim the priority either: -1 at priority 1 and 80 at
    // priority 0 give 80.
    if (v < 0) continue;
    const int priority = e->layoutPriority();
    if (priority > bestPriority) {
      bestPriority = priority;
      value = v;
    } else if (priority == bestPriority) {
      // On a tie the larger value wins, so the order of the components does not matter.
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                    : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // A minimum of 50 with a preferred size of 30 yields 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
  const Object* o = rect.gameObject();
  // Tests the child's own flag, so an inactive ancestor does not remove it from the layout.
  if (!o->activeSelf()) return false;
  for (const auto& c : o->components())
    if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get()); ignorer && c->enabled() && ignorer->ignoreLayout())
      return false;
  return true;
}

}  // namespace engine::ui
