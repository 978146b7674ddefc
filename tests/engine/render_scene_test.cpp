// Rendering a world headless: cameras (screen/world conversion, targets, culling, order),
// draw order of renderers, sprites, meshes, lines and particles, read back at known pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Builds small worlds in a headless window, renders whole frames and compares single pixels with
// colours worked out by hand. The fixture supplies the engine, the window and a main camera; each
// test adds objects, changes their public fields and calls Render, which draws the world afresh
// and returns the screen as an image. Pixel coordinates start at the bottom-left corner, so a
// world point (x, y) lands at (32 + 8x, 24 + 8y) while the camera stays where the fixture put it.
// Particle tests must also step the engine with Frame, since rendering alone does not advance
// time. The sliced sprite test needs no window and inspects the generated vertices directly.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance) {
  // The tolerance is inclusive and applies to each channel separately, alpha included, so one
  // channel that is off by more fails the whole colour.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
    return ::testing::AssertionSuccess();
  // The casts make the channels print as numbers; byte-sized values would otherwise be streamed as
  // characters.
  return ::testing::AssertionFailure() << "(" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
                                       << int(got.a) << ")";
}

// A 64 x 48 headless screen and a main camera at the origin seeing 8 pixels per world unit
// (orthographic size 3): world (0, 0) is pixel (32, 24).
class SceneRender : public ::testing::Test {
 protected:
  // A failed window creation ends SetUp at the assertion, and googletest then skips the test body,
  // so no test runs with a null window or camera.
  void SetUp() override {
    std::string error;
    window = SdlWindow::Create({.width = 64, .height = 48, .headless = true}, &error);
    ASSERT_TRUE(window) << error;
    Object* eye = Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->localPosition = {0, 0, -10};
    camera = eye->AddComponent<Camera>();
    // The orthographic size is half the view height: 48 pixels / (2 * 3 units) gives 8 pixels per
    // unit, and the 64 pixel width shows 4 units to each side. The background colour keeps its
    // default, which the tests expect to read back as opaque black.
    camera->orthographicSize = 3;
  }
  // Every call renders a complete new frame, so a test can change a field and call it again to see
  // the effect. The pixels are a copy in an Image; an earlier result does not follow later
  // changes.
  Image Render() {
    FrameRenderer::RenderFrame(window->device());
    return window->device().ReadPixels({0, 0, 64, 48});
  }
  // A world-space square of colour c, centred at (x, y), side s.
  MeshRenderer* Square(const char* name, Vec3 centre, float side, Color32 c, Object* parent = nullptr) {
    Object* o = Object::Create(name, parent);
    o->localPosition = centre;
    // The reference points into the MeshFilter's own mesh. Tests fetch the same mesh later to
    // replace colours, add uv or append indices, and the next frame shows the change.
    Mesh& m = o->AddComponent<MeshFilter>()->mesh();
    float h = side / 2;
    // Corners run bottom-left, bottom-right, top-right, top-left. Tests that set their own colours
    // or uv rely on this order, and the two triangles share the diagonal from corner 0 to corner
    // 2.
    m.vertices = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    m.colors.assign(4, c);
    m.triangles = {0, 1, 2, 0, 2, 3};
    return o->AddComponent<MeshRenderer>();
  }

  // Declared before the window, so it is destroyed after it.
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  Camera* camera = nullptr;
};

