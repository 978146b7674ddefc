/*
 * Runs the paint screen from set-up to exit. Setup prepares the canvas and the paint layer over
 * several frames, Update then turns the pointer into strokes, and RenderYourArt writes the
 * painting and loads the next scene. Three flags tie these together: setupDone_ says there is a
 * painting to keep, Drawing lets input through, and leaving_ stops saves and restarts once the
 * exit has begun. The tool and palette handlers only change state that the next stroke reads.
 */
#include "paint/DrawManager.h"

#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "paint/CameraZoom.h"
#include "paint/PaintTools.h"
#include "share/ShareManager.h"
#include "ui/PointerOverUi.h"

namespace Plumwick {
namespace {

// Compared with a squared length, so the real threshold is its root, about 0.00001 of a texel:
// only a finger that is practically still is skipped.
constexpr float kMinSampleDistance2 = 9.9999994e-11f;
// Longer than the 0.9 s that the longest-lived sparkle of the scene's burst lasts, so the object
// is not removed while one is still visible.
constexpr float kEffectLifetime = 1.5f;
constexpr float kLowMemoryPause = 0.3f;

}  // namespace

void DrawManager::Awake() {
  instance = this;
  // The test against `instance` makes a manager that has been replaced ignore the reward.
  RewardAdButton::coinsRewarded.Add([this] {
    if (instance.get() == this) panels.ShowStore(false);
  }, this);
}

void DrawManager::Start() {
  engine::Engine::Current().lowMemory.Add([this] { Application_lowMemory(); }, this);
  engine::Input::SetMultiTouchEnabled(true);
  StartRoutine(Setup());
  // The tool rows sit where the banner goes: the paint screen keeps the banner away.
  AdManager::KeepBannerAway(*this);
}

engine::Routine DrawManager::Setup() {
  const engine::Ref<SetDisablePanel> handover = SetDisablePanel::instance;
  // Sets the mode alone; the marker's whole row is applied by Futre() below, once the canvas has
  // its dimensions.
  tools.drawMode = PaintToolState::DrawMode::Futre;
  panels.SetUndoEnabled(false);
  canvas.RenderPicture(handover ? handover->SelectedImage : nullptr);
  panels.FitShareBordure(canvas.TextureDimensions);
  co_await engine::EndOfFrame{};

  // Lives in the coroutine's frame, so the callback's reference to it stays valid while Setup is
  // suspended on the load.
  std::shared_ptr<engine::Texture> artwork;
  if (const auto path = PaintingSaver::ArtworkPath())
    co_await PaintingSaver::LoadSavedImage(
        *path, [&artwork](std::shared_ptr<engine::Texture> loaded) { artwork = std::move(loaded); });

  // Must come before layer.Start, which falls back to the outline picture when `artwork` is null.
  layer.CaptureOutline(*canvas._MaskrenderTexture);
  layer.Start(artwork.get());
  canvas.Build();
  if (toolStrip.CreateColors() && !toolStrip.m_Colors.empty())
    tools.SelectedGlitterColor = tools.SelectedNormalColor = toolStrip.m_Colors[0].ToColor();
  // Stays ahead of setting Drawing, because Choose plays the tool's sound once that flag is true.
  Futre();
  Drawing = setupDone_ = true;
  if (handover) handover->FadeIN();
}

// The pointer loop.

void DrawManager::Update() {
  // Ahead of the early return, so the zoom display also follows the mode while strokes are not
  // accepted.
  panels.ShowZoom(Zooming());
  if (!Drawing || tools.mode != PaintToolState::Mode::Draw) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    if (IsPointerOverUIObject()) {
      // Outlives the press: while it is set, holds are skipped and OnRelease plays nothing, so a
      // drag from a button onto the canvas does not paint.
      isOverUIObject_ = true;
    } else if (!isOverUIObject_) {
      OnPress();
      // The button also counts as held in the frame it goes down; returning keeps OnHold out of
      // that frame.
      return;
    }
  }
  if (engine::Input::GetMouseButton(0) && !isOverUIObject_) {
    OnHold();
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) OnRelease();
}

bool DrawManager::IsPointerOverUIObject() const { return PointerOverUi(); }

void DrawManager::OnPress() {
  engine::Vec2 p;
  if (!canvas.PointerTexel(p)) return;
  panels.ShowBrushSize(false);
  // Taken before the mask and the dot touch the layer, so one undo removes the whole stroke.
  SaveUndo();
  strokeScreen_ = engine::Screen::size();
  restartStroke_ = false;
  // Called on the press and not in OnHold, so every later segment keeps the region chosen here.
  layer.FillArea(p);
  layer._blitMaterial.SetVector("_FirstPos", {p.x, p.y, 0, 0});
  layer.Line(p, p, tools._color, tools._BrushSize);
  lastPosition_ = p;
  PlayPressSound();
}

