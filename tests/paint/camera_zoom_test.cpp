// The paint camera's zoom: pinch and wheel only in the zoom state, the size held within its
// scope and eased at its rate, and the texel under a screen point after any zoom and pan.
#include "paint/CameraZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "paint/CameraDrag.h"
#include "paint/DrawManager.h"

using engine::Vec2;
using Plumwick::CameraZoom;
using Plumwick::DrawManager;
using Plumwick::PaintToolState;

namespace {

// The rig (CameraRig.h) with the zoom on its camera.
class CameraZoomTest : public CameraRigTest {
 protected:
  void SetUp() override {
    CameraRigTest::SetUp();
    zoom = engine::Object::Create("Zoom")->AddComponent<CameraZoom>();
    zoom->targetCamera = camera;
    Frame();
  }
  // Two fingers 400 pixels apart that then move `spread` pixels further apart (negative:
  // together) in steps of at most 50, then lift.
  void Pinch(float spread) {
    auto& input = engine::Input::state();
    Vec2 a{540, 700}, b{540, 1100};
    input.TouchEvent(0, engine::TouchPhase::Began, a);
    input.TouchEvent(1, engine::TouchPhase::Began, b);
    Frame();
    for (float done = 0; std::abs(done) < std::abs(spread);) {
      const float step = std::copysign(std::min(50.f, std::abs(spread - done)), spread);
      done += step;
      b.y += step;
      input.TouchEvent(1, engine::TouchPhase::Moved, b);
      Frame();
    }
    input.TouchEvent(0, engine::TouchPhase::Ended, a);
    input.TouchEvent(1, engine::TouchPhase::Ended, b);
    Frame();
  }

  CameraZoom* zoom = nullptr;
};

TEST_F(CameraZoomTest, PinchChangesTheTargetSizeByAHundredthPerPixelWithinTheScope) {
  struct Case { float spread, size; };
  const Case cases[] = {{100, 4}, {250, 2.5f}, {-100, 5}, {10000, 2}};
  for (const Case& c : cases) {
    CameraZoom::currentOrthographicSize = 5;
    Pinch(c.spread);
    EXPECT_NEAR(CameraZoom::currentOrthographicSize, c.size, 1e-4f) << "spread " << c.spread;
  }
  Pinch(-350);  // from 2, 3.5 more than the scope allows
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5) << "pinching together stops at the largest size";
}

TEST_F(CameraZoomTest, CameraEasesToTheHeldSizeAtItsRate) {
  CameraZoom::currentOrthographicSize = 0.5f;  // below the scope: held at 2
  Frame();
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 2);
  EXPECT_NEAR(camera->orthographicSize, 5 + (2 - 5) * 5 * kStep, 1e-5f);
  Frame(300);
  EXPECT_NEAR(camera->orthographicSize, 2, 1e-3f);
  EXPECT_GE(camera->orthographicSize, 2);
}

TEST_F(CameraZoomTest, WheelZoomsByTheZoomButtonRate) {
  auto& input = engine::Input::state();
  const float perFrame = CameraZoom::factor * 1200 * kStep;
  input.Wheel(1);
  Frame();
  EXPECT_NEAR(CameraZoom::currentOrthographicSize, 5 - perFrame, 1e-5f);
  input.Wheel(-3);  // only the direction counts
  Frame();
  EXPECT_NEAR(CameraZoom::currentOrthographicSize, 5, 1e-5f);
  zoom->enableWheelZoom = false;
  input.Wheel(1);
  Frame();
  EXPECT_NEAR(CameraZoom::currentOrthographicSize, 5, 1e-5f);
}

TEST_F(CameraZoomTest, OutsideTheZoomStateNoInputIsTakenButTheEasingGoesOn) {
  CameraZoom::currentOrthographicSize = 3;
  draw->tools.mode = PaintToolState::Mode::Draw;
  Pinch(150);
  engine::Input::state().Wheel(1);
  Frame(200);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 3);
  EXPECT_NEAR(camera->orthographicSize, 3, 1e-3f);
}

