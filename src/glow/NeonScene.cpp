/*
 * Builds the free glow drawing scene in code and wires it together. One LineCreator ends up with
 * its stroke prefab, materials, gradient, layer, picture, hint, pen row and snapshot, and the
 * buttons call back into it. The UI canvas is made first, the creator next, and then the panel's
 * controls, because TopBar and PenRow need both the panel and the creator. PenRow also hands the
 * creator the row and frame that SetGlowColor later reaches through GlowPens.
 */
#include "glow/NeonScene.h"

#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "glow/GlowLayer.h"
#include "glow/GlowLine.h"
#include "glow/GlowScenery.h"
#include "glow/GlowSharePanel.h"
#include "glow/GlowSnapshot.h"
#include "glow/LineCreator.h"
#include "share/ShareManager.h"
#include "ui/ResponsiveLayout.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

// Bright neon tubes, warm to cool, then white.
const uint32_t kPens[] = {0xFF3B6B, 0xFF7A1A, 0xFFD21F, 0xB4FF2E, 0x2EFF8C, 0x22F2FF,
                          0x2E8BFF, 0x8B5CFF, 0xE040FF, 0xFF5CC8, 0xFFFFFF};
constexpr float kMargin = 40;

void TopBar(engine::Object* panel, LineCreator& creator) {
  // Each click holds its own Ref and tests it before the call, so a press does nothing once the
  // creator is gone.
  const engine::Ref<LineCreator> c = &creator;
  GlowScenery::ToolButton(panel, "BackScene", "home", Theme::White, {0, 1}, {kMargin + 80, -kMargin - 80},
                          [c] { if (c) c->BackScene(); }, &creator);
  // Offsets count from the right edge here: Clear sits at -310 and Undo at -500, 190 apart, both
  // 120 below the top like the home button.
  GlowScenery::ToolButton(panel, "Clear", "clear", Theme::Coral, {1, 1}, {-kMargin - 270, -kMargin - 80},
                          [c] { if (c) c->Clear(); }, &creator);
  GlowScenery::ToolButton(panel, "Undo", "undo", Theme::Sky, {1, 1}, {-kMargin - 460, -kMargin - 80},
                          [c] { if (c) c->Undo(); }, &creator);
}

void PenRow(engine::Object* panel, LineCreator& creator) {
  // Width kept free in the dock for the two random-colour buttons, 2 * 170 + 30 = 370; they stand
  // at x = 110 and x = 285.
  constexpr float kRandomButtons = 2 * 170 + 30;
  const GlowScenery::PenRow row = GlowScenery::MakeDock(panel, kRandomButtons);
  const engine::Ref<LineCreator> c = &creator;
  GlowScenery::ToolButton(row.dock, "ChangeColor", "dice", Theme::Pink, {0, 0.5f}, {30 + 80, -10},
                          [c] { if (c) c->ChangeColor(); }, &creator);
  GlowScenery::ToolButton(row.dock, "_RandomColor", "rainbow", Theme::White, {0, 0.5f}, {30 + 80 + 175, -10},
                          [c] { if (c) c->_RandomColor(); }, &creator);
  // The gradient pen takes index 0 and the colours of kPens follow from 1 in table order, so
  // reordering the table reorders the row.
  int index = 0;
  GlowScenery::Pen(row.content, index++, engine::Color::white(), true);
  for (uint32_t rgb : kPens) GlowScenery::Pen(row.content, index++, engine::Color::FromHex(rgb), false);
  GlowScenery::LayOutPens(row.content);
  // PenContent and PenBorder return these two. Without them a pen click could neither lower the
  // other pens nor tint the frame.
  creator.PenParent = row.content;
  creator.Border = row.border;
  // No pen has been clicked yet, so the frame takes the creator's starting colour, which is white
  // unless it was set before.
  row.border->SetColor(creator.m_Color);
}

}  // namespace

void BuildNeonScene(engine::Scene&) {
  // The canvas and its event system first: they take a press before the drawing looks at it.
  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);
  engine::Camera* camera = GlowScenery::MainCamera();
  GlowLayer* layer = GlowScenery::Layer(camera);
  engine::Object::Create("ShareManager")->AddComponent<ShareManager>();

  auto* creator = engine::Object::Create("LineCreator")->AddComponent<LineCreator>();
  creator->linePrefab = GlowScenery::StrokePrefab<GlowLine>();
  creator->GlowMaterial = GlowScenery::GlowMaterial();
  creator->CoreMaterial = GlowScenery::CoreMaterial();
  creator->Gradient = GlowScenery::Rainbow();
  creator->animationprefab = GlowScenery::Sparkles();
  creator->layer = layer;
  creator->DrawImage = GlowScenery::Picture("DrawImage");

  engine::Object* panel = UiFactory::Rect(canvas, "MainPanel", Place::Fill())->gameObject();
  TopBar(panel, *creator);
  // Drawing goes on under the hint; it goes with the first stroke. Upright it sits over the
  // pens; on a wide screen the picture reaches the pens, so it sits in the top bar.
  auto* hint = UiFactory::Label(panel, "Hint", Place::Centered({1000, 100}), _("Draw with your finger!"), 56,
                                Theme::White.WithAlpha(0.55f));
  // The label must not count as a target for presses, or strokes could not begin on top of it.
  hint->raycastTarget = false;
  creator->Hint = hint->gameObject();
  auto* fit = hint->gameObject()->AddComponent<ResponsiveLayout>();
  fit->canvas = canvas->GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform* hintRect = hint->GetComponent<engine::ui::RectTransform>();
  // The raw pointer is held by a component on the hint's own object, so it is not used after the
  // rectangle is gone. A wide screen puts the hint at -120 from the top, level with the tool
  // buttons; an upright one puts it 30 above the dock.
  fit->layout = [hintRect](engine::Vec2 size) {
    if (ResponsiveLayout::IsLandscape(size))
      Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -kMargin - 80}, {1000, 100}).ApplyTo(*hintRect);
    else
      Place::At({0.5f, 0}, {0.5f, 0}, {0, GlowScenery::DockHeight + 30}, {1000, 100}).ApplyTo(*hintRect);
  };
  PenRow(panel, *creator);
  // The snapshot gets the same panel that holds the bar, hint and pens, so this comes after they
  // are in place.
  creator->snapshot = BuildGlowSnapshot(canvas, creator->gameObject(), panel);
}

}  // namespace Plumwick
