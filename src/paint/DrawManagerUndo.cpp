// DrawManager: undo snapshots and the trash button.
#include "common/SoundManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "paint/DrawManager.h"

namespace Plumwick {

void DrawManager::SaveUndo() {
  if (!UndoElement) return;
  if (UndoButton) UndoButton->SetInteractable(true);
  // Beyond ten, the oldest snapshot goes.
  UndoElement->SaveUndo();
}

void DrawManager::Undo() {
  if (UndoCount() > 0) {
    const engine::RectInt changed = UndoElement->Undo();
    if (!changed.empty()) _renderTexture->Apply(changed);
    SoundManager::Play(SoundManager::Sound::Undo);
  }
  if (UndoCount() == 0 && UndoButton) UndoButton->SetInteractable(false);
}

// Back to the blank outline picture, whatever the canvas started from; it cannot be undone.
void DrawManager::Clear() {
  if (!_MaskTex || !UndoElement) return;
  _renderTexture->image() = _MaskTex->image();
  _renderTexture->Apply();
  UndoElement->Clear();
  if (UndoButton) UndoButton->SetInteractable(false);
  SoundManager::Play(SoundManager::Sound::TrashBin);
}

}  // namespace Plumwick
