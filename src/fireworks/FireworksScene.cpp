/*
 * Builds the fireworks mode in one pass: the canvas, the controller object with its camera and
 * sky, the prefabs for lines, rockets and bursts, and last the interface. Everything meets in the
 * one FireworksManager, whose fields are filled here and whose methods the buttons call. The order
 * of the steps matters, because the interface helpers take the manager and Home is later looked up
 * on the canvas by name.
 */
#include "fireworks/FireworksScene.h"

#include "common/CoinManager.h"
#include "common/Line.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fireworks/FireworkRocket.h"
#include "fireworks/FireworksEffects.h"
#include "fireworks/FireworksManager.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

// Half the height of the view in world units, so the camera shows 10 units from bottom to top.
constexpr float kCameraSize = 5;
constexpr float kMargin = 40;
const engine::Color kSkyTop = engine::Color::FromHex(0x1B1650);
const engine::Color kSkyBottom = engine::Color::FromHex(0x060518);

// Makes the camera and the backdrop together. The sky reaches the manager through its field, while
// the camera is returned for the caller to store.
engine::Camera* Sky(FireworksManager& manager) {
  engine::Object* o = engine::Object::Create("Main Camera");
  o->tag = "MainCamera";
  o->localPosition = {0, 0, -10};
  auto* camera = o->AddComponent<engine::Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = kSkyBottom;
  // The night sky: a gradient over the whole view.
  auto* sky = engine::Object::Create("Sky")->AddComponent<engine::SpriteRenderer>();
  sky->sprite = Shapes::Gradient(kSkyBottom, kSkyTop);
  sky->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  // Far below the lines, which sort at 10, so the sky never covers a drawing.
  sky->sortingOrder = -100;
  manager.Sky = sky;  // sized to the view by the manager, whenever the screen changes
  return camera;
}

// The fuse material is made once and captured, so the lines built by this prefab share it; the
// function itself runs afresh for each line.
engine::Prefab FireLine() {
  auto fuse = FireworksEffects::FuseMaterial();
  return {"Fire line ", [fuse](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Fire line ", parent);
            auto* renderer = o->AddComponent<engine::LineRenderer>();
            renderer->numCapVertices = 5;
            // Multiplies whatever width the line is given: 0.2 would be drawn 0.32 wide.
            renderer->widthMultiplier = 1.6f;
            renderer->material = fuse;
            renderer->sortingOrder = 10;
            // Linked here, so the Line already has its renderer when the prefab hands the object
            // over.
            o->AddComponent<Line>()->lineRenderer = renderer;
            o->AddComponent<FireworkRocket>();
            return o;
          }};
}

void TopBar(engine::Object* canvas, FireworksManager& manager) {
  // The click handlers hold a Ref and test it before the call, so a click that finds no manager
  // does nothing.
  const engine::Ref<FireworksManager> m = &manager;
  // The position is that of the button's centre: 40 + 80 = 120 units in from the corner, less half
  // of the 160 size, leaves the margin of 40 on both sides.
  UiFactory::RoundButton(canvas, "Back", Place::At({0, 1}, {0.5f, 0.5f}, {kMargin + 80, -kMargin - 80}, {160, 160}),
                         Theme::White, "home", [m] { if (m) m->Back(); }, &manager);
  const UiFactory::CoinCounterLook look{70, 112, 14, Place::At({0, 0.5f}, {0, 0.5f}, {136, 0}, {180, 110}), 70,
                                        engine::ui::TextAnchor::MiddleCenter};
  auto* coins = UiFactory::CoinCounter(canvas, "Coins", Place::At({1, 1}, {1, 1}, {-kMargin, -kMargin - 10}, {330, 140}), look);
  // The counter must exist before this line, since the CoinManager is handed its text to write to.
  engine::Object::Create("CoinManager")->AddComponent<CoinManager>()->CoinTexts = {coins};
  // Drawing goes on under the hint.
  UiFactory::Label(canvas, "Hint", Place::At({0.5f, 0}, {0.5f, 0}, {0, 70}, {1000, 110}), _("Draw a line and let it fly!"),
                   60, Theme::White.WithAlpha(0.7f))->raycastTarget = false;
}

// Shown, scaled up, whenever the wallet cannot pay for a firework; hidden while closed.
void NotEnoughCoins(engine::Object* canvas, FireworksManager& manager) {
  const engine::Ref<FireworksManager> m = &manager;
  engine::Object* face = UiFactory::Panel(canvas, "GogetSomeCoins", _("Not enough coins"), {900, 900},
                                          [m] { if (m) m->CloseGetSome(); }, &manager)->gameObject();
  // Renamed from the panel's general "Close", so a lookup by the old name no longer finds it.
  face->Find("Close")->name = "CloseGetSome";
  UiFactory::Icon(face, "Coin", "coin", Place::At({0.5f, 1}, {0.5f, 1}, {0, -190}, {220, 220}));
  UiFactory::Label(face, "Text", Place::At({0.5f, 1}, {0.5f, 1}, {0, -440}, {780, 180}),
                   _("Each firework costs 10 coins.\nWin more in the memory game!"), 50, Theme::Ink);
  auto* go = UiFactory::ChunkyButton(face, "TakeMeThere", Place::At({0.5f, 0}, {0.5f, 0}, {0, 60}, {560, 190}), Theme::Mint,
                                     60, [m] { if (m) m->TakeMeThere(); }, &manager);
  engine::Object* goFace = go->gameObject()->Find("Face");
  UiFactory::Icon(goFace, "Icon", "memory", Place::At({0, 0.5f}, {0, 0.5f}, {24, 0}, {130, 130}));
  UiFactory::Label(goFace, "Label", Place::At({0, 0.5f}, {0, 0.5f}, {170, 0}, {360, 120}), _("Earn coins"), 62, Theme::White);
  // The manager gets the parent of the face, so scaling it takes the face and all that hangs on it
  // along.
  engine::Object* panel = face->parent();
  // Closed means a scale of 0 in x and y; the object itself is not deactivated here.
  panel->localScale = {0, 0, 1};
  manager.GogetSomeCoins = panel;
}

}  // namespace

// Needs the canvas before the two interface helpers, and TopBar before the lookup of "Back" at the
// end. Moving Home to the last place must follow NotEnoughCoins, or the panel would be added after
// it and lie on top.
void BuildFireworksScene(engine::Scene&) {
  // The canvas and its event system first: they take a press before the drawing looks at it.
  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);

  engine::Object* controller = engine::Object::Create("FireworksManager");
  // The mesh parts go on the same object as the manager, which builds the drawing quad in its
  // Start.
  controller->AddComponent<engine::MeshFilter>();
  // The quad only takes the pointer's rays; the sky shows through it.
  controller->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
  auto* manager = controller->AddComponent<FireworksManager>();
  manager->Maincam = Sky(*manager);
  manager->LinePrefab = FireLine();
  manager->Mecha = FireworksEffects::Rocket();
  manager->Fire = FireworksEffects::Bursts();
  manager->FireImage = FireworksEffects::ParticleImages();

  TopBar(canvas, *manager);
  NotEnoughCoins(canvas, *manager);
  // Home stays above the coins panel, which cannot be closed without coins: a child with a
  // touch screen alone can still leave for the home menu.
  canvas->Find("Back")->SetAsLastSibling();
}

}  // namespace Plumwick