TEST_F(CameraZoomTest, ZoomControlsEnterTheZoomStateAndHoldTheDrag) {
  draw->tools.mode = PaintToolState::Mode::Draw;
  zoom->ZoomIn(1200);
  EXPECT_EQ(draw->tools.mode, PaintToolState::Mode::Zoom);
  EXPECT_NEAR(CameraZoom::currentOrthographicSize, 5 - CameraZoom::factor * 1200 * kStep, 1e-5f);
  zoom->ResetZoom();
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5);

  Plumwick::CameraDrag::isRunning = true;
  zoom->OnZoomOutPress();
  EXPECT_FALSE(Plumwick::CameraDrag::isRunning);
  zoom->OnZoomOutPressRelease();
  EXPECT_TRUE(Plumwick::CameraDrag::isRunning);
}

// The canvas quad as the paint canvas builds it: a screen-covering mesh scaled and placed
// onto the canvas rectangle (90, 360, 900 x 1200 pixels, centred on the screen) while the
// camera is at rest, with a collider for the pointer ray.
class CanvasTexelTest : public CameraZoomTest {
 protected:
  static constexpr engine::Vec2Int kTexels{900, 1200};

  void SetUp() override {
    CameraZoomTest::SetUp();
    quad = engine::Object::Create("RenderMesh");
    engine::Mesh& mesh = quad->AddComponent<engine::MeshFilter>()->mesh();
    auto world = [&](Vec2 p) { return camera->ScreenToWorldPoint({p.x, p.y, 10.01f}); };
    const engine::Vec3 centre = world({540, 960});
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1920}, Vec2{1080, 1920}, Vec2{1080, 0}}) {
      const engine::Vec3 p = world(corner) - centre;
      mesh.vertices.push_back({p.x, p.y, 0});
    }
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateBounds();
    quad->localScale = {900.f / 1080.f, 1200.f / 1920.f, 1};
    quad->localPosition = {centre.x, centre.y, 0};
    quad->AddComponent<engine::MeshCollider>();
  }
  std::optional<Vec2> Raycast(Vec2 screen) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit)) return std::nullopt;
    return Vec2{hit.textureCoord.x * kTexels.x, hit.textureCoord.y * kTexels.y};
  }

  engine::Object* quad = nullptr;
};

TEST_F(CanvasTexelTest, ScreenPointReachesTheTexelUnderItAfterAnyZoomAndPan) {
  // At rest a world unit is 192 pixels and 192 texels. At size 2.5 the canvas is seen twice
  // as large: 450 pixels right of the centre is a quarter of the canvas, and a pan of
  // 1.171875 world units brings that quarter to the centre. Size 2 at (1.6875, -3) is the
  // corner the drag bounds allow at that zoom.
  struct Case { float size; Vec2 eye; Vec2 screen; std::optional<Vec2> texel; };
  const Case cases[] = {
      {5, {0, 0}, {90, 360}, Vec2{0, 0}},
      {5, {0, 0}, {990, 1560}, Vec2{900, 1200}},
      {5, {0, 0}, {540, 960}, Vec2{450, 600}},
      {5, {0, 0}, {50, 960}, std::nullopt},
      {2.5f, {0, 0}, {990, 960}, Vec2{675, 600}},
      {2.5f, {0, 0}, {540, 1560}, Vec2{450, 900}},
      {2.5f, {0, 0}, {40, 960}, Vec2{200, 600}},
      {2.5f, {1.171875f, 0}, {540, 960}, Vec2{675, 600}},
      {2, {1.6875f, -3}, {700, 1400}, Vec2{838, 200}},
      {2, {1.6875f, -3}, {1000, 1400}, std::nullopt},
  };
  for (const Case& c : cases) {
    camera->orthographicSize = c.size;
    camera->gameObject()->localPosition = {c.eye.x, c.eye.y, -10};
    const auto texel = CameraZoom::ScreenToTexel(*camera, c.screen, *quad, kTexels);
    const auto ray = Raycast(c.screen);
    SCOPED_TRACE(::testing::Message() << "size " << c.size << " eye (" << c.eye.x << ", " << c.eye.y << ") screen ("
                                      << c.screen.x << ", " << c.screen.y << ")");
    ASSERT_EQ(texel.has_value(), c.texel.has_value());
    ASSERT_EQ(ray.has_value(), c.texel.has_value()) << "the canvas ray agrees";
    if (!c.texel) continue;
    EXPECT_NEAR(texel->x, c.texel->x, 0.05f);
    EXPECT_NEAR(texel->y, c.texel->y, 0.05f);
    EXPECT_NEAR(ray->x, texel->x, 0.05f);
    EXPECT_NEAR(ray->y, texel->y, 0.05f);
  }
}

}  // namespace
