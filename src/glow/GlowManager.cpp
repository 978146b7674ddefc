/*
 * Runs the glow drawing: it turns the pointer into strokes, each a white core with a coloured glow
 * as its child. Update drives it all: a press starts a stroke, holding feeds both lines the same
 * points, and release smooths them. ForgetLines then hands the stroke to the layer and drops the
 * references. The strokes stay direct children of this object, which is what undo, clear and the
 * layer's redraw count on.
 */
#include "glow/GlowManager.h"

#include <cmath>
#include <string>

#include "ads/AdManager.h"
#include "common/BackKey.h"
#include "common/HSBColor.h"
#include "common/HomeBack.h"
#include "common/Line.h"
#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "glow/GlowLayer.h"
#include "ui/PointerOverUi.h"

namespace Plumwick {

void GlowManager::Awake() { instance = this; }

void GlowManager::Start() {
  AdManager::KeepBannerAway(*this);  // the pens sit where the banner goes
  StartRoutine(StartUp());
}

engine::Routine GlowManager::StartUp() {
  // Everything below waits until there is a first pen, as GetChild(0) needs one.
  co_await engine::Until{[this] { return ColorRect && ColorRect->childCount() > 0; }};
  engine::Log::Info("Content Name:" + ColorRect->name + "       Childs Count: " + std::to_string(ColorRect->childCount()));
  if (auto* first = ColorRect->GetChild(0)->GetComponent<SetGlowColor>()) first->Set_Color();
  Setup();
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
}

void GlowManager::GeneratColor() {
  PaintColors.assign(PaletteSize, engine::Color::white());
  // Index 0 stays white and index k + 1 gets hue 12 * k, so index 3 has hue 24. The loop also
  // fills the last entry, which the next line turns white again.
  for (int k = 0; k < PaletteSize - 1; ++k) PaintColors[static_cast<size_t>(k + 1)] = HSBColor{12.f * k, 1, 1, 1}.ToColor();
  PaintColors[PaletteSize - 1] = engine::Color::white();
}

void GlowManager::MakePens() {
  if (!ColorRect || !GlowBrushPrefab) return;
  for (size_t i = 0; i < PaintColors.size(); ++i)
    GlowBrushPrefab(ColorRect.get(), static_cast<int>(i), PaintColors[i], i == 0);
}

void GlowManager::Setup() {
  // The picture has to be in place before the redraw below paints it into the layer. That redraw
  // also tells the layer which object holds the strokes.
  if (layer && glowBackGround) layer->ShowPicture(*glowBackGround);
  OrderCount = 0;
  if (ColorRect && ColorRect->childCount() == 0) MakePens();
  if (layer) layer->Redraw(gameObject());
}

// The drawing plane is the camera's view, centred on the world origin.
engine::Vec3 GlowManager::PixelToWorld(int x, int y) const {
  const engine::Rect view = Maincam ? Maincam->viewRect() : engine::Rect{};
  // At least 1, so a screen without size cannot cause a division by zero.
  const float width = static_cast<float>(std::max(1, engine::Screen::width()));
  const float height = static_cast<float>(std::max(1, engine::Screen::height()));
  // With a view 10 units high on 1000 pixels, y = 750 gives 10 * (0.75 - 0.5) = 2.5; the middle of
  // the screen gives 0.
  return {view.width * (static_cast<float>(x) / width - 0.5f), view.height * (static_cast<float>(y) / height - 0.5f), 0};
}

void GlowManager::DrawLine(engine::Vec2 start) {
  const engine::Vec3 point = PixelToWorld(static_cast<int>(std::trunc(start.x)), static_cast<int>(std::trunc(start.y)));
  WhiteLine->UpdateLine(point, true, Scale);
  ColorLine->UpdateLine(point, true, Scale);
}

bool GlowManager::IsPointerOverUIObject() const { return PointerOverUi(); }

int GlowManager::StrokeCount() const { return GlowLayer::StrokeCount(gameObject()); }

void GlowManager::Update() {
  // Comes before any input is read: the live stroke is baked as it stands, and the layer refits
  // itself later in LateUpdate.
  if (layer && layer->NeedsFit()) ForgetLines();
  if (engine::Input::GetButtonDown("Cancel") && !BackKey::OverlayTakesIt()) Back();
  if (engine::Input::GetKeyDown(engine::Key::Z) && engine::Input::GetKey(engine::Key::Ctrl)) Undo();
  MousePaint();
}

void GlowManager::MousePaint() {
  // Moving onto the interface ends the stroke without the smoothing done on release. Since both
  // lines are then empty, holding on and moving back draws nothing until a new press.
  if (IsPointerOverUIObject()) {
    ForgetLines();
    return;
  }
  // The hold step below runs in the same frame, so a new stroke gets its first point at once.
  if (engine::Input::GetMouseButtonDown(0)) StartStroke();
  if (engine::Input::GetMouseButton(0) && WhiteLine && ColorLine) {
    DrawLine(engine::Input::mousePosition());
    engine::Engine::Current().RequestFrames();
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    // Smoothing must come before ForgetLines, which bakes whatever the renderers hold at that
    // moment.
    if (WhiteLine) WhiteLine->BezierInterpolate();
    if (ColorLine) ColorLine->BezierInterpolate();
    ForgetLines();
  }
}

// The prefab must carry a LineRenderer and a Line, as both are used unchecked. Each stroke takes
// two sorting orders, glow first and core above it: the first stroke gets 1 and 2, the second 3
// and 4, so later strokes cover earlier ones. An unfinished stroke is baked before the new one
// begins.
void GlowManager::StartStroke() {
  ForgetLines();
  ++OrderCount;
  // The core is the child of this object and the glow is the child of the core, so a stroke counts
  // once and goes as a whole.
  engine::Object* white = engine::Object::Instantiate(LinePrefab, gameObject());
  white->name = "White line ";
  engine::Object* colour = engine::Object::Instantiate(LinePrefab, white);
  colour->name = "Color line ";

  auto* glow = colour->GetComponent<engine::LineRenderer>();
  if (GradientMode) {
    glow->colorGradient = GradientColor;
  } else {
    glow->startColor = glow->endColor = DrawColor;
  }
  glow->startWidth = glow->endWidth = ColorLineSize;
  glow->widthMultiplier = GlowSpread;
  glow->sortingOrder = OrderCount;
  glow->material = GlowMaterial;
  colour->layer = ColorLineLayer;

  ++OrderCount;
  auto* core = white->GetComponent<engine::LineRenderer>();
  core->startColor = core->endColor = engine::Color::white();
  core->startWidth = core->endWidth = WhiteLineSize;
  core->sortingOrder = OrderCount;
  core->material = CoreMaterial;
  white->layer = WhiteLineLayer;

  WhiteLine = white->GetComponent<Line>();
  ColorLine = colour->GetComponent<Line>();
}

// A finished stroke is drawn into the layer once; it is no longer drawn live.
void GlowManager::ForgetLines() {
  // Does nothing when no stroke is live, so callers need not check first.
  if (WhiteLine && layer) layer->Bake(WhiteLine->gameObject());
  WhiteLine = nullptr;
  ColorLine = nullptr;
}

void GlowManager::Undo() {
  // A stroke still under the finger is finished first and is then the one taken back.
  ForgetLines();
  const int n = StrokeCount();
  if (n == 0) return;
  SoundManager::Play(SoundManager::Sound::Undo);
  GlowLayer::TakeBackNewest(gameObject());
  // Gives back the two orders of the removed stroke: after three strokes, 6 becomes 4. The return
  // on zero strokes above keeps this from going negative.
  OrderCount -= 2;
  if (layer) layer->Redraw(gameObject());
}

void GlowManager::ClearLine() {
  ForgetLines();
  // With nothing to clear there is neither sound nor redraw.
  if (StrokeCount() == 0) return;
  SoundManager::Play(SoundManager::Sound::TrashBin);
  GlowLayer::TakeBackAll(gameObject());
  OrderCount = 0;
  if (layer) layer->Redraw(gameObject());
}

void GlowManager::Back() {
  auto* home = GetComponent<HomeBack>();
  // Added on first need and found again on later calls.
  if (!home) home = gameObject()->AddComponent<HomeBack>();
  home->HomeBackButton();
}

void GlowManager::UsePen(engine::Color color, bool gradient) {
  GradientMode = gradient;
  // A gradient pen leaves the last plain colour as it was. StartStroke reads both values, so a
  // change of pen shows from the next stroke on.
  if (!gradient) DrawColor = color;
}

}  // namespace Plumwick
