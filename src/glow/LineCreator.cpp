#include "glow/LineCreator.h"

#include <string>

#include "ads/AdManager.h"
#include "common/BackKey.h"
#include "common/HSBColor.h"
#include "common/HomeBack.h"
#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "glow/GlowLayer.h"
#include "glow/GlowLine.h"
#include "glow/GlowSnapshot.h"
#include "ui/PointerOverUi.h"

namespace Plumwick {
namespace {

constexpr float kEffectSeconds = 1;

engine::Vec3 PointerWorld() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  const engine::Vec2 screen = engine::Input::mousePosition();
  const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Strokes and the release effect lie in the plane z = 0, whatever depth the camera conversion
  // returns.
  return {world.x, world.y, 0};
}

}  // namespace

void LineCreator::Awake() { instance = this; }

void LineCreator::Start() {
  AdManager::KeepBannerAway(*this);  // the pens sit where the banner goes
  engine::Input::SetMultiTouchEnabled(true);
  if (layer && DrawImage) layer->ShowPicture(*DrawImage);
  if (layer) layer->Redraw(gameObject());
  RaiseStartingPen();
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
}

// The row opens at its start with its first pen, the rainbow, chosen and raised (as in glow
// tracing), so the first pens are in view and the raised pen is the one drawn.
void LineCreator::RaiseStartingPen() {
  if (!PenParent || PenParent->childCount() == 0) return;
  if (auto* pen = PenParent->GetChild(0)->GetComponent<SetGlowColor>()) pen->Set_Color();
}

int LineCreator::StrokeCount() const { return GlowLayer::StrokeCount(gameObject()); }

engine::Color LineCreator::RandomColor() {
  const float hue = engine::Random::Range(0.f, 1.f);
  const float value = engine::Random::Range(0.5f, 1.f);
  return HSBColor{hue * 360, 1, value, 1}.ToColor();
}

bool LineCreator::IsPointerOverUIObject() const { return PointerOverUi(); }

void LineCreator::Update() {
  if (layer && layer->NeedsFit()) EndStroke();
  if (snapshot && snapshot->isProcessing) return;
  Keys();
  const auto* events = engine::ui::EventSystem::current();
  if (IsPointerOverUIObject() || (events && events->currentSelectedGameObject())) {
    EndStroke();
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    if (Hint) Hint->SetActive(false);
    ++CountOrder;
    if (tools == Tools::Brush) StartStroke();
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    SoundManager::Play(SoundManager::Sound::FinishDrawing);
    if (animationprefab) {
      engine::Object* effect = engine::Object::Instantiate(animationprefab);
      effect->SetPosition(PointerWorld());
      engine::Object::Destroy(effect, kEffectSeconds);
    }
    EndStroke();
  }
  if (activeLine && activeLine2) {
    const engine::Vec3 point = PointerWorld();
    activeLine->UpdateLine(point, true, useBezier, Scale);
    activeLine2->UpdateLine(point, true, useBezier, Scale);
    engine::Engine::Current().RequestFrames();
  }
}

void LineCreator::Keys() {
  if (engine::Input::GetButtonDown("Cancel") && !BackKey::OverlayTakesIt()) {
    if (!snapshot || !snapshot->Back()) BackScene();
  }
  if (engine::Input::GetKeyDown(engine::Key::Z) && engine::Input::GetKey(engine::Key::Ctrl)) Undo();
}

void LineCreator::StartStroke() {
  const std::string number = std::to_string(CountOrder);
  engine::Object* glow = engine::Object::Instantiate(linePrefab, gameObject());
  glow->name = "Glow line " + number;
  engine::Object* white = engine::Object::Instantiate(linePrefab, glow);
  white->name = "White line " + number;

  const engine::Color colour = m_RandomColor ? RandomColor() : m_Color;
  auto* line = glow->GetComponent<engine::LineRenderer>();
  // The gradient is tested first, so it wins even while m_RandomColor is still on.
  if (useGradiantColor) {
    line->colorGradient = Gradient;
  } else {
    line->startColor = line->endColor = colour;
  }
  line->sortingOrder = CountOrder;
  // With the default fields the glow is 0.1 * 5 = 0.5 wide and the core 0.1 * 0.5 = 0.05, both in
  // world units.
  line->startWidth = line->endWidth = LineWith;
  line->widthMultiplier = GlowSpread;
  line->material = GlowMaterial;
  glow->layer = GlowLayer::ColorLayer;

  auto* core = white->GetComponent<engine::LineRenderer>();
  core->startColor = core->endColor = engine::Color::white();
  core->sortingOrder = CountOrder;
  core->startWidth = core->endWidth = LineWith;
  core->widthMultiplier = CoreWidth;
  core->material = CoreMaterial;
  white->layer = GlowLayer::WhiteLayer;

  activeLine = glow->GetComponent<GlowLine>();
  activeLine2 = white->GetComponent<GlowLine>();
}

// A finished stroke is drawn into the layer once; it is no longer drawn live.
void LineCreator::EndStroke() {
  // With no live stroke this does nothing, so callers may end a stroke without asking whether one
  // is running.
  if (activeLine && layer) layer->Bake(activeLine->gameObject());
  activeLine = nullptr;
  activeLine2 = nullptr;
}

void LineCreator::Clear() {
  SoundManager::Play(SoundManager::Sound::TrashBin);
  EndStroke();
  GlowLayer::TakeBackAll(gameObject());
  CountOrder = 0;
  if (layer) layer->Redraw(gameObject());
}

void LineCreator::Undo() {
  SoundManager::Play(SoundManager::Sound::Undo);
  EndStroke();
  const int n = StrokeCount();
  if (n == 0) return;
  GlowLayer::TakeBackNewest(gameObject());
  CountOrder = n - 1;
  if (layer) layer->Redraw(gameObject());
}

void LineCreator::ChangeColor() {
  tools = Tools::Brush;
  useGradiantColor = false;
  m_RandomColor = false;
  m_Color = RandomColor();
  if (Border) engine::ui::UiTweens::Color(Border.get(), m_Color, SetGlowColor::TweenTime);
  // The colour is no pen's: no pen stays raised to say otherwise.
  SetGlowColor::LowerAll(*this);
}

void LineCreator::_RandomColor() {
  tools = Tools::Brush;
  useGradiantColor = false;
  m_RandomColor = true;
  SetGlowColor::LowerAll(*this);
}

void LineCreator::_GradientColor() {
  tools = Tools::Brush;
  useGradiantColor = true;
  m_RandomColor = false;
}

void LineCreator::BrushMode() { tools = Tools::Brush; }

// The pen the child chose is the colour drawn, whatever the mode was.
void LineCreator::UsePen(engine::Color color, bool gradient) {
  m_RandomColor = false;
  useGradiantColor = gradient;
  if (!gradient) m_Color = color;
}

void LineCreator::BackScene() {
  auto* home = GetComponent<HomeBack>();
  if (!home) home = gameObject()->AddComponent<HomeBack>();
  home->HomeBackButton();
}

}  // namespace Plumwick
