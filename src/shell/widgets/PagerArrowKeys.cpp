/*
 * Turns a left or right arrow press into one snap of the pager, on the frame the key goes down.
 */
#include "shell/widgets/PagerArrowKeys.h"

#include "engine/input/Input.h"
#include "shell/widgets/ScrollSnap2.h"

namespace Plumwick {

void PagerArrowKeys::Update() {
  if (!pager) return;
  if (engine::Input::GetKeyDown(engine::Key::Left)) pager->SnapToPrev();
  if (engine::Input::GetKeyDown(engine::Key::Right)) pager->SnapToNext();
}

}  // namespace Plumwick
