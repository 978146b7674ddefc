#pragma once
// The controller of the paint scene ("Coloring"): the canvas on the chosen picture, the region
// mask of every press, the tools and their strokes, undo, the finished picture with its share
// panel, and the saved painting (ArtworkFile); the palettes of the tool strip are its
// ToolStrip's. One per scene; the builder (ColoringScene) sets every scene-data field before
// Awake.
//
// Lifecycle:
//   Awake    `instance` = this.
//   Start    registers the low-memory handler, enables multi-touch and starts Setup:
//            frame 1  shows the selected picture, sizes the canvas (W x H = the truncated size
//                     of `_CustomSize`) and renders ImageCamera into `_MaskrenderTexture`;
//            end of that frame: loads the saved painting of the picture (LoadSavedImage), if
//                     there is one, and waits for it;
//            then     captures the outline picture, starts the paint layer from the painting
//                     (stretched to W x H) or else from the outline picture, builds the canvas
//                     quad and the colour palettes, selects the marker, `Drawing` = true and
//                     opens the curtain.
//   Update   the pointer loop, only while `Drawing` and `mode` is Draw: a press on the canvas
//            takes an undo snapshot (SaveUndo), chooses the region mask (FillArea) and draws a
//            dot (the fill tool: the region; the sticker tool: the stamp); moves draw
//            segments back to the previous sample; the release plays FinishDrawing and spawns
//            `Effect`. A press that begins on a UI control is ignored until its release.
//   Back     writes the painting, resets the camera and goes back to "New"; a failed write
//            keeps the screen (see Back).
//   OnApplicationPause(true), OnApplicationQuit: once set-up has finished and until the
//            screen is left, the painting is written as Back writes it, and the screen stays.
// The paint layer `_renderTexture` is a CPU image whose display copy is refreshed by the
// dirty rectangle of each segment; the region masks are bit sets (RegionMask); undo keeps
// only the tiles a stroke touched (UndoTiles).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "common/Translate.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "paint/CompositeMaterial.h"
#include "paint/OutlinePicture.h"
#include "paint/PaintData.h"
#include "paint/RegionFill.h"
#include "paint/RegionMask.h"
#include "paint/StrokeCover.h"
#include "paint/StrokeMaterial.h"
#include "paint/ToolStrip.h"
#include "paint/UndoTiles.h"

namespace engine {
class Camera;
class Sprite;
class Object;
class Texture;
namespace ui {
class Button;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

struct PaintTool;

class CameraZoom;

class DrawManager : public engine::Component {
 public:
  enum class PlayMode : int32_t { Paint = 0, Pattern = 1, Sticker = 2 };
  enum class DrawMode : int32_t { Brush = 0, Futre = 1, Fill = 2 };
  enum class Mode : int32_t { Draw = 0, Zoom = 1 };
  enum class ColorsMode : int32_t { Glitter = 0, Colors = 1 };

  static inline engine::Ref<DrawManager> instance;

  // Tool state.
  DrawMode drawMode = DrawMode::Futre;
  PlayMode playMode = PlayMode::Paint;
  Mode mode = Mode::Draw;
  ColorsMode colorsMode = ColorsMode::Colors;

  // Canvas (scene data unless said otherwise).
  uint32_t layerMask = 0;                       // layers the pointer ray may hit
  bool Drawing = false;                         // input accepted; false until set-up ends
  engine::Ref<engine::ui::Image> _image;        // shows the selected picture to ImageCamera
  std::shared_ptr<engine::Texture> _MaskTex;    // the outline picture as captured
  std::optional<RegionMask> BackgroundArea;     // the remembered background mask
  StrokeMaterial _blitMaterial;
  std::shared_ptr<engine::Texture> _renderTexture;      // the paint layer
  std::shared_ptr<engine::Texture> _MaskrenderTexture;  // ImageCamera's target
  engine::Ref<engine::ui::RectTransform> _CustomSize;   // the canvas on screen
  engine::Ref<engine::Object> RenderMesh;               // the canvas quad
  float _Tollerance = 100;                      // outline threshold, 0..255
  engine::Vec2Int TextureDimensions;
  engine::Ref<engine::Camera> ImageCamera;
  PaintData data;
  engine::RaycastHit hit;

  // Strokes.
  int _BrushSize = 15;
  int _OldBrushSize = 15;
  engine::Color _color = engine::Color::white();
  engine::Vec2 _lastMPos;
  engine::Color SelectedGlitterColor = engine::Color::white();
  engine::Color SelectedNormalColor = engine::Color::white();
  std::shared_ptr<engine::Texture> BrushTexture;
  engine::Prefab Effect;                        // spawned where a stroke ends
  engine::Ref<engine::Object> BrushSizePanel;
  bool isOverUIObject = false;

  // Palettes.
  ToolStrip toolStrip;
  engine::Ref<engine::Object> StorePopup;      // shown when coins are lacking

