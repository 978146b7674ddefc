// DrawManager: the pointer loop and the stroke segments.
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "paint/DrawManager.h"

namespace Plumwick {
namespace {

// In squared texels: the limit is a move of about 0.00001 texel, so only a pointer that is
// practically standing still is dropped.
constexpr float kMinSampleDistance2 = 9.9999994e-11f;
constexpr float kEffectLifetime = 1.5f;

}  // namespace

// Handles at most one of press, hold and release a frame. A press on the UI sets isOverUIObject,
// which OnRelease clears, so dragging off a button onto the canvas paints nothing.
void DrawManager::Update() {
  if (ZoomIndicator) ZoomIndicator->SetActive(mode == Mode::Zoom);
  if (!Drawing || mode != Mode::Draw) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    if (IsPointerOverUIObject()) {
      isOverUIObject = true;
    } else if (!isOverUIObject) {
      OnPress();
      return;
    }
  }
  if (engine::Input::GetMouseButton(0) && !isOverUIObject) {
    OnHold();
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) OnRelease();
}

void DrawManager::OnPress() {
  engine::Vec2 p;
  if (!PointerTexel(p)) return;
  if (BrushSizePanel) BrushSizePanel->SetActive(false);
  // The snapshot has to come before the fill and the first segment, so that one undo takes back
  // what this press and its drag paint.
  SaveUndo();
  FillArea(p);
  _blitMaterial.SetVector("_FirstPos", {p.x, p.y, 0, 0});
  // A segment of no length, so a tap without a drag is painted too.
  Line(p, p);
  _lastMPos = p;
  PlayPressSound();
}

void DrawManager::OnHold() {
  engine::Vec2 p;
  if (!PointerTexel(p)) return;
  if ((p - _lastMPos).SqrLength() < kMinSampleDistance2) return;
  // In the other play modes a drag adds nothing to what the press did: a sticker is stamped once.
  if (playMode == PlayMode::Paint || playMode == PlayMode::Pattern) Line(p, _lastMPos);
  _lastMPos = p;
}

void DrawManager::OnRelease() {
  if (!isOverUIObject) {
    SoundManager::Play(SoundManager::Sound::FinishDrawing);
    SpawnEffect();
  }
  isOverUIObject = false;
}

void DrawManager::PlayPressSound() const {
  if (drawMode == DrawMode::Brush) return;
  const bool fill = playMode == PlayMode::Sticker || (drawMode == DrawMode::Fill && playMode == PlayMode::Paint);
  SoundManager::Play(fill ? SoundManager::Sound::OnFill : SoundManager::Sound::OnBrush);
}

void DrawManager::SpawnEffect() {
  engine::Camera* camera = engine::Camera::main();
  if (!Effect || !camera) return;
  engine::Object* effect = engine::Object::Instantiate(Effect, gameObject());
  engine::Vec3 world = camera->ScreenToWorldPoint({engine::Input::mousePosition(), 0});
  effect->SetPosition({world.x, world.y, 0});
  engine::Object::Destroy(effect, kEffectLifetime);
}

void DrawManager::Line(engine::Vec2 from, engine::Vec2 to) {
  _blitMaterial.SetColor("_Color", _color);
  const engine::RectInt changed = cover_->Line(from, to, static_cast<float>(_BrushSize));
  data = cover_->data();
  // Only the box of texels that the segment changed is applied to the texture; an empty box needs
  // no update.
  if (!changed.empty()) _renderTexture->Apply(changed);
}

}  // namespace Plumwick