// Screen z is the distance in front of the camera, so with the eye at z = -10 a screen z of 10 is
// world z 0. Each point is also converted back, to show that the two directions are inverses.
TEST_F(SceneRender, CameraConvertsBetweenScreenAndWorld) {
  camera->gameObject()->localPosition = {1, 2, -10};
  EXPECT_EQ(camera->pixelWidth(), 64);
  EXPECT_EQ(camera->pixelHeight(), 48);
  EXPECT_FLOAT_EQ(camera->aspect(), 64.f / 48.f);
  struct Case {
    Vec3 screen, world;
  };
  // For the last case, pixel (40, 20) is 8 right of and 4 below the centre, so +1 and -0.5 units
  // from the eye at (1, 2), giving (2, 1.5); depth 5 gives z = -10 + 5.
  for (const Case& c : {Case{{32, 24, 10}, {1, 2, 0}}, Case{{0, 0, 10.01f}, {-3, -1, 0.01f}},
                        Case{{64, 48, 0}, {5, 5, -10}}, Case{{40, 20, 5}, {2, 1.5f, -5}}}) {
    Vec3 w = camera->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-5f);
    EXPECT_NEAR(w.y, c.world.y, 1e-5f);
    EXPECT_NEAR(w.z, c.world.z, 1e-5f);
    Vec3 back = camera->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-4f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-4f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
  }
  Rect view = camera->viewRect();
  EXPECT_NEAR(view.x, -3, 1e-5f);
  EXPECT_NEAR(view.yMax(), 5, 1e-5f);
  // With a target the camera measures itself by the texture instead of the window. At 20 x 10 the
  // aspect is 2, so the half width is 3 * 2 = 6 units and the right edge lies at 1 + 6 = 7.
  camera->targetTexture = std::make_shared<Texture>(20, 10, true);
  EXPECT_EQ(camera->pixelWidth(), 20);
  EXPECT_NEAR(camera->ScreenToWorldPoint({20, 10, 0}).x, 1 + 3 * 2.f, 1e-5f);
}

TEST_F(SceneRender, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), camera);
  Object* other = Object::Create("Other");
  other->tag = "MainCamera";
  Camera* second = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  // Disabling the component is enough to pass the role on; below, deactivating the whole object
  // has the same effect, and with no candidate left the result is null.
  EXPECT_EQ(Camera::main(), second);
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  camera->SetEnabled(true);
  EXPECT_EQ(Camera::main(), camera);
}

// One pair of overlapping squares and the colour expected where they cross. The eye is at z = -10,
// so the smaller z is the nearer one.
struct OrderCase {
  const char* name;
  int orderA, orderB;
  float zA, zB;
  bool aFirstInTree;
  Color32 onTop;  // a is red, b is green
};

class DrawOrder : public SceneRender, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, SortingOrderThenFartherFirstThenTreeOrder) {
  const OrderCase& c = GetParam();
  // Creation order is the tree order here, so the branches differ only in which square is made
  // first. Both cover the centre pixel, and the one drawn last decides its colour.
  MeshRenderer *a, *b;
  if (c.aFirstInTree) {
    a = Square("a", {0, 0, c.zA}, 2, kRed);
    b = Square("b", {0, 0, c.zB}, 2, kGreen);
  } else {
    b = Square("b", {0, 0, c.zB}, 2, kGreen);
    a = Square("a", {0, 0, c.zA}, 2, kRed);
  }
  a->sortingOrder = c.orderA;
  b->sortingOrder = c.orderB;
  EXPECT_EQ(Render().GetPixel(32, 24), c.onTop);
}

// The rules are tried in turn: sorting order, then depth, then tree order. In orderBeatsDepth red
// is nearer (z -5 against 5) yet green wins with order 1 over 0; in nearerOnTop red wins although
// green comes later in the tree. The names become part of the test names, so they must be unique
// and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, DrawOrder,
                         ::testing::Values(OrderCase{"higherOrderOnTop", 2, 1, 0, 0, false, kRed},
                                           OrderCase{"orderBeatsDepth", 0, 1, -5, 5, true, kGreen},
                                           OrderCase{"nearerOnTop", 0, 0, -1, 1, true, kRed},
                                           OrderCase{"fartherBelowEvenIfLater", 0, 0, 3, 1, false, kGreen},
                                           OrderCase{"laterInTreeOnTop", 0, 0, 0, 0, true, kGreen},
                                           OrderCase{"laterInTreeOnTopReversed", 0, 0, 0, 0, false, kRed}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneRender, CullingMaskAndInactiveObjectsHideRenderers) {
  MeshRenderer* glow = Square("glow", {-1, 0, 0}, 1, kRed);
  glow->gameObject()->layer = 8;
  MeshRenderer* hidden = Square("hidden", {1, 0, 0}, 1, kGreen);
  // Everything except layer 8 is visible, which hides the left square around pixel 24 and leaves
  // the right one around pixel 40.
  camera->cullingMask = ~LayerMask::Of(8);
  Image img = Render();
  EXPECT_EQ(img.GetPixel(24, 24), kBlack);
  EXPECT_EQ(img.GetPixel(40, 24), kGreen);
  hidden->gameObject()->SetActive(false);
  camera->cullingMask = LayerMask::Everything;
  img = Render();
  EXPECT_EQ(img.GetPixel(24, 24), kRed);
  EXPECT_EQ(img.GetPixel(40, 24), kBlack);
  // Reactivating the object first makes sure that the disabled component alone is what hides the
  // square.
  hidden->gameObject()->SetActive(true);
  hidden->SetEnabled(false);
  EXPECT_EQ(Render().GetPixel(40, 24), kBlack);
}

