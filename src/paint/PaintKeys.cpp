/*
 * Gives the painting screen its keys: Ctrl+Z undoes, plus and minus or Ctrl with the wheel zoom,
 * and the back key closes what is open or leaves. AddTo puts the component on the manager's own
 * object and hands BackKey its two callbacks, while Update polls the other keys every frame.
 */
#include "paint/PaintKeys.h"

#include "common/BackKey.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "paint/CameraZoom.h"
#include "paint/DrawManager.h"
#include "share/ShareChooser.h"

namespace Plumwick {
namespace {

constexpr float kWheelZoom = 1200;  // as CameraZoom's own wheel

// Closes one layer per call, the share chooser before the panels, and returns whether there was
// one to close.
bool CloseTopPanel(DrawManager& draw) {
  if (ShareChooser* chooser = ShareChooser::current()) {
    chooser->Cancel();
    return true;
  }
  return draw.panels.CloseTop();
}

}  // namespace

PaintKeys* PaintKeys::AddTo(DrawManager& draw) {
  auto* keys = draw.gameObject()->AddComponent<PaintKeys>();
  keys->draw = &draw;
  keys->zoom = draw.cameraZoom;
  auto* back = draw.gameObject()->AddComponent<BackKey>();
  const engine::Ref<DrawManager> manager = &draw;
  back->closeTop = [manager] { return manager && CloseTopPanel(*manager); };
  back->leave = [manager] {
    if (manager) manager->Back();
  };
  return keys;
}

void PaintKeys::Update() {
  using engine::Input;
  using engine::Key;
  if (!draw) return;
  const bool ctrl = Input::GetKey(Key::Ctrl);
  if (ctrl && Input::GetKeyDown(Key::Z)) draw->Undo();
  if (!zoom) return;
  const bool in = Input::GetKey(Key::Plus), out = Input::GetKey(Key::Minus);
  // Both keys held together cancel out.
  if (in != out) {
    if (in) zoom->ZoomIn(HeldZoom);
    else zoom->ZoomOut(HeldZoom);
    engine::Engine::Current().RequestFrames(0);
  }
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  // In the zoom state CameraZoom takes the wheel itself.
  if (ctrl && wheel != 0 && !draw->Zooming()) {
    // Only the wheel's direction counts; the step is the same however far it turned.
    if (wheel > 0) zoom->ZoomIn(kWheelZoom);
    else zoom->ZoomOut(kWheelZoom);
  }
}

}  // namespace Plumwick
