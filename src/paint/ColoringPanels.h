#pragma once
// The UI panels of the paint screen, built into the root canvas and wired to the scene's
// DrawManager: the top bar (back, coins, zoom, the undo button), the dock at the bottom (the palette strip
// `ToolsScrollRect` with the size button, and the tool row), the size panel and the store
// popup. Buttons are named after the handler they call ("Fill", "Futre", "ShowBrushSizePanel").
#include <memory>

#include "engine/core/Math.h"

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
  std::shared_ptr<engine::Sprite> back, zoom, undo, coin, lock, ad, done;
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
  void Dock();
  void BrushSizePanel();
  void StorePopup();
  // Rounds the canvas corners with a frame in the background colour (not a hit target).
  void CanvasFrame();

 private:
  engine::Object* RoundButton(engine::Object* parent, const char* name, engine::Rect area,
                              const std::shared_ptr<engine::Sprite>& icon);
  void PaletteStrip(engine::Object* dock, engine::Rect area);
  void ToolRow(engine::Object* dock, engine::Rect area);
  engine::Object* Palette(engine::Object* viewport, const char* name);

  engine::Object& canvas_;
  DrawManager& draw_;
  const ColoringLayout& layout_;
  const PaintSprites& sprites_;
  const PaintIcons& icons_;
  engine::Rect sizeButtonArea_;  // in canvas units
};

}  // namespace Plumwick
