/*
 * Folds the enabled groups from an object upwards into one alpha and two flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace engine::ui {

CanvasGroup::Effective CanvasGroup::Resolve(const Object* object) {
  Effective e;
  for (const Object* o = object; o; o = o->parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    e.alpha *= g->alpha;
    e.interactable = e.interactable && g->interactable;
    e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    // This group's own values are already in; only those further up are left out.
    if (g->ignoreParentGroups) break;
  }
  return e;
}

}  // namespace engine::ui
