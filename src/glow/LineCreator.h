#pragma once
// The glow line canvas ("Neon"): the child draws neon strokes with a finger, over the chosen
// glow picture or on the bare dark canvas, picks pens, a random colour or the gradient pen,
// takes strokes back, clears, and takes a snapshot to save or share.
//
// Every stroke is one child of this object, "Glow line <CountOrder>" (the coloured line),
// with its white core "White line <CountOrder>" as its own child, so the direct children are
// exactly the strokes, oldest first. The coloured line is a wide soft strip drawn additively
// (its glow), the core a thin white line over it. A stroke is drawn live while the finger is
// down; when it ends it is drawn once into the GlowLayer.
//
// Lifecycle: Awake publishes `instance`; Start shows the picture (a glow picture chosen from
// the glow list; none when the child came to draw freely) and opens the curtain; Update runs the stroke steps (and Escape, Ctrl+Z). The snapshot and
// its share panel are the GlowSnapshot on the same object.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Gradient.h"
#include "glow/SetGlowColor.h"

namespace engine {
class Material;
class SpriteRenderer;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class GlowLayer;
class GlowLine;
class GlowSnapshot;

class LineCreator : public engine::Component, public GlowPens {
 public:
  enum class Tools { Brush = 0 };

  static inline engine::Ref<LineCreator> instance;

  engine::Prefab linePrefab;
  engine::Ref<GlowLine> activeLine;
  engine::Ref<GlowLine> activeLine2;
  Tools tools = Tools::Brush;
  engine::Color m_Color = engine::Color::white();
  engine::Gradient Gradient;
  bool useGradiantColor = false;
  bool m_RandomColor = false;
  float LineWith = 0.1f;
  int CountOrder = 0;
  bool useBezier = true;
  float Scale = 0.3f;
  // Scene data of the look: the glow strip's width as a multiple of LineWith, and the core's.
  float GlowSpread = 5;
  float CoreWidth = 0.5f;
  std::shared_ptr<engine::Material> GlowMaterial;
  std::shared_ptr<engine::Material> CoreMaterial;
  engine::Ref<engine::Object> PenParent;  // its children are the pens
  engine::Ref<engine::ui::Image> Border;
  engine::Prefab animationprefab;
  engine::Ref<engine::SpriteRenderer> DrawImage;
  engine::Ref<GlowLayer> layer;
  engine::Ref<GlowSnapshot> snapshot;
  engine::Ref<engine::Object> Hint;  // "Draw with your finger!", until the first stroke

  void Clear();
  void Undo();
  void ChangeColor();
  void _RandomColor();
  void _GradientColor();
  void BrushMode();
  void BackScene();
  bool IsPointerOverUIObject() const;
  // The strokes: the direct children not taken back.
  int StrokeCount() const;
  // A random pen colour: any hue, full saturation, value 0.5..1.
  static engine::Color RandomColor();

  // GlowPens
  engine::Object* PenContent() const override { return PenParent.get(); }
  engine::ui::Image* PenBorder() const override { return Border.get(); }
  void UsePen(engine::Color color, bool gradient) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartStroke();
  void EndStroke();
  void RaiseStartingPen();
  void Keys();
};

}  // namespace Plumwick
