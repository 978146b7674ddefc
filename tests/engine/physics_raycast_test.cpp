// Pointer rays from the orthographic camera against mesh colliders: the texture coordinate
// of the hit on the screen-covering canvas quad, misses, layer masks, depth and transforms.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// The paint canvas quad: the four screen corners converted to world at depth
// 0.01 - camera z, uv (0,0) (0,1) (1,1) (1,0), triangles (0,1,2) (0,2,3).
class CanvasQuad : public ::testing::Test {
 protected:
  // The screen size comes first because the camera's conversions and MakeQuad depend on it, and
  // the camera must be stored before MakeQuad uses it. With the eye at z = -10 the depth is 0.01 +
  // 10 = 10.01, which puts the corners at world z 0.01.
  void SetUp() override {
    Screen::SetSizeWithoutDevice(1080, 1920);
    Object* eye = Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->localPosition = {0, 0, -10};
    camera = eye->AddComponent<Camera>();
    quad = MakeQuad("RenderMesh", 0.01f - eye->localPosition.z);
  }
  Object* MakeQuad(const char* name, float depth) {
    Object* o = Object::Create(name);
    Mesh& m = o->AddComponent<MeshFilter>()->mesh();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The corners go in the same order as the uv list below, so each vertex gets the uv of its own
    // screen corner. Changing one order without the other would turn or mirror the texture
    // coordinates.
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, h}, Vec2{w, h}, Vec2{w, 0}})
      m.vertices.push_back(camera->ScreenToWorldPoint({corner.x, corner.y, depth}));
    m.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    m.RecalculateBounds();
    o->AddComponent<MeshCollider>();
    return o;
  }
  // The mask comes before the distance here, while Physics::Raycast takes them the other way
  // round. The screen point is in pixels from the bottom left.
  bool Cast(Vec2 screen, RaycastHit& hit, uint32_t mask = LayerMask::Everything,
            float maxDistance = Physics::Infinity) {
    return Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit, maxDistance, mask);
  }

  // As a member it is constructed before SetUp creates the first object. The camera and quad
  // pointers below are not owned, and the fixture never deletes them.
  Engine engine;
  Camera* camera = nullptr;
  Object* quad = nullptr;
};

TEST_F(CanvasQuad, TextureCoordinateFollowsTheScreenPoint) {
  struct Case {
    Vec2 screen, uv;
  };
  // The four corners must count as hits, not as misses on the edge. The centre lies on the
  // diagonal that both triangles share, so a gap between them would show there. Elsewhere uv is
  // pixel over size: 270 / 1080 = 0.25 and 1440 / 1920 = 0.75.
  for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{1080, 1920}, {1, 1}}, Case{{1080, 0}, {1, 0}},
                        Case{{0, 1920}, {0, 1}}, Case{{540, 960}, {0.5f, 0.5f}}, Case{{270, 1440}, {0.25f, 0.75f}},
                        Case{{1079.5f, 0.5f}, {1079.5f / 1080, 0.5f / 1920}}}) {
    RaycastHit hit;
    ASSERT_TRUE(Cast(c.screen, hit)) << c.screen.x << ", " << c.screen.y;
    EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f) << c.screen.x << ", " << c.screen.y;
    EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f) << c.screen.x << ", " << c.screen.y;
    // These two bounds have no tolerance: even at a corner, rounding may not push u below 0 or v
    // above 1.
    EXPECT_GE(hit.textureCoord.x, 0.f);
    EXPECT_LE(hit.textureCoord.y, 1.f);
    EXPECT_EQ(hit.collider, quad->GetComponent<MeshCollider>());
    EXPECT_NEAR(hit.distance, 10.01f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 0.01f, 1e-5f);
  }
}

TEST_F(CanvasQuad, RaysBesideTheQuadMiss) {
  RaycastHit hit;
  // 1081 and 1921 are one pixel past the far edges, where 1080 and 1920 still hit.
  for (Vec2 outside : {Vec2{-1, 500}, Vec2{500, -1}, Vec2{1081, 500}, Vec2{500, 1921}, Vec2{-50, -50}})
    EXPECT_FALSE(Cast(outside, hit)) << outside.x << ", " << outside.y;
}

