#pragma once
// The controller of the paint scene ("Coloring"). It owns the parts of the screen and runs
// its lifecycle and input; the buttons call its handlers, named after them:
//   canvas     the canvas on screen and the pointer rays into it (PaintCanvas)
//   layer      the painting: outline, region masks, strokes and undo (PaintLayer)
//   tools      the chosen tool, size and colours (PaintToolState, rows in PaintTools)
//   toolStrip  the palettes of the tool strip (ToolStrip)
//   panels     the undo button, the size, store and share panels (PaintPanels)
//   saver      the saved painting and the finished picture (PaintingSaver)
// One per scene; the builder (ColoringScene, ColoringPanels) sets every scene-data field of
// the parts before Awake.
//
// Lifecycle:
//   Awake    `instance` = this.
//   Start    registers the low-memory handler, enables multi-touch and starts Setup:
//            frame 1  shows the selected picture, sizes the canvas (W x H = the truncated size
//                     of `_CustomSize`) and renders ImageCamera into `_MaskrenderTexture`;
//            end of that frame: loads the saved painting of the picture, if there is one,
//                     and waits for it;
//            then     captures the outline picture, starts the paint layer from the painting
//                     (stretched to W x H) or else from the outline picture, builds the canvas
//                     quad and the colour palettes, selects the marker, `Drawing` = true and
//                     opens the curtain.
//   Update   the pointer loop, only while `Drawing` and the tools' `mode` is Draw: a press on
//            the canvas takes an undo snapshot, chooses the region mask (FillArea) and draws
//            a dot (the fill tool: the region; the sticker tool: the stamp); moves draw
//            segments back to the previous sample; the release plays FinishDrawing and spawns
//            `Effect`. A press that begins on a UI control is ignored until its release.
//   Back     writes the painting, resets the camera and goes back to "New"; a failed write
//            keeps the screen (see Back).
//   OnApplicationPause(true), OnApplicationQuit: once set-up has finished and until the
//            screen is left, the painting is written as Back writes it, and the screen stays.
#include <string>

#include "engine/core/Component.h"
#include "common/Translate.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintLayer.h"
#include "paint/PaintPanels.h"
#include "paint/PaintToolState.h"
#include "paint/PaintingSaver.h"
#include "paint/ToolStrip.h"

namespace engine {
class Texture;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Plumwick {

struct PaintTool;
class CameraZoom;

class DrawManager : public engine::Component {
 public:
  static inline engine::Ref<DrawManager> instance;

  bool Drawing = false;  // input accepted; false until set-up ends
  PaintCanvas canvas;
  PaintLayer layer;
  ToolStrip toolStrip;
  PaintToolState tools{layer._blitMaterial, toolStrip};
  PaintPanels panels;
  PaintingSaver saver;
  engine::Prefab Effect;                // spawned where a stroke ends
  engine::Ref<CameraZoom> cameraZoom;   // its zoom is undone when the screen is left

  // Tools (bound to the tool buttons; paint/PaintTools.h has their rows).
  void Fill();
  void Futre();
  void Brush();
  void GlitterMode();
  void PatternMode();
  void StickerMode();
  // Choices of the palette items, which go back to drawing; _To is the chosen item's
  // rectangle, scrolled into view.
  void SetColor(engine::Color cc, engine::ui::RectTransform* _To);
  void SetGlitter(engine::Color cc, engine::ui::RectTransform* _To);
  void SetPattern(const std::shared_ptr<engine::Texture>& texture, engine::ui::RectTransform* _To);
  void SetSticker(engine::ui::RectTransform* _To);
  // Size and zoom buttons.
  void SizeValue(int value);
  void ShowBrushSizePanel();
  void ActiverZoom();
  bool Zooming() const { return tools.mode == PaintToolState::Mode::Zoom; }
  bool IsPointerOverUIObject() const;
  // After the canvas moved or changed size on screen (a resize): the painting is shown,
  // and taken from, the canvas where it is now, and a held stroke goes on from the finger's
  // new place on the picture. Nothing before the set-up.
  void RefitCanvas();

  // The undo and trash buttons.
  void Undo();
  void Clear();

  // The done button: the finished picture in the share panel; its two tiles hand it to the
  // share manager, which reports to the child's parent itself.
  void Valide();
  void SaveToGallery();
  void Share();

  // The back button. The painting is written first; when that fails the parent is told, the
  // painting stays on screen and the old file stays as it was. A second Back after such a
  // failure tries once more and leaves even if that fails too, so a full disk never keeps the
  // child on the screen.
  void Back();
  // Leaves for the memory game, where coins are won, keeping the painting as Back does.
  void EarnCoins();

  // Low memory: input pauses for 0.3 s. A notice during set-up leaves input to set-up, which
  // enables it once the canvas is ready; Restart never enables it before then, nor while the
  // screen is being left.
  void Application_lowMemory();
  void Restart();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine Setup();
  // Applies a tool's row (its sound too, once the child is drawing).
  void Choose(const PaintTool& tool);
  void SaveUndo();
  void OnPress();
  void OnHold();
  void OnRelease();
  void PlayPressSound() const;
  void SpawnEffect();
  bool SaveArtwork(const char* failureMessage) { return saver.SaveArtwork(layer, failureMessage); }
  engine::Routine RenderYourArt();
  engine::Routine RestartLater();
  // Zoom and pan are undone for the next scene, which shares nothing else with this camera.
  void ResetCamera();

  engine::Vec2 lastPosition_;  // the previous sample of the stroke
  engine::Vec2Int strokeScreen_;  // the screen's size when the stroke's samples were taken
  bool restartStroke_ = false;    // the canvas moved: the next sample only starts the stroke again
  bool isOverUIObject_ = false;
  bool setupDone_ = false;
  bool leaving_ = false;
  std::string leaveFor_ = "New";  // the scene Back (or EarnCoins) leaves for
  bool backFailed_ = false;       // the last Back could not write the painting
  engine::RoutineId restart_;
};

}  // namespace Plumwick
