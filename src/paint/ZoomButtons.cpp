/*
 * Builds a row of two hold buttons in the canvas rectangle's bottom-right corner, then compares
 * the drawing's zoom state with the row in LateUpdate and shows or hides the row to match.
 */
#include "paint/ZoomButtons.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "paint/DrawManager.h"
#include "paint/HoldToZoom.h"
#include "paint/PaintKeys.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr float kButton = 150, kGap = 24, kInset = 24;

void HoldButton(engine::Object* row, const char* name, const char* icon, float x, DrawManager& draw, bool zoomIn) {
  // The button gets no click handler, because the HoldToZoom added below does the work.
  auto* button = UiFactory::IconButton(row, name, Place::At({0, 0}, {0, 0}, {x, 0}, {kButton, kButton}), icon,
                                       nullptr, nullptr);
  auto* hold = button->gameObject()->AddComponent<HoldToZoom>();
  hold->zoom = draw.cameraZoom;
  hold->zoomIn = zoomIn;
  hold->value = PaintKeys::HeldZoom;
}

}  // namespace

ZoomButtons* ZoomButtons::AddTo(DrawManager& draw) {
  if (!draw.canvas._CustomSize) return nullptr;
  engine::Object* area = draw.canvas._CustomSize->gameObject();
  // 150 + 24 + 150 = 324 units; ZoomIn then starts at 150 + 24 = 174.
  const float width = 2 * kButton + kGap;
  engine::Object* row =
      UiFactory::Rect(area, "ZoomButtons", Place::At({1, 0}, {1, 0}, {-kInset, kInset}, {width, kButton}))->gameObject();
  HoldButton(row, "ZoomOut", "zoom_out", 0, draw, false);
  HoldButton(row, "ZoomIn", "zoom", kButton + kGap, draw, true);
  // The component sits on the canvas rectangle, which stays active, and shows or hides the row.
  auto* buttons = area->AddComponent<ZoomButtons>();
  buttons->draw = &draw;
  // Hidden until LateUpdate first finds the drawing zooming.
  row->SetActive(false);
  return buttons;
}

void ZoomButtons::LateUpdate() {
  // Looked up by name, so this must match the name AddTo gives the row.
  engine::Object* row = gameObject()->Find("ZoomButtons");
  if (!row || !draw) return;
  const bool zooming = draw->Zooming();
  if (row->activeSelf() != zooming) row->SetActive(zooming);
}

}  // namespace Plumwick