TEST_F(SceneRender, TargetCamerasRenderFirstAndOnlyIntoTheirTarget) {
  Square("picture", {0, 0, 0}, 2, kBlue)->gameObject()->layer = 5;
  Object* imageEye = Object::Create("ImageCamera");
  imageEye->localPosition = {0, 0, -10};
  Camera* imageCamera = imageEye->AddComponent<Camera>();
  // Half height 1 on a square 8 x 8 target shows 2 x 2 units, exactly the size of the blue square.
  imageCamera->orthographicSize = 1;
  imageCamera->cullingMask = LayerMask::Of(5);
  imageCamera->backgroundColor = Color::clear();
  imageCamera->depth = 5;  // deeper than the main camera, still first: it has a target
  auto target = std::make_shared<Texture>(8, 8, true);
  imageCamera->targetTexture = target;
  // The main camera cannot see the blue square itself, so blue on the screen can only have come
  // through the target texture.
  camera->cullingMask = ~LayerMask::Of(5);
  // The main camera shows the target on a quad, so it must already hold this frame's picture.
  MeshRenderer* shown = Square("shown", {0, 0, 0}, 4, kWhite);
  shown->texture = target;
  MeshFilter* f = shown->GetComponent<MeshFilter>();
  // Square sets no uv, so the quad needs them here to spread the whole target over its four
  // corners.
  f->mesh().uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Image screen = Render();
  EXPECT_EQ(screen.GetPixel(32, 24), kBlue);
  // ReadPixels reads whichever target is set, so the texture is selected for the read and the
  // screen is put back afterwards.
  window->device().SetTarget(target.get());
  Image inTarget = window->device().ReadPixels({0, 0, 8, 8});
  window->device().SetTarget(nullptr);
  EXPECT_EQ(inTarget.GetPixel(4, 4), kBlue) << "the square fills the small camera's whole view";
  EXPECT_EQ(inTarget.GetPixel(0, 0), kBlue);

  // On demand, with nothing cleared, it draws over what the target held.
  imageCamera->clearFlags = CameraClearFlags::Nothing;
  window->device().SetTarget(target.get());
  window->device().Clear(kRed.ToColor());
  window->device().SetTarget(nullptr);
  // The view now spans x = 0 to 2 and the square x = -1 to 1, so blue covers columns 0 to 3 and
  // the red put there by hand must survive in columns 4 to 7.
  imageEye->localPosition = {1, 0, -10};  // the square now covers the left half of the view
  imageCamera->Render();
  window->device().SetTarget(target.get());
  inTarget = window->device().ReadPixels({0, 0, 8, 8});
  window->device().SetTarget(nullptr);
  EXPECT_EQ(inTarget.GetPixel(7, 4), kRed);
  EXPECT_EQ(inTarget.GetPixel(1, 4), kBlue);
  EXPECT_EQ(window->device().target(), nullptr);
}

