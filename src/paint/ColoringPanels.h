#pragma once
// The UI panels of the paint screen, built into the root canvas and wired to the scene's
// DrawManager: the top bar (back, coins), the actions (clear, zoom, undo, done), the dock at
// the bottom (the palette strip `ToolsScrollRect` with the size button, and the tool row), the
// size panel, the store popup and the share panel, and the mats that keep a zoomed picture
// inside the canvas. Buttons are named after the handler they call ("Fill", "Futre",
// "ShowBrushSizePanel", "Valide"); the undo button after its field ("UndoButton").
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "paint/PaintTheme.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

namespace Plumwick {

class DrawManager;
struct ColoringLayout;
struct PaintSprites;

struct PaintIcons {
  std::shared_ptr<engine::Sprite> bucket, marker, brush, glitter, pattern, sticker;
  std::shared_ptr<engine::Sprite> back, zoom, undo, coin, lock, ad, done, clear, gallery, share, close;
  std::shared_ptr<engine::Sprite> sizeSmall, sizeMedium, sizeLarge;

  static PaintIcons Load();
};

class ColoringPanels {
 public:
  ColoringPanels(engine::Object& canvas, DrawManager& draw, const ColoringLayout& layout, const PaintSprites& sprites,
                 const PaintIcons& icons)
      : canvas_(canvas), draw_(draw), layout_(layout), sprites_(sprites), icons_(icons) {}

  // Returns the label that shows the coin count.
  engine::ui::Text* TopBar();
  void Actions();
  void Dock();
  void BrushSizePanel();
  void StorePopup();
  // Rounds the canvas corners with a frame in the background colour (not a hit target).
  void CanvasFrame();
  // The background colour all around the canvas, above the picture: a zoomed picture shows
  // only inside the canvas, and its hidden parts take no paint (the mats take the taps).
  void CanvasMats();
  // The finished picture, big, with "save to gallery" and "share" (ColoringSharePanel.cpp).
  void SharePanel();

 private:
  engine::Object* RoundButton(engine::Object* parent, const char* name, engine::Rect area,
                              const std::shared_ptr<engine::Sprite>& icon, float iconShare = 0.62f);
  // A big tile with an icon over its label, calling onClick.
  engine::Object* LabelledTile(engine::Object* parent, const char* name, engine::Rect area, engine::Color colour,
                               const std::shared_ptr<engine::Sprite>& icon, const char* label);
  void PaletteStrip(engine::Object* dock, engine::Rect area);
  void ToolRow(engine::Object* dock, engine::Rect area);
  engine::Object* Palette(engine::Object* viewport, const char* name);
  // A white card (or one in colour) with a soft shadow under it; returns the card.
  engine::Object* Card(engine::Object* parent, const char* name, engine::Rect area,
                       engine::Color colour = PaintTheme::Card);
  engine::ui::Text* Label(engine::Object* parent, const char* name, engine::Rect area, int size,
                          engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleLeft);

  engine::Object& canvas_;
  DrawManager& draw_;
  const ColoringLayout& layout_;
  const PaintSprites& sprites_;
  const PaintIcons& icons_;
  engine::Rect sizeButtonArea_;  // in canvas units
};

}  // namespace Plumwick
