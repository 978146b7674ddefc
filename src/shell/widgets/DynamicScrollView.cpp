/*
 * Fills a grid with numbered items and sizes the scroll content to match. Names of added items and
 * the content height both come from the grid's child count, so the order matters: empty, add, then
 * measure. AddNewElement adds and measures the same way before it starts the scroll.
 */
#include "shell/widgets/DynamicScrollView.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Plumwick {

void DynamicScrollView::OnEnable() {
  if (!gridLayout) return;
  engine::Object* grid = gridLayout->gameObject();
  // Destroyed children stay until the end of the frame: they leave the grid now, so the
  // count and the names start from nothing.
  while (grid->childCount() > 0) {
    engine::Object* child = grid->GetChild(grid->childCount() - 1);
    // Detaching is also what lowers childCount and lets this loop end.
    child->SetParent(nullptr);
    engine::Object::Destroy(child);
  }
  for (int i = 1; i <= noOfItems; ++i) MakeItem(i);
  SetContentHeight();
}

void DynamicScrollView::MakeItem(int number) {
  if (!gridLayout) return;
  engine::Object* made = engine::Object::Instantiate(item, gridLayout->gameObject());
  if (!made) return;
  made->name = std::to_string(number);
  made->localScale = {1, 1, 1};
  made->SetActive(true);
}

void DynamicScrollView::SetContentHeight() {
  if (!scrollContent || !gridLayout) return;
  const int count = gridLayout->gameObject()->childCount();
  // Counts one item per row, with gaps only between items: 3 cells of 100 with spacing 10 give 300
  // + 20 = 320. The max keeps an empty list at 0.
  const float height = gridLayout->cellSize.y * count + gridLayout->spacing.y * std::max(0, count - 1);
  scrollContent->SetSizeDelta({400, height});
}

void DynamicScrollView::AddNewElement() {
  if (!gridLayout) return;
  MakeItem(gridLayout->gameObject()->childCount() + 1);
  SetContentHeight();
  // Stops a scroll still running from an earlier call, so that two routines don't set the position
  // against each other.
  StopAllRoutines();
  StartRoutine(MoveToBottom());
}

engine::Routine DynamicScrollView::MoveToBottom() {
  if (!scrollRect) co_return;
  const float from = scrollRect->verticalNormalizedPosition();
  for (float t = 0; t < 1;) {
    co_await engine::NextFrame{};
    // Clamped to 1 so that the last step lands exactly on 0, the bottom. Frames of 0.05 s take
    // four steps of 0.25.
    t = std::min(1.f, t + engine::Time::deltaTime / ScrollSeconds);
    if (!scrollRect) co_return;
    scrollRect->SetVerticalNormalizedPosition(from + (0 - from) * t);
  }
}

}  // namespace Plumwick