// Puts the hooks back as they were (the UI toolkit installs its own once per process).
struct HookGuard {
  // The hooks are static and outlive the test, while the ones installed by a test may capture its
  // local variables. Restoring them on scope exit keeps later frames from calling into variables
  // that are gone.
  ~HookGuard() {
    FrameRenderer::afterCamera = std::move(afterCamera);
    FrameRenderer::overlay = std::move(overlay);
  }
  // These initialisers copy the current hooks when the guard is built, so it must be created
  // before a test replaces them.
  std::function<void(Camera&, RenderDevice&)> afterCamera = FrameRenderer::afterCamera;
  std::function<void(RenderDevice&)> overlay = FrameRenderer::overlay;
};

TEST_F(SceneRender, HooksDrawAfterEachCameraAndOnTopOfTheFrame) {
  Square("world", {0, 0, 0}, 6, kRed);
  HookGuard guard;
  std::vector<std::string> calls;
  FrameRenderer::afterCamera = [&](Camera& c, RenderDevice&) { calls.push_back("after " + c.gameObject()->name); };
  FrameRenderer::overlay = [&](RenderDevice& d) {
    calls.push_back("overlay");
    // The rectangle is in screen pixels and a null texture gives plain colour. Pixel (5, 5) lies
    // left of the red square, which starts at column 32 - 24 = 8, so only the overlay can turn it
    // green.
    Graphics::DrawTexture(d, {0, 0, 10, 10}, nullptr, Color(0, 1, 0));
  };
  Image img = Render();
  EXPECT_EQ(calls, (std::vector<std::string>{"after Main Camera", "overlay"}));
  EXPECT_EQ(img.GetPixel(5, 5), kGreen);
  EXPECT_EQ(img.GetPixel(32, 24), kRed);
  EXPECT_GT(window->device().drawCalls, 0);
}

TEST_F(SceneRender, SpriteShowsItsTexelsAtItsSizeTintedAndFlipped) {
  auto texture = std::make_shared<Texture>(4, 2);
  // Point filtering keeps the texels unblended, which the exact colour comparisons below depend
  // on.
  texture->filterMode = FilterMode::Point;
  const Color32 bottom[4] = {kRed, kGreen, kBlue, kWhite};
  for (int x = 0; x < 4; ++x) {
    texture->image().SetPixel(x, 0, bottom[x]);
    texture->image().SetPixel(x, 1, kWhite);
  }
  // 1 texel = 1 world unit = 8 pixels; pivot at the bottom-left corner, placed at (-2, -1).
  auto sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 4, 2}, Vec2{0, 0}, 1.f);
  Object* o = Object::Create("sprite");
  o->localPosition = {-2, -1, 0};
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  Image img = Render();
  // The sprite's corner is at pixel (16, 16), and adding 4 reads the middle of each 8 pixel texel:
  // columns 20, 28, 36 and 44.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(img.GetPixel(16 + x * 8 + 4, 16 + 4), bottom[x]) << "texel " << x;
  EXPECT_EQ(img.GetPixel(20, 28), kWhite);
  EXPECT_EQ(img.GetPixel(20, 34), kBlack) << "above the sprite: background";
  EXPECT_EQ(img.GetPixel(12, 20), kBlack) << "left of the sprite: background";
  Rect b = r->bounds();
  EXPECT_FLOAT_EQ(b.x, -2);
  EXPECT_FLOAT_EQ(b.width, 4);
  // The flip mirrors the picture inside the area it already covers, even with the pivot at the
  // left corner: white moves to the first texel place and red to the last. The half grey tint then
  // turns 255 into about 128.
  r->flipX = true;
  r->color = Color(1, 1, 1, 1) * Color(0.5f, 0.5f, 0.5f, 1);
  img = Render();
  EXPECT_TRUE(Near(img.GetPixel(16 + 4, 20), {128, 128, 128, 255}, 1));
  EXPECT_TRUE(Near(img.GetPixel(16 + 28, 20), {128, 0, 0, 255}, 1));
}