// The picture moves under a held finger when the screen changes shape: the stroke goes on
// from where the finger is on the picture then, never in a streak from where it was. Until the
// canvas is fitted to the new screen, the finger's texel is not known at all.
void DrawManager::OnHold() {
  if (engine::Screen::size() != strokeScreen_) {
    strokeScreen_ = engine::Screen::size();
    restartStroke_ = true;
    return;
  }
  engine::Vec2 p;
  if (!canvas.PointerTexel(p)) return;
  // After a change of screen size, the first sample with a known texel only moves lastPosition_;
  // the one after it draws again, from there.
  if (restartStroke_) {
    restartStroke_ = false;
    lastPosition_ = p;
    return;
  }
  // lastPosition_ is left alone here, so tiny movements add up until they pass the threshold.
  if ((p - lastPosition_).SqrLength() < kMinSampleDistance2) return;
  if (tools.PaintsWhileHeld()) layer.Line(p, lastPosition_, tools._color, tools._BrushSize);
  // Follows the finger even for tools that do not paint while held.
  lastPosition_ = p;
}

void DrawManager::OnRelease() {
  if (!isOverUIObject_) {
    SoundManager::Play(SoundManager::Sound::FinishDrawing);
    SpawnEffect();
  }
  isOverUIObject_ = false;
}

void DrawManager::PlayPressSound() const {
  using Play = PaintToolState::PlayMode;
  using Draw = PaintToolState::DrawMode;
  if (tools.drawMode == Draw::Brush) return;
  // Stickers sound like a fill with any tool that gets this far. The fill tool does so only with
  // plain paint; in another play mode it gets the brush sound.
  const bool fill = tools.playMode == Play::Sticker || (tools.drawMode == Draw::Fill && tools.playMode == Play::Paint);
  SoundManager::Play(fill ? SoundManager::Sound::OnFill : SoundManager::Sound::OnBrush);
}

void DrawManager::SpawnEffect() {
  engine::Camera* camera = engine::Camera::main();
  if (!Effect || !camera) return;
  engine::Object* effect = engine::Object::Instantiate(Effect, gameObject());
  engine::Vec3 world = camera->ScreenToWorldPoint({engine::Input::mousePosition(), 0});
  // The converted depth is dropped: the sparkles go to z = 0, in front of the main camera at z =
  // -10.
  effect->SetPosition({world.x, world.y, 0});
  engine::Object::Destroy(effect, kEffectLifetime);
}

// Tools and palettes.

const PaintTool& PaintTools::Of(void (DrawManager::*handler)()) {
  for (const PaintTool& tool : Table)
    if (tool.handler == handler) return tool;
  // A handler without a row gets the first one, so a new tool needs its own row in Table, which
  // must not be empty.
  return Table[0];
}

// Set-up chooses the marker before the child has done anything: silently.
void DrawManager::Choose(const PaintTool& tool) {
  if (Drawing) SoundManager::Play(tool.sound);
  tools.Choose(tool, canvas.TextureDimensions);
}

void DrawManager::Fill() { Choose(PaintTools::Of(&DrawManager::Fill)); }
void DrawManager::Futre() { Choose(PaintTools::Of(&DrawManager::Futre)); }
void DrawManager::Brush() { Choose(PaintTools::Of(&DrawManager::Brush)); }
void DrawManager::GlitterMode() { Choose(PaintTools::Of(&DrawManager::GlitterMode)); }
void DrawManager::PatternMode() { Choose(PaintTools::Of(&DrawManager::PatternMode)); }
void DrawManager::StickerMode() { Choose(PaintTools::Of(&DrawManager::StickerMode)); }

void DrawManager::SetColor(engine::Color cc, engine::ui::RectTransform* _To) {
  tools.SetColor(cc);
  toolStrip.BringIntoView(_To);
}

void DrawManager::SetGlitter(engine::Color cc, engine::ui::RectTransform* _To) {
  tools.SetGlitter(cc);
  toolStrip.BringIntoView(_To);
}

void DrawManager::SetPattern(const std::shared_ptr<engine::Texture>& texture, engine::ui::RectTransform* _To) {
  tools.SetPattern(texture.get());
  toolStrip.BringIntoView(_To);
}

void DrawManager::SetSticker(engine::ui::RectTransform* _To) {
  tools.mode = PaintToolState::Mode::Draw;
  toolStrip.BringIntoView(_To);
}

void DrawManager::SizeValue(int value) {
  if (!tools.SizeChoosable()) return;
  tools.SetSize(value);
  SoundManager::Play(SoundManager::Sound::Click);
}

void DrawManager::ShowBrushSizePanel() {
  if (!tools.SizeChoosable()) return;
  panels.ShowBrushSize(true);
  SoundManager::Play(SoundManager::Sound::PaintSize);
}

