#pragma once
// The parts both glow scenes ("Neon" and "Glow") are built from: the dark night canvas with
// its camera and finished-stroke layer, the stroke template and its two looks (the soft
// coloured glow and the white core), the glow picture, the rainbow of the gradient pen, the
// pen row and the round tool buttons.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Gradient.h"

namespace engine {
class Camera;
class Material;
class Object;
class SpriteRenderer;
class Sprite;
class Trackable;
namespace ui {
class Image;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class GlowLayer;

namespace GlowScenery {

inline const engine::Color Night = engine::Color::FromHex(0x0B0A24);
inline constexpr float CameraSize = 5;
// Canvas units of the bars over and under the drawing.
inline constexpr float TopBar = 230;
inline constexpr float DockHeight = 330;

// The main camera (it never sees the finished-stroke layer's own layers) and the layer, which
// keeps the picture in PictureArea.
engine::Camera* MainCamera();
GlowLayer* Layer(engine::Camera* camera);
// Where a glow picture goes: the world rectangle between the bars, square.
engine::Rect PictureArea(engine::Camera* camera);
engine::SpriteRenderer* Picture(const std::string& name);

// A stroke polyline: a line renderer with round caps, and T (GlowLine or Line)
// whose lineRenderer is wired.
template <class T>
engine::Prefab StrokePrefab();
std::shared_ptr<engine::Material> GlowMaterial();
std::shared_ptr<engine::Material> CoreMaterial();
engine::Gradient Rainbow();
std::shared_ptr<engine::Sprite> RainbowSprite();
// The sparkles where a stroke ends.
engine::Prefab Sparkles();

// The bottom dock with the pen row's scroll list (returns its content) and the pen-colour
// strip along its top (Border).
struct PenRow {
  engine::Object* dock;
  engine::Object* content;
  engine::ui::Image* border;
};
PenRow MakeDock(engine::Object* parent, float leftInset);
// One pen button "Pen <index>" at its place in the row; its first child carries its colour.
engine::Object* Pen(engine::Object* content, int index, engine::Color color, bool gradient);
// Lays the pens of the content out in a row and sizes the content to them.
void LayOutPens(engine::Object* content);
engine::Object* ToolButton(engine::Object* parent, const std::string& name, const std::string& icon,
                           engine::Color face, engine::Vec2 anchor, engine::Vec2 position,
                           std::function<void()> onClick, const engine::Trackable* owner);

}  // namespace GlowScenery
}  // namespace Plumwick
