#include "fireworks/FireworksManager.h"

#include <cmath>
#include <cstdlib>

#include "ads/AdManager.h"
#include "common/BackKey.h"
#include "common/CoinManager.h"
#include "common/HSBColor.h"
#include "common/HomeBack.h"
#include "common/Line.h"
#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ScreenQuad.h"
#include "engine/tween/Tweens.h"
#include "fireworks/FireworkRocket.h"
#include "ui/PointerOverUi.h"

namespace Plumwick {
namespace {

constexpr float kPanelTween = 0.1f;

}  // namespace

void FireworksManager::Awake() {
  instance = this;
  engine::Input::SetMultiTouchEnabled(true);
  myRenderer = GetComponent<engine::MeshRenderer>();
}

void FireworksManager::Start() {
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
  FitToScreen();
  // The drawing takes the whole screen: no banner here, not even one that loads later.
  AdManager::KeepBannerAway(*this);
}

// Leaving for a screen with room for the banner: a fresh one is asked for (it shows when it
// loads).
void FireworksManager::BannerBack() {
  if (AdManager* ads = AdManager::instance.get()) {
    ads->bannerFreeScreen = nullptr;
    ads->RequestBanner();
    ads->ShowBanner();
  }
}

// A quad over the whole screen, just in front of the camera: the surface pointer rays hit.
void FireworksManager::CreateQuad() {
  auto* filter = GetComponent<engine::MeshFilter>();
  // Leaving here keeps the stored size unchanged, so a mismatch remains and Update tries again
  // next frame.
  if (!filter || !Maincam) return;
  engine::FillScreenQuad(filter->mesh(), *Maincam);
  quadWidth_ = engine::Screen::width();
  quadHeight_ = engine::Screen::height();
  if (!GetComponent<engine::MeshCollider>()) gameObject()->AddComponent<engine::MeshCollider>();
}

// The sky exactly covers the view: the software renderer pays for every pixel a triangle's
// box covers, and a turned screen must not show the bare background beside it.
void FireworksManager::FitToScreen() {
  CreateQuad();
  if (Sky && Maincam) Sky->size = Maincam->viewRect().size();
}

// Maps the pixel's share of the screen onto the surface, measured from its centre: on a screen
// 1000 pixels wide with bounds 10 wide, x = 750 gives 10 × (0.75 - 0.5) = 2.5. Without a renderer
// the result is the origin.
engine::Vec3 FireworksManager::PixelToWorld(float x, float y) const {
  const engine::Rect bounds = myRenderer ? myRenderer->bounds() : engine::Rect{};
  const float w = static_cast<float>(std::max(1, engine::Screen::width()));
  const float h = static_cast<float>(std::max(1, engine::Screen::height()));
  return {bounds.width * (x / w - 0.5f), bounds.height * (y / h - 0.5f), 0};
}

bool FireworksManager::IsPointerOverUIObject() const { return PointerOverUi(); }

int FireworksManager::ShowsInFlight() const {
  int count = 0;
  for (int i = 0; i < gameObject()->childCount(); ++i)
    if (auto* rocket = gameObject()->GetChild(i)->GetComponent<FireworkRocket>(); rocket && rocket->isFlying()) ++count;
  return count;
}

// Sets aside the price of each show still flying. With 25 coins and a Price of 10, one flying
// leaves 15 and a new line may start; two leave 5 and it may not.
bool FireworksManager::CanStartLine() const { return CoinManager::CoinCount() - Price * ShowsInFlight() >= Price; }

void FireworksManager::PayFirework() {
  if (CoinManager::instance) {
    CoinManager::instance->AddCoin(-Price);
  } else {
    // Without the manager the count is written directly and held at zero: 5 coins less a Price of
    // 10 leave 0.
    CoinManager::SetCoinCount(std::max(0, CoinManager::CoinCount() - Price));
  }
}

void FireworksManager::Update() {
  // A turned or resized window gets a new surface and sky, or the new part could not be drawn on.
  if (engine::Screen::width() != quadWidth_ || engine::Screen::height() != quadHeight_) FitToScreen();
  // Escape closes the coins panel when it can stay closed, else leaves.
  if (engine::Input::GetButtonDown("Cancel") && !BackKey::OverlayTakesIt()) {
    if (GogetSomeCoins && GogetSomeCoins->activeSelf() && CanStartLine()) {
      CloseGetSome();
    } else {
      Back();
    }
  }
  MousePaint();
}

bool FireworksManager::RayHitsSurface() {
  if (!Maincam) return false;
  const engine::Vec2 pointer = engine::Input::mousePosition();
  return engine::Physics::Raycast(Maincam->ScreenPointToRay({pointer.x, pointer.y, 0}), hit, engine::Physics::Infinity,
                                  paintLayerMask);
}

void FireworksManager::MousePaint() {
  if (CanStartLine()) {
    PressAndHold();
  } else if (GogetSomeCoins && !GogetSomeCoins->activeSelf()) {
    GogetSomeCoins->SetActive(true);
    engine::Tweens::Scale(GogetSomeCoins.get(), 1.f, kPanelTween);
  }
  if (engine::Input::GetMouseButtonUp(0) && CurrentLine) {
    Line* line = CurrentLine.get();
    line->Check();
    if (line->points) line->GetComponent<FireworkRocket>()->FireWorksSetting(Speed, DrawColor.ToColor());
    CurrentLine = nullptr;
  }
}

void FireworksManager::PressAndHold() {
  if (engine::Input::GetMouseButtonDown(0)) {
    // No line is created, so holding on and sliding off the control draws nothing either.
    if (IsPointerOverUIObject()) {
      engine::Log::Info("IsPointerOverUIObject");
      return;
    }
    if (!RayHitsSurface()) {
      ClickOutside = true;
      return;
    }
    NewPos = OldPos = engine::Input::mousePosition();
    ClickOutside = false;
    StartLine();
  }
  if (!engine::Input::GetMouseButton(0)) return;
  if (!RayHitsSurface()) {
    ClickOutside = true;
    return;
  }
  OldPos = NewPos;
  NewPos = engine::Input::mousePosition();
  // After leaving the surface, drawing resumes from the re-entry point with no connecting segment.
  if (ClickOutside) {
    OldPos = NewPos;
    ClickOutside = false;
  }
  if (CurrentLine) {
    DrawLine(OldPos, NewPos);
    engine::Engine::Current().RequestFrames();
  }
  OldPos = NewPos;
}

void FireworksManager::StartLine() {
  engine::Object* object = engine::Object::Instantiate(LinePrefab, gameObject());
  object->name = "Fire line ";
  CurrentLine = object->GetComponent<Line>();
  // A random hue at full saturation and brightness, kept in DrawColor because the launch uses the
  // same colour on release.
  DrawColor = engine::Color32::From(HSBColor{engine::Random::Range(0.f, 360.f), 1, 1, 1}.ToColor());
  if (auto* renderer = object->GetComponent<engine::LineRenderer>()) {
    renderer->startColor = renderer->endColor = DrawColor.ToColor();
    renderer->startWidth = renderer->endWidth = Size;
  }
}

// The 4-connected pixel walk between two pointer positions, recording every (Offset + 1)-th
// pixel counted from the segment's start.
void FireworksManager::DrawLine(engine::Vec2 start, engine::Vec2 end) {
  int x = static_cast<int>(start.x), y = static_cast<int>(start.y);
  const int x1 = static_cast<int>(end.x), y1 = static_cast<int>(end.y);
  const int dx = std::abs(x1 - x), dy = std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
  int err = dx - dy;
  int counter = 0;
  while (CurrentLine) {
    // With Offset 1 the walk from (0,0) to (2,1) visits (0,0), (1,0), (2,0), (2,1) and records
    // (1,0) and (2,1).
    if (++counter > Offset) {
      CurrentLine->UpdateLine(PixelToWorld(static_cast<float>(x), static_cast<float>(y)), true, Scale);
      counter = 0;
    }
    if (x == x1 && y == y1) break;
    const int e2 = 2 * err;
    // One axis moves per pass: the else keeps diagonal steps out, so neighbouring pixels share a
    // side.
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    } else if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void FireworksManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Dropped before the children go, so a later drag or release does not reach a destroyed line.
  CurrentLine = nullptr;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::Object* child = gameObject()->GetChild(i);
    child->SetActive(false);  // its show stops now, unpaid
    engine::Object::Destroy(child);
  }
}

void FireworksManager::Back() {
  BannerBack();
  auto* home = GetComponent<HomeBack>();
  if (!home) home = gameObject()->AddComponent<HomeBack>();
  home->HomeBackButton();
}

void FireworksManager::TakeMeThere() {
  BannerBack();
  SoundManager::Play(SoundManager::Sound::Click);
  // With no panel to fade, the scene loads at once; otherwise loading is left to the fade's
  // callback.
  if (!SetDisablePanel::instance) {
    engine::SceneManager::LoadScene("MemoryGame");
    return;
  }
  SetDisablePanel::instance->FadeOut([] { engine::SceneManager::LoadScene("MemoryGame"); });
}

void FireworksManager::CloseGetSome() {
  SoundManager::Play(SoundManager::Sound::Click);
  if (!GogetSomeCoins) return;
  engine::Object* panel = GogetSomeCoins.get();
  // A Ref rather than the raw pointer, because the panel may be destroyed before the tween
  // completes; the callback tests it first.
  const engine::Ref<engine::Object> closing = panel;
  engine::Tweens::Scale(panel, 0.f, kPanelTween)->OnComplete([closing] {
    if (closing) closing->SetActive(false);
  });
}

}  // namespace Plumwick
