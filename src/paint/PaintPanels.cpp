/*
 * Shows and hides the paint screen's panels and scales the preview frame into its box. Unset panel
 * references are skipped, so a screen built without some of them still works.
 */
#include "paint/PaintPanels.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupPanel.h"

namespace Plumwick {
namespace {

void Show(const engine::Ref<engine::Object>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

bool CloseIfOpen(engine::Object* panel) {
  if (!panel || !panel->activeSelf()) return false;
  // A popup goes through its own `Close`; a plain panel is just deactivated.
  if (auto* popup = panel->GetComponent<PopupPanel>()) popup->Close();
  else panel->SetActive(false);
  return true;
}

}  // namespace

void PaintPanels::SetUndoEnabled(bool enabled) {
  if (UndoButton) UndoButton->SetInteractable(enabled);
}

void PaintPanels::ShowBrushSize(bool shown) { Show(BrushSizePanel, shown); }
void PaintPanels::ShowStore(bool shown) { Show(StorePopup, shown); }
void PaintPanels::ShowShare() { Show(SharePanel, true); }
void PaintPanels::ShowZoom(bool shown) { Show(ZoomIndicator, shown); }

void PaintPanels::FitShareBordure(engine::Vec2Int canvas) {
  if (!ShareBordure) return;
  const engine::Vec2 size{static_cast<float>(canvas.x), static_cast<float>(canvas.y)};
  ShareBordure->SetSizeDelta(size);
  engine::Object* box = ShareBordure->gameObject()->parent();
  auto* boxRect = box ? box->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!boxRect || size.x <= 0 || size.y <= 0) return;
  // The smaller ratio keeps the whole canvas inside the box. A 1024 x 768 canvas in a 600 x 400
  // box gives min(0.586, 0.521), so it shows at about 533 x 400.
  const float fit = std::min(boxRect->rect().width / size.x, boxRect->rect().height / size.y);
  ShareBordure->gameObject()->localScale = {fit, fit, 1};
}

bool PaintPanels::CloseTop() {
  // `||` stops at the first panel that was open, so one call closes at most one.
  return CloseIfOpen(StorePopup.get()) || CloseIfOpen(SharePanel.get()) || CloseIfOpen(BrushSizePanel.get());
}

}  // namespace Plumwick
