/*
 * Turns a press into a held flag that Update reads once a frame, so zooming goes on without
 * further pointer events until the release.
 */
#include "paint/HoldToZoom.h"

#include "engine/core/Engine.h"
#include "paint/CameraZoom.h"

namespace Plumwick {

void HoldToZoom::OnPointerDown(engine::ui::PointerEventData&) {
  if (!zoom) return;
  held_ = true;
  if (zoomIn) zoom->OnZoomInPress();
  else zoom->OnZoomOutPress();
}

void HoldToZoom::OnPointerUp(engine::ui::PointerEventData&) { Release(); }

// A button hidden while held (the screen is left) lets go too.
void HoldToZoom::OnDisable() { Release(); }

void HoldToZoom::Release() {
  // Pointer-up and disabling can both follow one press; the flag lets only the first send the
  // release.
  if (!held_) return;
  held_ = false;
  if (!zoom) return;
  if (zoomIn) zoom->OnZoomInPressRelease();
  else zoom->OnZoomOutPressRelease();
}

void HoldToZoom::Update() {
  if (!held_ || !zoom) return;
  if (zoomIn) zoom->ZoomIn(value);
  else zoom->ZoomOut(value);
  engine::Engine::Current().RequestFrames(0);
}

}  // namespace Plumwick
