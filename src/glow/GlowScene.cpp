#include "glow/GlowScene.h"

#include "common/Line.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "glow/GlowLayer.h"
#include "glow/GlowManager.h"
#include "glow/GlowScenery.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

// Free space between the canvas edge and a button. Buttons are 160 wide and placed by their
// centre, hence the added 80.
constexpr float kMargin = 40;

void Buttons(engine::Object* canvas, GlowManager& manager) {
  const engine::Ref<GlowManager> m = &manager;
  GlowScenery::ToolButton(canvas, "Back", "home", Theme::White, {0, 1}, {kMargin + 80, -kMargin - 80},
                          [m] { if (m) m->Back(); }, &manager);
  GlowScenery::ToolButton(canvas, "ClearLine", "clear", Theme::Coral, {1, 1}, {-kMargin - 80, -kMargin - 80},
                          [m] { if (m) m->ClearLine(); }, &manager);
  // The centre lies 310 left of the corner, so Undo spans 390 to 230 and ClearLine 200 to 40,
  // which leaves 30 between them.
  GlowScenery::ToolButton(canvas, "Undo", "undo", Theme::Sky, {1, 1}, {-kMargin - 270, -kMargin - 80},
                          [m] { if (m) m->Undo(); }, &manager);
}

}  // namespace

void BuildGlowScene(engine::Scene&) {
  // The canvas and its event system first: they take a press before the drawing looks at it.
  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);
  engine::Camera* camera = GlowScenery::MainCamera();
  GlowLayer* layer = GlowScenery::Layer(camera);

  auto* manager = engine::Object::Create("GlowManager")->AddComponent<GlowManager>();
  manager->Maincam = camera;
  manager->LinePrefab = GlowScenery::StrokePrefab<Line>();
  manager->GlowMaterial = GlowScenery::GlowMaterial();
  manager->CoreMaterial = GlowScenery::CoreMaterial();
  manager->GradientColor = GlowScenery::Rainbow();
  manager->WhiteLineSize = 0.05f;
  manager->ColorLineLayer = GlowLayer::ColorLayer;
  manager->WhiteLineLayer = GlowLayer::WhiteLayer;
  manager->layer = layer;
  manager->glowBackGround = GlowScenery::Picture("glowBackGround");
  manager->GlowBrushPrefab = GlowScenery::Pen;

  Buttons(canvas, *manager);
  const GlowScenery::PenRow row = GlowScenery::MakeDock(canvas, 0);
  manager->ColorRect = row.content;
  manager->Border = row.border;
  // The pens are there before the start-up routine waits for them.
  manager->GeneratColor();
  // Needs PaintColors, ColorRect and GlowBrushPrefab: without the list or the brush it returns at
  // once, and an empty palette makes no pens. LayOutPens follows because it counts the children.
  manager->MakePens();
  GlowScenery::LayOutPens(row.content);
}

}  // namespace Plumwick