  // Undo, the finished picture, sharing and leaving.
  engine::Ref<engine::ui::Button> UndoButton;  // enabled while a snapshot exists
  std::unique_ptr<UndoTiles> UndoElement;      // the snapshots, made at set-up
  CompositeMaterial _FinalMaterial;
  std::shared_ptr<engine::Texture> ShareTexture;  // the last finished picture
  engine::Ref<engine::ui::RawImage> ShareRawimage;
  engine::Ref<engine::Object> SharePanel;
  engine::Ref<engine::ui::RectTransform> ShareBordure;  // the preview's frame; W x H, fitted at set-up
  engine::Ref<CameraZoom> cameraZoom;            // its zoom is undone when the screen is left
  engine::Ref<engine::Object> ZoomIndicator;     // shown while `mode` is Zoom

  // The region mask for a press at a texel position: the cached region, the background, or a
  // new fill; bound to the stroke material as "_MaskTex".
  void FillArea(engine::Vec2 position);
  void FillMask(engine::Vec2 from, engine::Vec2 to);
  // (Re)builds the canvas quad in go: a quad over the canvas rectangle, textured 0..1.
  void CreateQuad(engine::Object& go);
  // The world rectangle of the canvas quad, as the camera at rest shows it in the canvas
  // rectangle; none before the quad is built.
  std::optional<engine::Rect> CanvasWorldRect() const { return canvasWorld_; }
  bool IsPointerOverUIObject() const;
  // One segment of the current stroke into the paint layer.
  void Line(engine::Vec2 from, engine::Vec2 to);
  // The last new region (`_FinalTex`); empty before the first press.
  const RegionMask* finalMask() const { return regionFill_ ? &regionFill_->mask() : nullptr; }

  // Tools (bound to the tool buttons; paint/PaintTools.h has their rows).
  void Fill();
  void Futre();
  void Brush();
  void GlitterMode();
  void PatternMode();
  void StickerMode();
  // Choices of the palette items; _To is the chosen item's rectangle.
  void SetColor(engine::Color cc, engine::ui::RectTransform* _To);
  void SetGlitter(engine::Color cc, engine::ui::RectTransform* _To);
  void SetPattern(const std::shared_ptr<engine::Texture>& texture, engine::ui::RectTransform* _To);
  void SetSticker(engine::ui::RectTransform* _To);
  // After the canvas moved or changed size on screen (a resize): the painting is shown,
  // and taken from, the canvas where it is now. Nothing before the set-up.
  void RefitCanvas();
  // Size and zoom buttons.
  void SizeValue(int value);
  void ShowBrushSizePanel();
  void ActiverZoom();

  // Undo (bound to the undo and trash buttons; SaveUndo to every press on the canvas).
  void SaveUndo();
  void Undo();
  void Clear();
  int UndoCount() const { return UndoElement ? UndoElement->UndoCount() : 0; }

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
  // The artwork file of the chosen picture; none when it is not from a coloring catalog.
  std::optional<std::string> ArtworkPath() const;

  // Low memory: input pauses for 0.3 s. A notice during set-up leaves input to set-up, which
  // enables it once the canvas is ready; Restart never enables it before then, nor while the
  // screen is being left.
  void Application_lowMemory();
  void Restart();

  static constexpr const char* NotSavedMessage = N_("Sorry, your painting could not be saved. Is the device full?");
  static constexpr const char* NotSavedOnBackMessage =
      N_("Sorry, your painting could not be saved. Is the device full? Press back again to leave without saving.");

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine Setup();
  void CaptureOutline();
  // The paint layer starts as the painting, stretched to the canvas with the outline's lines
  // laid over it again, or else as the outline picture; undo and the composite bind to it.
  void StartPaintLayer(const engine::Texture* artwork);
  void FitShareBordure();
  // Sets the state of a tool's row (its sound too, once the child is drawing).
  void Choose(const PaintTool& tool);
  void PaintWith(StrokeKind kind);
  engine::Routine LoadSavedImage(std::string FilePath, std::function<void(std::shared_ptr<engine::Texture>)> action);
  // The composite material's picture into `ShareTexture`, shown in `ShareRawimage`.
  void FinishedPicture();
  // Writes the painting to its artwork file; false (logged, and told in a toast with
  // failureMessage) when the write failed. True when there is nothing to write.
  bool SaveArtwork(const char* failureMessage);
  engine::Routine RenderYourArt();
  engine::Routine RestartLater();
  void ResetCamera();
  // The texel position under the pointer; false when the ray misses the canvas.
  bool PointerTexel(engine::Vec2& position);
  void OnPress();
  void OnHold();
  void OnRelease();
  void PlayPressSound() const;
  void SpawnEffect();

  // The sticker palette, with the stamp's stroke and size.
  void BuildStickerPalette();
  void ApplyColor(engine::Color cc);

  std::unique_ptr<OutlinePicture> outline_;
  std::unique_ptr<RegionFill> regionFill_;
  std::unique_ptr<StrokeCover> cover_;
  std::optional<engine::Rect> canvasWorld_;
  bool setupDone_ = false;
  bool leaving_ = false;
  std::string leaveFor_ = "New";  // the scene Back (or EarnCoins) leaves for
  bool backFailed_ = false;  // the last Back could not write the painting
  float restingSize_ = 5;
  engine::Vec3 restingPosition_{0, 0, -10};
  engine::RoutineId restart_;
};

}  // namespace Plumwick
