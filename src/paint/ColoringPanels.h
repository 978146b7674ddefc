#pragma once
// The UI of the paint screen, built with the UI kit into the root canvas and wired to the
// scene's DrawManager: the top bar (back, coins), the actions (clear, zoom, undo, done), the
// dock at the bottom (the palette strip `ToolsScrollRect` with the size button, and the tool
// strip of paint/PaintTools.h), the size panel, the store popup and the share panel, and the
// mats that keep a zoomed picture inside the canvas. Buttons are named after the handler
// they call ("Fill", "Futre", "ShowBrushSizePanel", "Valide"); the undo button after its
// field ("UndoButton").
//
// Build makes the parts once; Layout places them for a canvas size and is called again
// whenever the canvas changes size (ResponsiveLayout), so a turned tablet or a resized
// window gets the other arrangement. The painting keeps its texels: the canvas shows it at
// its new place and size.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "paint/ColoringLayout.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Plumwick {

class DrawManager;
class PopupPanel;

class ColoringPanels : public engine::Component {
 public:
  // Builds every part into this component's canvas; returns the label of the coin count.
  engine::ui::Text* Build(DrawManager& draw);
  void Layout(engine::Vec2 units);

 private:
  engine::ui::Text* TopBar();
  void Actions();
  void Dock();
  void PaletteStrip(engine::Object* dock);
  void ToolStrip(engine::Object* dock);
  void BrushSizePanel();
  void StorePopup();
  // Rounds the canvas corners with a frame in the background colour (not a hit target).
  void CanvasFrame();
  // The background colour all around the canvas, above the picture: a zoomed picture shows
  // only inside the canvas, and its hidden parts take no paint (the mats take the taps).
  void CanvasMats();
  // The finished picture, big, with "save to gallery" and "share" (ColoringSharePanel.cpp).
  void SharePanel();

  void PlaceDock();
  void PlaceToolStrip(engine::Rect area);
  void PlaceCanvas();
  void PlaceSharePanel();

  engine::Ref<DrawManager> draw_;
  ColoringLayout layout_;
  engine::Ref<engine::ui::RectTransform> topBar_, actions_, sizeButton_, scroll_, toolBar_, sizePanel_, frame_;
  engine::Ref<engine::ui::Image> dock_;
  std::vector<engine::Ref<engine::ui::RectTransform>> toolCells_, mats_;
  engine::Ref<PopupPanel> sharePopup_;
  engine::Ref<engine::ui::RectTransform> shareTitle_, sharePreview_;
  engine::Ref<engine::ui::Image> shareGallery_, shareShare_;
};

}  // namespace Plumwick
