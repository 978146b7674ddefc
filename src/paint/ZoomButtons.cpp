#include "paint/ZoomButtons.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "paint/DrawManager.h"
#include "paint/HoldToZoom.h"
#include "paint/PaintKeys.h"
#include "paint/UiBuild.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr float kButton = 150, kGap = 24, kInset = 24;

void HoldButton(engine::Object* row, const char* name, const char* icon, float x, DrawManager& draw, bool zoomIn) {
  auto* button = UiFactory::RoundButton(row, name, Place::At({0, 0}, {0, 0}, {x, 0}, {kButton, kButton}),
                                        Theme::White, icon, nullptr, nullptr);
  auto* hold = button->gameObject()->AddComponent<HoldToZoom>();
  hold->zoom = draw.cameraZoom;
  hold->zoomIn = zoomIn;
  hold->value = PaintKeys::HeldZoom;
}

}  // namespace

ZoomButtons* ZoomButtons::AddTo(engine::Object& canvas, DrawManager& draw, engine::Rect canvasArea) {
  const float width = 2 * kButton + kGap;
  engine::Object* row = UiBuild::Rect(&canvas, "ZoomButtons",
                                      {canvasArea.xMax() - width - kInset, canvasArea.y + kInset, width, kButton + 20})
                            ->gameObject();
  HoldButton(row, "ZoomOut", "zoom_out", 0, draw, false);
  HoldButton(row, "ZoomIn", "zoom", kButton + kGap, draw, true);
  // The component sits on the canvas, which stays active, and shows or hides the row.
  auto* buttons = canvas.AddComponent<ZoomButtons>();
  buttons->draw = &draw;
  row->SetActive(false);
  return buttons;
}

void ZoomButtons::LateUpdate() {
  engine::Object* row = gameObject()->Find("ZoomButtons");
  if (!row || !draw) return;
  const bool zooming = draw->mode == DrawManager::Mode::Zoom;
  if (row->activeSelf() != zooming) row->SetActive(zooming);
}

}  // namespace Plumwick
