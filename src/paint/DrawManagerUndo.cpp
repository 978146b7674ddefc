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

// Back to the blank outline picture, whatever the canvas started from. It is one more undo
// step: a child who taps the trash by mistake gets the painting back with undo.
void DrawManager::Clear() {
  if (!_MaskTex || !UndoElement) return;
  engine::Image& layer = _renderTexture->image();
  SaveUndo();
  UndoElement->Touch({0, 0, layer.width(), layer.height()});
  layer = _MaskTex->image();
  _renderTexture->Apply();
  SoundManager::Play(SoundManager::Sound::TrashBin);
}

}  // namespace Plumwick
