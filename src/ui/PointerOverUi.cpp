/*
 * Casts the mouse position against the UI and reports whether anything was hit; without an event
 * system the answer is false.
 */
#include "ui/PointerOverUi.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Plumwick {

bool PointerOverUi() {
  auto* events = engine::ui::EventSystem::current();
  if (!events) return false;
  // Kept between calls to reuse its storage, hence the clear.
  static std::vector<engine::ui::RaycastResult> results;
  results.clear();
  events->RaycastAll(engine::Input::mousePosition(), results);
  return !results.empty();
}

}  // namespace Plumwick