TEST_F(CanvasQuad, LayerMaskDistanceAndEnabledSelectWhatCanBeHit) {
  quad->layer = 9;
  RaycastHit hit;
  EXPECT_FALSE(Cast({540, 960}, hit, ~LayerMask::Of(9)));
  EXPECT_TRUE(Cast({540, 960}, hit, LayerMask::Of(9)));
  EXPECT_FALSE(Cast({540, 960}, hit, LayerMask::Everything, 10.f)) << "the quad is 10.01 away";
  EXPECT_TRUE(Cast({540, 960}, hit, LayerMask::Everything, 10.02f));
  quad->GetComponent<MeshCollider>()->SetEnabled(false);
  EXPECT_FALSE(Cast({540, 960}, hit));
  // The collider is enabled again so that the last miss can only come from the inactive object.
  quad->GetComponent<MeshCollider>()->SetEnabled(true);
  quad->SetActive(false);
  EXPECT_FALSE(Cast({540, 960}, hit));
}

TEST_F(CanvasQuad, NearestColliderAlongTheRayWins) {
  Object* front = MakeQuad("front", 5);
  Mesh& m = front->GetComponent<MeshFilter>()->mesh();
  // These uvs are the canvas's turned by half a turn, so the hit tells which mesh it read: at
  // (270, 480) the canvas would give (0.25, 0.25), this quad 0.75 on both axes.
  m.uv = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  front->localPosition = {0, 0, -3};  // world z = -10 + 5 - 3 = -8
  RaycastHit hit;
  ASSERT_TRUE(Cast({270, 480}, hit));
  EXPECT_EQ(hit.collider->gameObject(), front);
  EXPECT_NEAR(hit.distance, 2, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
  EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-5f);
  // The vertices were built at z = -5, so the quad now stands at z = 15, past the canvas at 0.01.
  front->localPosition = {0, 0, 20};  // now behind the canvas
  ASSERT_TRUE(Cast({270, 480}, hit));
  EXPECT_EQ(hit.collider->gameObject(), quad);
}

TEST_F(CanvasQuad, HitsFollowTheTransformAndTheMeshAsRebuilt) {
  // Half the height, moved up a quarter of the view: the quad covers the screen's upper
  // part from y = 720 to 1680 (the canvas of the paint mode is fitted the same way).
  quad->localScale = {1, 0.5f, 1};
  // The expected v of 0.5 at y = 1200 puts the quad's centre there, 240 pixels above the middle of
  // the screen.
  quad->localPosition = {0, 1.25f, 0};
  RaycastHit hit;
  EXPECT_FALSE(Cast({540, 700}, hit));
  ASSERT_TRUE(Cast({540, 1200}, hit));
  EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-5f);
  Mesh& m = quad->GetComponent<MeshFilter>()->mesh();
  // The mesh is rebuilt in place, with no new collider and no RecalculateBounds, and the next cast
  // must already see the new triangles.
  m.Clear();
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m.uv = {{0, 0}, {1, 0}, {0, 1}};
  m.triangles = {0, 1, 2, 2, 1, 5};  // the second triangle names a missing vertex
  quad->localScale = {1, 1, 1};
  quad->localPosition = {0, 0, 0};
  // Each uv here equals its vertex's x and y, so the hit must return the world point itself as its
  // texture coordinate.
  Vec3 p = camera->WorldToScreenPoint({0.25f, 0.5f, 0});
  ASSERT_TRUE(Cast(p.xy(), hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4f);
  EXPECT_EQ(hit.triangleIndex, 0);
  // 0.75 + 0.75 is beyond the edge x + y = 1 of the first triangle, and the broken second one must
  // not add a hit.
  EXPECT_FALSE(Cast(camera->WorldToScreenPoint({0.75f, 0.75f, 0}).xy(), hit));
}

}  // namespace
