#pragma once
// The fireworks mode ("FireWorks"): the child draws a line with a finger, in a fresh colour
// each time; on release a rocket runs along it, eating it from its start, and bursts at its
// end. Each firework costs 10 coins, paid when its show ends; a line may start only while the
// wallet holds 10 coins for it beyond the shows still in flight, so the wallet never goes
// below zero. Otherwise the not-enough-coins panel (GogetSomeCoins) shows, whose button leads
// to the memory game, where coins are earned.
//
// Lifecycle: Awake publishes `instance` and turns multi-touch on; Start opens the curtain and
// builds the drawing quad; Update runs MousePaint (and Escape: the panel first, then home).
// When the app is paused, every line, rocket and burst goes and no coin is taken for them.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
class MeshRenderer;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace Plumwick {

class Line;

class FireworksManager : public engine::Component {
 public:
  static constexpr int Price = 10;
  static inline engine::Ref<FireworksManager> instance;

  engine::Ref<engine::Camera> Maincam;
  engine::Prefab LinePrefab;
  engine::Prefab Mecha;
  std::vector<engine::Prefab> Fire;
  std::vector<std::shared_ptr<engine::Texture>> FireImage;
  engine::Color32 DrawColor{255, 255, 255, 255};
  float Size = 0.2f;
  engine::Ref<Line> CurrentLine;
  engine::RaycastHit hit;
  bool ClickOutside = false;
  uint32_t paintLayerMask = 1;
  engine::Vec2 NewPos, OldPos;
  engine::Ref<engine::MeshRenderer> myRenderer;
  engine::Ref<engine::Object> GogetSomeCoins;
  engine::Ref<engine::SpriteRenderer> Sky;  // the night sky behind the drawing: the whole view
  float Speed = 0.03f;
  float Scale = 0.3f;
  int Offset = 4;

  void CreateQuad();
  void Back();
  void TakeMeThere();
  void CloseGetSome();
  bool IsPointerOverUIObject() const;
  void DrawLine(engine::Vec2 start, engine::Vec2 end);
  engine::Vec3 PixelToWorld(float x, float y) const;
  // Launched lines whose show has not ended (and not been paid) yet.
  int ShowsInFlight() const;
  // Whether the wallet can pay one more firework beyond the shows in flight.
  bool CanStartLine() const;
  // The end of a show: its 10 coins.
  void PayFirework();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  int quadWidth_ = 0, quadHeight_ = 0;  // the screen the surface quad was made for

  void BannerBack();
  // The surface and the sky fitted to the screen as it is now.
  void FitToScreen();
  void MousePaint();
  // The press and hold steps, while the wallet can pay for a line.
  void PressAndHold();
  bool RayHitsSurface();
  void StartLine();
};

}  // namespace Plumwick
