#pragma once
// Glow tracing ("Glow"): the child traces the chosen glow picture with neon strokes, picks
// pens from the 31-colour palette (the gradient pen first), takes strokes back, clears, and
// takes a snapshot to save or share (GlowSnapshot, on the same object).
//
// Every stroke is one child of this object, "White line" (the core), with its coloured line
// "Color line" as its own child; the coloured line is the wider soft glow, drawn under the
// core. Strokes are smoothed once, when the finger lifts, and then drawn into the GlowLayer.
// The pens act on this controller's own colour and gradient mode (GlowPens), so a pen chosen
// here colours the next stroke.
//
// Lifecycle: Awake publishes `instance`; the start-up routine waits for the pen list, clicks
// its first pen, runs Setup and opens the curtain; Update runs MousePaint (and Escape, Ctrl+Z).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Gradient.h"
#include "glow/SetGlowColor.h"

namespace engine {
class Camera;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace Plumwick {

class GlowLayer;
class GlowSnapshot;
class Line;

class GlowManager : public engine::Component, public GlowPens {
 public:
  static constexpr int PaletteSize = 31;
  static inline engine::Ref<GlowManager> instance;

  engine::Ref<engine::Camera> Maincam;
  engine::Prefab LinePrefab;
  engine::Color DrawColor{1, 0, 0, 1};
  std::vector<engine::Color> PaintColors;
  engine::Gradient GradientColor;
  bool GradientMode = false;
  float WhiteLineSize = 0.1f;
  float ColorLineSize = 0.2f;
  engine::Ref<Line> WhiteLine;
  engine::Ref<Line> ColorLine;
  engine::Ref<engine::Object> ColorRect;  // the pen list's content
  // Makes pen `index` of the list with its colour (the gradient pen for index 0).
  std::function<engine::Object*(engine::Object* content, int index, engine::Color color, bool gradient)> GlowBrushPrefab;
  int WhiteLineLayer = 10;
  int ColorLineLayer = 8;
  float Scale = 0.3f;
  int OrderCount = 0;
  engine::Ref<engine::SpriteRenderer> glowBackGround;
  // Scene data of the look and the layer of finished strokes.
  float GlowSpread = 2.5f;
  std::shared_ptr<engine::Material> GlowMaterial;
  std::shared_ptr<engine::Material> CoreMaterial;
  engine::Ref<engine::ui::Image> Border;
  engine::Ref<GlowLayer> layer;
  engine::Ref<GlowSnapshot> snapshot;  // the picture kept: Save, Share, Draw more

  void Setup();
  void GeneratColor();
  // Builds a pen for every palette entry into the list.
  void MakePens();
  engine::Vec3 PixelToWorld(int x, int y) const;
  void DrawLine(engine::Vec2 start);
  bool IsPointerOverUIObject() const;
  void Undo();
  void ClearLine();
  void Back();
  int StrokeCount() const;

  // GlowPens
  engine::Object* PenContent() const override { return ColorRect.get(); }
  engine::ui::Image* PenBorder() const override { return Border.get(); }
  void UsePen(engine::Color color, bool gradient) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartUp();
  void MousePaint();
  void StartStroke();
  void ForgetLines();
};

}  // namespace Plumwick