TEST(SpriteGeometry, SlicedKeepsTheBorderAndShrinksItWhenTooSmall) {
  auto texture = std::make_shared<Texture>(30, 30);
  Sprite s(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  DrawBuffer buffer;
  // Four cuts along each axis give 4 * 4 = 16 shared vertices, and nine patches of two triangles
  // give 9 * 6 = 54 indices. The 10 pixel borders stay at x = 10 and 90, while their uv cuts fall
  // at 10/30 and 20/30.
  s.AppendSliced(buffer, {0, 0, 100, 50}, 1.f, Affine2{}, {});
  ASSERT_EQ(buffer.vertices.size(), 16u) << "one grid shared by the nine patches";
  ASSERT_EQ(buffer.indices.size(), 54u);
  std::vector<float> xs, us;
  for (const Vertex& v : buffer.vertices) {
    xs.push_back(v.position.x);
    us.push_back(v.uv.x);
  }
  for (float want : {0.f, 10.f, 90.f, 100.f}) EXPECT_NE(std::find(xs.begin(), xs.end(), want), xs.end()) << want;
  for (float want : {0.f, 1.f / 3, 2.f / 3, 1.f})
    EXPECT_TRUE(std::any_of(us.begin(), us.end(), [&](float u) { return std::abs(u - want) < 1e-6f; })) << want;
  // The buffer is emptied first because AppendSliced adds to what is there. Two 10 pixel borders
  // need 20 but only 10 are available, so each shrinks to 5 and they meet at x = 5.
  buffer.Clear();
  s.AppendSliced(buffer, {0, 0, 10, 50}, 1.f, Affine2{}, {});
  for (const Vertex& v : buffer.vertices) EXPECT_LE(v.position.x, 10.f);
  EXPECT_TRUE(std::any_of(buffer.vertices.begin(), buffer.vertices.end(),
                          [](const Vertex& v) { return v.position.x == 5.f; }))
      << "a 10-wide area halves both 10-pixel borders";
}

TEST_F(SceneRender, MeshDrawsVertexColoursTimesTheMaterialThroughTheTransform) {
  MeshRenderer* r = Square("mesh", {0, 0, 0}, 2, kWhite);
  Mesh& m = r->GetComponent<MeshFilter>()->mesh();
  m.colors = {kRed, kRed, kBlue, kBlue};
  r->material = std::make_shared<Material>("tint");
  r->material->SetColor(Color(1, 1, 1, 1));
  // Scale 2 makes the square 4 units wide, and the shift by 1 centres it on column 40, so it spans
  // columns 24 to 55 and rows 16 to 31.
  r->gameObject()->localScale = {2, 1, 1};
  r->gameObject()->localPosition = {1, 0, 0};
  Image img = Render();
  // Row 17 has its centre at 17.5, which is 1.5 / 16 = 0.094 of the way up, so blue is about 24
  // and red about 231.
  EXPECT_TRUE(Near(img.GetPixel(40, 17), {231, 0, 24, 255}, 6)) << "red at the bottom, blue at the top";
  EXPECT_EQ(img.GetPixel(40 - 15, 24), img.GetPixel(40 + 15, 24)) << "scaled to 4 units wide";
  EXPECT_EQ(img.GetPixel(40 - 17, 24), kBlack);
  r->material->SetColor(Color(0, 1, 1, 1));
  img = Render();
  EXPECT_EQ(img.GetPixel(40, 24 + 7).r, 0);
  // Index 99 is far beyond the four vertices. The count stays a multiple of three, so only this
  // one triangle is invalid.
  m.triangles.push_back(99);  // a damaged triangle is skipped, the rest still draw
  m.triangles.push_back(0);
  m.triangles.push_back(1);
  img = Render();
  EXPECT_NE(img.GetPixel(40, 24), kBlack);
}

// Coloured pixels in a column of the screen.
int CountInColumn(const Image& img, int x) {
  // Anything other than exact opaque black counts, so a faintly coloured edge pixel is included
  // too.
  int n = 0;
  for (int y = 0; y < img.height(); ++y) n += img.GetPixel(x, y) != kBlack;
  return n;
}

TEST_F(SceneRender, LineWidthRunsFromStartToEndInWorldUnits) {
  auto* line = Object::Create("line")->AddComponent<LineRenderer>();
  std::vector<Vec3> points = {{-3, 0}, {3, 0}};
  line->SetPositions(points);
  line->startWidth = 1;
  line->endWidth = 1;
  Image img = Render();
  // The line is centred on y = 0, pixel 24, so a width of 8 pixels fills rows 20 to 27.
  EXPECT_EQ(CountInColumn(img, 32), 8) << "1 unit = 8 pixels";
  EXPECT_EQ(img.GetPixel(32, 20), kWhite);
  EXPECT_EQ(img.GetPixel(32, 27), kWhite);
  EXPECT_EQ(img.GetPixel(32, 28), kBlack);
  line->startWidth = 0.5f;
  line->endWidth = 2.5f;
  img = Render();
  // The line runs from pixel 8 to 56. Column 12 has its centre at 12.5, so (12.5 - 8) / 48 =
  // 0.094, a width of 0.5 + 0.094 * 2 = 0.69 units, or 5.5 pixels. The tolerance of 1 absorbs the
  // rounding of the sloping edges to whole rows.
  EXPECT_NEAR(CountInColumn(img, 12), 5.5, 1);  // 0.09 of the way: 0.69 units
  EXPECT_NEAR(CountInColumn(img, 32), 12, 1);   // halfway: 1.5 units
  EXPECT_NEAR(CountInColumn(img, 52), 19, 1);   // 0.93 of the way: 2.35 units
}

TEST_F(SceneRender, LineColoursJointsAndRoundCaps) {
  auto* line = Object::Create("line")->AddComponent<LineRenderer>();
  std::vector<Vec3> points = {{-2, -1}, {0, -1}, {0, 1}};
  line->SetPositions(points);
  line->startWidth = line->endWidth = 1;
  line->startColor = Color(1, 0, 0);
  line->endColor = Color(0, 0, 1);
  Image img = Render();
  // Colour runs along the length of the whole line, here 4 units or 32 pixels. Column 17 is 1.5
  // pixels in, 0.047 of the way, which gives blue 12 and red 243.
  EXPECT_TRUE(Near(img.GetPixel(17, 16), {243, 0, 12, 255}, 8)) << "red at the start";
  EXPECT_TRUE(Near(img.GetPixel(32, 30), {16, 0, 239, 255}, 24)) << "blue at the end";
  EXPECT_EQ(img.GetPixel(32, 33), kBlack) << "no cap without cap vertices";
  EXPECT_EQ(img.GetPixel(10, 16), kBlack) << "no cap without cap vertices";
  // The corner point is pixel (32, 16) and the half width 4 pixels, so the mitre tip reaches (36,
  // 12). The centre of this pixel, (35.5, 13.5), is about 4.3 from the corner point: inside the
  // mitre but outside a circle of radius 4, which is why the rounded corner leaves it black below.
  EXPECT_NE(img.GetPixel(35, 13), kBlack) << "the mitre fills the outer corner";
  line->numCapVertices = 6;
  line->numCornerVertices = 4;
  img = Render();
  // The cap has radius 4 around column 16: the centre at 14.5 is inside it and the one at 11.5 is
  // 4.5 away. The exact red shows that the cap takes the start colour without blending.
  EXPECT_EQ(img.GetPixel(14, 16), kRed) << "round cap reaches half a width beyond the end";
  EXPECT_EQ(img.GetPixel(11, 16), kBlack);
  EXPECT_EQ(img.GetPixel(35, 13), kBlack) << "the rounded corner leaves the mitre tip out";
  Gradient g({{Color(0, 1, 0), 0}, {Color(0, 1, 0), 1}}, {{1, 0}, {1, 1}});
  line->colorGradient = g;
  // A gradient that is green throughout must replace the red and blue end colours set above.
  EXPECT_EQ(Render().GetPixel(20, 16), kGreen);
  line->SetPositionCount(1);
  EXPECT_EQ(CountInColumn(Render(), 16), 0) << "one point draws nothing";
}

TEST_F(SceneRender, LineInLocalSpaceFollowsItsObject) {
  Object* o = Object::Create("line");
  o->localPosition = {0, 2, 0};
  auto* line = o->AddComponent<LineRenderer>();
  std::vector<Vec3> points = {{-1, 0}, {1, 0}};
  line->SetPositions(points);
  line->startWidth = line->endWidth = 0.5f;
  // By default the points are world positions, so the object's height of 2 has no effect and the
  // line crosses the centre row.
  EXPECT_EQ(Render().GetPixel(32, 24), kWhite);
  line->useWorldSpace = false;
  Image img = Render();
  EXPECT_EQ(img.GetPixel(32, 24), kBlack);
  // In local space the object's height is added: 24 + 2 * 8 = row 40. The bounds take the line
  // width in as well, so their lower edge is 2 - 0.25 = 1.75.
  EXPECT_EQ(img.GetPixel(32, 40), kWhite);
  EXPECT_NEAR(line->bounds().y, 1.75f, 1e-5f);
}

// Advances the engine by one step without drawing; tests call Render separately when they need
// pixels.
void Frame(Engine& e, float dt = 0.1f) {
  e.BeginFrame(dt);
  e.EndFrame();
}

TEST_F(SceneRender, ParticleBurstFliesFallsFadesAndReportsTheEnd) {
  Object* o = Object::Create("burst");
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->burstCount = 40;
  ps->startLifetime = 1.f;
  ps->startSpeed = 2.f;
  ps->startSize = 0.25f;
  ps->startColor = MinMaxGradient(Color(1, 0, 0), Color(1, 1, 0));
  ps->gravityModifier = 1;
  int finished = 0;
  ps->onFinished = [&] { ++finished; };
  EXPECT_FALSE(ps->isPlaying());
  Frame(engine);  // Start plays, the first step moves them
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 40);
  Rect early = ps->bounds();
  Image img = Render();
  int lit = 0;
  for (const Color32& p : img.pixels()) lit += p != kBlack;
  // Each particle starts about 2 pixels wide, but shortly after the burst many still overlap, so
  // the check asks for far fewer pixels than 40 separate particles would cover.
  EXPECT_GT(lit, 20);
  for (int i = 0; i < 4; ++i) Frame(engine);
  Rect later = ps->bounds();
  EXPECT_LT(later.center().y, early.center().y) << "gravity pulls the burst down";
  EXPECT_GT(later.width, early.width) << "the burst spreads";
  // Eleven steps of 0.1 s have now run, enough to use up the 1 s lifetime. The system stops by
  // itself and reports the end once; the extra frame below shows that the callback does not
  // repeat.
  for (int i = 0; i < 6; ++i) Frame(engine);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(finished, 1);
  Frame(engine);
  EXPECT_EQ(finished, 1);
  // Play emits the burst at once, without waiting for a frame. Clear removes the particles, but
  // the end is only reported during the next frame, so the count is checked after it.
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 40);
  ps->Clear();
  Frame(engine);
  EXPECT_EQ(finished, 2);
}

TEST_F(SceneRender, LoopingParticlesBurstAgainUntilStopped) {
  auto* ps = Object::Create("fountain")->AddComponent<ParticleSystem>();
  ps->loop = true;
  ps->duration = 0.25f;
  ps->burstCount = 5;
  // The lifetime is far longer than the test, so no particle dies and the count shows exactly how
  // many bursts there were.
  ps->startLifetime = 10.f;
  Frame(engine);  // plays: 5
  Frame(engine);
  Frame(engine);  // 0.2 s of looping
  Frame(engine);  // 0.3 s: a second burst
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isEmitting());
  ps->Stop();
  // Half a second is two more loop periods of 0.25 s; a count that stays at 10 proves that Stop
  // ended the emission while the living particles went on.
  for (int i = 0; i < 5; ++i) Frame(engine);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isPlaying()) << "stopped systems play on until their particles die";
}

}  // namespace