void DrawManager::ActiverZoom() {
  SoundManager::Play(SoundManager::Sound::zoom);
  tools.mode = PaintToolState::Mode::Zoom;
  panels.ShowBrushSize(false);
}

void DrawManager::RefitCanvas() {
  if (!setupDone_) return;
  canvas.Refit();
  panels.FitShareBordure(canvas.TextureDimensions);
  // Needed even if OnHold has already restarted the stroke: the refit changes which texel lies
  // under the finger.
  restartStroke_ = true;
}

// Undo.

void DrawManager::SaveUndo() {
  if (!setupDone_) return;
  panels.SetUndoEnabled(true);
  layer.SaveUndo();
}

void DrawManager::Undo() {
  if (layer.Undo()) SoundManager::Play(SoundManager::Sound::Undo);
  // Checked after the undo, so taking back the last snapshot disables the button at once.
  if (layer.UndoCount() == 0) panels.SetUndoEnabled(false);
}

void DrawManager::Clear() {
  if (!layer.Clear()) return;
  panels.SetUndoEnabled(true);
  SoundManager::Play(SoundManager::Sound::TrashBin);
}

// The finished picture, sharing and leaving.

void DrawManager::Valide() {
  SoundManager::Play(SoundManager::Sound::ScreenShots);
  if (!setupDone_) return;
  // Composed before the panel opens, whose tiles hand on saver.ShareTexture.
  saver.FinishedPicture(layer);
  panels.ShowShare();
}

void DrawManager::SaveToGallery() {
  if (ShareManager::instance) ShareManager::instance->SaveToGallery(saver.ShareTexture);
}

void DrawManager::Share() {
  if (!ShareManager::instance) return;
  ShareManager::instance->ShareYourArt(saver.ShareTexture);
  SoundManager::Play(SoundManager::Sound::ScreenshotShared);
}

void DrawManager::Back() {
  if (leaving_) return;
  StartRoutine(RenderYourArt());
}

// The store's way to coins: the painting is kept exactly as Back keeps it.
void DrawManager::EarnCoins() {
  if (leaving_) return;
  leaveFor_ = "MemoryGame";
  panels.ShowStore(false);
  StartRoutine(RenderYourArt());
}

engine::Routine DrawManager::RenderYourArt() {
  // Before set-up has finished there is nothing to write, which counts as saved and lets the child
  // leave.
  const bool saved = !setupDone_ || SaveArtwork(PaintingSaver::NotSavedOnBackMessage);
  if (!saved && !backFailed_) {
    backFailed_ = true;
    co_return;
  }
  // Set before the first wait, so a pause or quit during the fade does not write again, and
  // another Back is ignored.
  leaving_ = true;
  Drawing = false;
  if (AdManager* ads = AdManager::instance.get()) {
    ads->bannerFreeScreen = nullptr;  // the menu has room for the banner
    ads->ShowInterstitial();
    ads->LoadBanner();
    ads->ShowBanner();
  }
  ResetCamera();
  if (saved) SoundManager::Play(SoundManager::Sound::SaveDraw);
  co_await engine::EndOfFrame{};
  // The scene's name is copied into the closure, which may run at the end of the fade without
  // reaching back into this component.
  const auto load = [scene = leaveFor_] { engine::SceneManager::LoadScene(scene); };
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeOut(load);
  else load();
}

void DrawManager::ResetCamera() {
  canvas.ResetCamera();
  if (cameraZoom) cameraZoom->ResetZoom();
}

// A phone may end a paused app without another word: the painting is written now.
void DrawManager::OnApplicationPause(bool paused) {
  if (paused && setupDone_ && !leaving_) SaveArtwork(PaintingSaver::NotSavedMessage);
}

void DrawManager::OnApplicationQuit() {
  if (setupDone_ && !leaving_) SaveArtwork(PaintingSaver::NotSavedMessage);
}

void DrawManager::Application_lowMemory() {
  Drawing = false;
  // The runtime frees an asset as soon as nothing references it; dropped snapshots are gone
  // already, so there is nothing more to unload here.
  if (restart_) StopRoutine(restart_);
  // Replaces a restart still pending, so the pause counts from the latest notice: with notices at
  // 0 s and 0.2 s, input returns at 0.5 s.
  restart_ = StartRoutine(RestartLater());
}

engine::Routine DrawManager::RestartLater() {
  co_await engine::Seconds{kLowMemoryPause};
  Restart();
}

// Worked out from the flags, not restored from an earlier value, so a pause that overlaps the end
// of set-up or the start of leaving ends in the right state.
void DrawManager::Restart() { Drawing = setupDone_ && !leaving_; }

}  // namespace Plumwick
