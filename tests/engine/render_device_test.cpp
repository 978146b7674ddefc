// The SDL render device headless: pixels drawn, read back bottom-row-first, render targets,
// dirty-rectangle uploads, clipping, blending, batching, refused draws, seamless 9-slices,
// repeat wrapping and texture lifetimes across devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Png.h"
#include "engine/render/RepeatWrap.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Draws through the render device without a display and compares the pixels read back, with (0, 0)
// at the bottom left. The two fixtures share the helpers of DeviceTest: one reaches the device
// through a headless window, the other makes an offscreen device directly in each row order. Fill
// draws rectangles through Graphics, while tests about triangles, indices or texture coordinates
// hand vertices to DrawGeometry. A test has to set the target back to null before it reads the
// screen, because reading and drawing both go to the current target.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// Every channel must be within the tolerance, alpha included. The channels become int before the
// subtraction, so a negative difference does not wrap.
bool Near(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

::testing::AssertionResult PixelIs(const Image& img, int x, int y, Color32 want, int tolerance = 0) {
  Color32 got = img.GetPixel(x, y);
  if (Near(got, want, tolerance)) return ::testing::AssertionSuccess();
  // Cast to int because a byte channel would be streamed as a character.
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(got.r) << ", " << int(got.g)
                                       << ", " << int(got.b) << ", " << int(got.a) << "), want (" << int(want.r) << ", "
                                       << int(want.g) << ", " << int(want.b) << ", " << int(want.a) << ")";
}

// A 64 x 48 screen, cleared black, with helpers to draw rectangles and read it all back.
class DeviceTest {
 protected:
  virtual ~DeviceTest() = default;
  // Each fixture owns its device in its own way and hands it out here, so the helpers below serve
  // both.
  virtual RenderDevice& device() = 0;
  // Each call reads the whole screen again, so tests with several checks keep the image. The size
  // is fixed: after a resize, read with ReadPixels instead.
  Image Screen() { return device().ReadPixels({0, 0, 64, 48}); }
  // Without a texture the rectangle is plain colour; with one, the colour tints it, so tests pass
  // kWhite to see the texels unchanged.
  void Fill(const Rect& r, Color32 c, BlendMode blend = BlendMode::Opaque, Texture* texture = nullptr) {
    Graphics::DrawTexture(device(), r, texture, c.ToColor(), blend);
  }
};

// The headless window, as the app and every scene test use it.
class HeadlessDevice : public ::testing::Test, public DeviceTest {
 protected:
  // A failed assertion here makes the framework skip the test body, so no test reaches device()
  // through a null window.
  void SetUp() override {
    std::string error;
    window = SdlWindow::Create({.width = 64, .height = 48, .headless = true}, &error);
    ASSERT_TRUE(window) << error;
    device().Clear(Color::black());
  }
  RenderDevice& device() override { return window->device(); }

  std::unique_ptr<SdlWindow> window;
};

// Both screen layouts: bottom row first (headless) and top row first (a window's), so the
// y flips of a window are checked without a display.
class ScreenLayouts : public ::testing::TestWithParam<bool>, public DeviceTest {
 protected:
  void SetUp() override {
    std::string error;
    offscreen = SdlRenderDevice::CreateOffscreen(64, 48, GetParam(), &error);
    ASSERT_TRUE(offscreen) << error;
    // Unlike the headless window, this device has to be made current by hand. ScreenCapture, Blit
    // and CopyTexture take no device argument and use the current one.
    Graphics::SetDevice(offscreen.get());
    device().Clear(Color::black());
  }
  // Runs before the fixture's members are destroyed, so Graphics does not keep a pointer to a
  // device that is gone.
  void TearDown() override { Graphics::SetDevice(nullptr); }
  RenderDevice& device() override { return *offscreen; }

  std::unique_ptr<SdlRenderDevice> offscreen;
};

INSTANTIATE_TEST_SUITE_P(Both, ScreenLayouts, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "TopRowFirst" : "BottomRowFirst"); });

TEST_F(HeadlessDevice, IsTheCurrentDeviceWithTheWindowSize) {
  EXPECT_EQ(device().screenSize(), (Vec2Int{64, 48}));
  // Creating the window was enough to make its device current; SetUp does not call SetDevice.
  EXPECT_EQ(Graphics::device(), &device());
  EXPECT_TRUE(window->headless());
  EXPECT_EQ(window->window(), nullptr);
}

TEST_P(ScreenLayouts, QuadLandsAtBottomLeftPixels) {
  // Covers x 8 to 23 and y 4 to 11. The checks take its two opposite corners and the pixels just
  // past its left, top and bottom edges.
  Fill({8, 4, 16, 8}, kRed);
  Image screen = Screen();
  EXPECT_TRUE(PixelIs(screen, 8, 4, kRed));
  EXPECT_TRUE(PixelIs(screen, 23, 11, kRed));
  EXPECT_TRUE(PixelIs(screen, 7, 4, kBlack));
  EXPECT_TRUE(PixelIs(screen, 8, 12, kBlack));
  EXPECT_TRUE(PixelIs(screen, 8, 3, kBlack));
  // Coordinates in the part count from its own corner: (2, 2) is screen pixel (8, 4), the first
  // red one, and (1, 1) is (7, 3), just outside.
  Image part = device().ReadPixels({6, 2, 4, 4});
  EXPECT_TRUE(PixelIs(part, 1, 1, kBlack));
  EXPECT_TRUE(PixelIs(part, 2, 2, kRed));
}

TEST_P(ScreenLayouts, ReadPixelsOutsideTheTargetIsClear) {
  Fill({0, 0, 64, 48}, kGreen);
  // Asks for x -2 to 1 and y 46 to 49. Columns 0 and 1 lie left of the screen and rows 2 and 3
  // above it, so only columns 2 and 3 of rows 0 and 1 hold green. The image keeps the size asked
  // for.
  Image img = device().ReadPixels({-2, 46, 4, 4});
  ASSERT_EQ(img.width(), 4);
  EXPECT_TRUE(PixelIs(img, 0, 0, {}));
  EXPECT_TRUE(PixelIs(img, 2, 0, kGreen));
  EXPECT_TRUE(PixelIs(img, 3, 1, kGreen));
  EXPECT_TRUE(PixelIs(img, 2, 2, {}));
}

TEST_P(ScreenLayouts, TextureRowZeroIsDrawnAtTheBottom) {
  // Quadrants of 8 x 8 texels: the software renderer's triangle path (taken by flipped
  // rectangles) may be a texel off, never a quadrant.
  Texture texture(16, 16);
  texture.filterMode = FilterMode::Point;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      texture.image().SetPixel(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
  Fill({0, 0, 16, 16}, kWhite, BlendMode::Opaque, &texture);
  Image screen = Screen();
  // The samples lie well inside each quadrant, so a texel of drift passes while a flip on either
  // axis swaps colours and fails.
  EXPECT_TRUE(PixelIs(screen, 3, 3, kRed));
  EXPECT_TRUE(PixelIs(screen, 12, 3, kGreen));
  EXPECT_TRUE(PixelIs(screen, 3, 12, kBlue));
  EXPECT_TRUE(PixelIs(screen, 12, 12, kWhite));
}

TEST_P(ScreenLayouts, RenderTargetHoldsWhatWasDrawnAndRestoresTheScreen) {
  auto target = std::make_shared<Texture>(16, 8, true);
  device().SetTarget(target.get());
  EXPECT_EQ(device().targetSize(), (Vec2Int{16, 8}));
  EXPECT_TRUE(PixelIs(device().ReadPixels({0, 0, 16, 8}), 5, 5, {})) << "a new target starts clear";
  device().Clear(kGreen.ToColor());
  // Red fills x 0 to 3 and y 0 to 1, so (3, 1) is its last pixel and (4, 2) is already outside.
  Fill({0, 0, 4, 2}, kRed);
  Image inside = device().ReadPixels({0, 0, 16, 8});
  EXPECT_TRUE(PixelIs(inside, 0, 0, kRed));
  EXPECT_TRUE(PixelIs(inside, 3, 1, kRed));
  EXPECT_TRUE(PixelIs(inside, 4, 2, kGreen));
  device().SetTarget(nullptr);
  EXPECT_TRUE(PixelIs(Screen(), 0, 0, kBlack)) << "drawing into the target left the screen alone";

  Texture copy(16, 8);
  // The copy lands in the texture's own image in memory, where it can be read without setting a
  // target.
  ASSERT_TRUE(Graphics::CopyTexture(*target, copy));
  EXPECT_TRUE(PixelIs(copy.image(), 1, 1, kRed));
  EXPECT_TRUE(PixelIs(copy.image(), 10, 6, kGreen));

  auto second = std::make_shared<Texture>(16, 8, true);
  Graphics::Blit(target.get(), second.get());
  // Blit draws into its destination but leaves the screen as the target, as it was before the
  // call.
  EXPECT_EQ(device().target(), nullptr);
  device().SetTarget(second.get());
  EXPECT_TRUE(PixelIs(device().ReadPixels({0, 0, 16, 8}), 1, 1, kRed));
  EXPECT_TRUE(PixelIs(device().ReadPixels({0, 0, 16, 8}), 12, 6, kGreen));
  device().SetTarget(nullptr);
  // A null destination means the screen. The 16 x 8 target is stretched four times across and six
  // times up, so its red 4 x 2 corner covers 16 x 12 pixels, and screen pixel (40, 40) shows texel
  // (10, 6), which is green.
  Graphics::Blit(target.get(), nullptr);
  EXPECT_TRUE(PixelIs(Screen(), 1, 1, kRed)) << "the target's bottom rows land at the screen's bottom";
  EXPECT_TRUE(PixelIs(Screen(), 40, 40, kGreen));
  Texture wrongSize(8, 8);
  // The copy does not scale: sizes that differ make it return false.
  EXPECT_FALSE(Graphics::CopyTexture(*target, wrongSize));
}

// Half-transparent colour drawn into a clear target, then the target over white: the colour
// shows as if drawn straight onto the white, not darkened by its alpha a second time; and a
// change to the target shows in the next draw of it.
TEST_F(HeadlessDevice, ASemiTransparentPixelThroughARenderTargetKeepsItsColour) {
  auto target = std::make_shared<Texture>(16, 8, true);
  target->filterMode = FilterMode::Point;
  const struct {
    Color32 drawn, seen;
  } cases[] = {{{255, 0, 0, 128}, {255, 127, 127, 255}}, {{0, 0, 255, 64}, {191, 191, 255, 255}}};
  // Both cases share one target, so the second also shows that redrawing it is not answered with
  // its earlier content.
  for (const auto& c : cases) {
    device().SetTarget(target.get());
    device().Clear(Color::clear());
    Fill({0, 0, 8, 8}, c.drawn, BlendMode::Alpha);
    device().SetTarget(nullptr);
    device().Clear(Color::white());
    // Drawn at its own size with a white tint, so each target pixel meets one screen pixel and
    // only the blending is tested.
    Fill({0, 0, 16, 8}, kWhite, BlendMode::Alpha, target.get());
    const Image screen = Screen();
    EXPECT_TRUE(PixelIs(screen, 3, 3, c.seen, 3));
    EXPECT_TRUE(PixelIs(screen, 7, 0, c.seen, 3)) << "the edge of what was drawn";
    EXPECT_TRUE(PixelIs(screen, 8, 0, kWhite)) << "where the target stayed clear";
  }
}

TEST(MaterialValues, NamedValuesKeepTheirKindAndFallBack) {
  Material m("stroke");
  auto mask = std::make_shared<Texture>(2, 2);
  m.SetTexture("_MaskTex", mask);
  m.SetColor("_Color", Color(1, 0.5f, 0, 1));
  m.SetFloat("_Size", 12.5f);
  m.SetInt("_PlayMode", 2);
  m.SetVector("_From", {1, 2, 3, 4});
  EXPECT_EQ(m.GetTexture("_MaskTex"), mask);
  // color() reads the value that was stored under the name "_Color".
  EXPECT_EQ(m.color(), Color(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(m.GetFloat("_Size"), 12.5f);
  EXPECT_EQ(m.GetInt("_PlayMode"), 2);
  EXPECT_EQ(m.GetVector("_From"), (Vec4{1, 2, 3, 4}));
  EXPECT_EQ(m.GetTexture("_Size"), nullptr) << "another kind of value gives the fallback";
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7), 7);
  EXPECT_FALSE(m.HasProperty("_Missing"));
  m.SetFloat("_MaskTex", 1);
  EXPECT_EQ(m.GetTexture("_MaskTex"), nullptr) << "setting a name again replaces its value";
  // Replacing the texture by a float also released the material's share of it, leaving only the
  // local pointer.
  EXPECT_EQ(mask.use_count(), 1);
}

// Shades by filling the target with the material's "_Tint".
class TintShader : public Shader {
 public:
  // Clear goes to whatever target is current, so finding the tint in the target shows that
  // Graphics::Blit had set it before calling the shader. The source texture is not used and may be
  // null.
  void Blit(const Material& material, Texture*, RenderDevice& device) override {
    ++calls;
    device.Clear(material.GetColor("_Tint"));
  }
  int calls = 0;
};

TEST_F(HeadlessDevice, BlitThroughAMaterialUsesItsShaderOrItsTextureAndColour) {
  auto target = std::make_shared<Texture>(4, 4, true);
  auto shader = std::make_shared<TintShader>();
  Material composite("composite", BlendMode::Opaque);
  composite.shader = shader;
  composite.SetColor("_Tint", kBlue.ToColor());
  Graphics::Blit(nullptr, target.get(), composite);
  EXPECT_EQ(shader->calls, 1);
  // The screen is the target again after a shader has run, just as after a plain Blit.
  EXPECT_EQ(device().target(), nullptr);
  device().SetTarget(target.get());
  EXPECT_TRUE(PixelIs(device().ReadPixels({0, 0, 4, 4}), 2, 2, kBlue));
  device().SetTarget(nullptr);

  Material plain("plain", BlendMode::Opaque);
  auto green = std::make_shared<Texture>(Image(2, 2, kGreen));
  plain.SetMainTexture(green);
  plain.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  // With no shader set, the material's texture is drawn times its colour: green 255 * 0.5 = 127.5,
  // hence 128 with a tolerance of 1.
  Graphics::Blit(nullptr, target.get(), plain);
  device().SetTarget(target.get());
  EXPECT_TRUE(PixelIs(device().ReadPixels({0, 0, 4, 4}), 1, 1, {0, 128, 0, 255}, 1));
  device().SetTarget(nullptr);

  // Made without the render target flag, so it cannot be drawn into. The screen staying black
  // shows that the draw did not land there instead.
  Texture notATarget(4, 4);
  Graphics::Blit(green.get(), &notATarget);
  EXPECT_TRUE(PixelIs(Screen(), 1, 1, kBlack)) << "nothing drawn anywhere";
}

TEST_F(HeadlessDevice, OnlyTheDirtyRectangleIsUploaded) {
  Texture texture(8, 8);
  texture.filterMode = FilterMode::Point;
  texture.image().Fill(kWhite);
  texture.Apply();
  // The first draw puts the whole white image on the device, so later draws can show which changes
  // reached it.
  Fill({0, 0, 8, 8}, kWhite, BlendMode::Opaque, &texture);
  texture.image().SetPixel(2, 3, kRed);
  texture.image().SetPixel(6, 6, kBlue);  // changed but not marked
  // Marks one pixel only. The blue at (6, 6) is already in the image in memory, but the device
  // keeps showing white there until it is marked too.
  texture.Apply({2, 3, 1, 1});
  Fill({0, 0, 8, 8}, kWhite, BlendMode::Opaque, &texture);
  Image screen = Screen();
  EXPECT_TRUE(PixelIs(screen, 2, 3, kRed));
  EXPECT_TRUE(PixelIs(screen, 6, 6, kWhite));
  // The upload made by the draw empties the dirty rectangle, so the next Apply starts from
  // nothing.
  EXPECT_TRUE(texture.dirty().empty());
  // Without a rectangle the whole image is marked, and the blue pixel follows.
  texture.Apply();
  Fill({0, 0, 8, 8}, kWhite, BlendMode::Opaque, &texture);
  EXPECT_TRUE(PixelIs(Screen(), 6, 6, kBlue));
}

TEST_F(HeadlessDevice, ChangesBetweenTwoDrawsOfOneTextureShowOnlyInTheSecond) {
  Texture texture(1, 1);
  texture.image().SetPixel(0, 0, kRed);
  // No Apply is needed before a first draw: a texture the device has not seen yet is uploaded
  // whole.
  Fill({0, 0, 4, 4}, kWhite, BlendMode::Opaque, &texture);
  texture.image().SetPixel(0, 0, kBlue);
  // Both draws use one texture and blend mode, so they could share a batch. The first must be
  // drawn with the old pixels before the new ones are uploaded, or both squares would come out
  // blue.
  texture.Apply();
  Fill({8, 0, 4, 4}, kWhite, BlendMode::Opaque, &texture);
  Image screen = Screen();
  EXPECT_TRUE(PixelIs(screen, 1, 1, kRed));
  EXPECT_TRUE(PixelIs(screen, 9, 1, kBlue));
}

TEST_P(ScreenLayouts, ClipKeepsDrawingInsideItsRectangle) {
  // Lets through x 10 to 17 and y 30 to 35; the checks take both corners and the pixels just left,
  // above and below.
  RectInt clip{10, 30, 8, 6};
  device().SetClip(&clip);
  Fill({0, 0, 64, 48}, kRed);
  device().SetClip(nullptr);
  Image screen = Screen();
  EXPECT_TRUE(PixelIs(screen, 10, 30, kRed));
  EXPECT_TRUE(PixelIs(screen, 17, 35, kRed));
  EXPECT_TRUE(PixelIs(screen, 9, 30, kBlack));
  EXPECT_TRUE(PixelIs(screen, 10, 36, kBlack));
  EXPECT_TRUE(PixelIs(screen, 10, 29, kBlack));
  // An empty rectangle is not the same as a null one: it lets nothing through, while null removes
  // the clip.
  RectInt nothing{5, 5, 0, 0};
  device().SetClip(&nothing);
  Fill({0, 0, 64, 48}, kGreen);
  device().SetClip(nullptr);
  EXPECT_TRUE(PixelIs(Screen(), 0, 0, kBlack));
}

// The expected colour is that of {200, 50, 0, 128} drawn over opaque grey 100, so it must be
// worked out again if either input of the test changes.
struct BlendCase {
  BlendMode mode;
  Color32 expected;
};

// HeadlessDevice is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BlendModes : public HeadlessDevice, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendModes, CombineSourceWithWhatIsThere) {
  device().Clear(Color32{100, 100, 100, 255}.ToColor());
  Fill({0, 0, 4, 4}, {200, 50, 0, 128}, GetParam().mode);
  EXPECT_TRUE(PixelIs(Screen(), 1, 1, GetParam().expected, 3));
}

// Source alpha is about one half. In red, Alpha gives 100 + 50 = 150, Additive 100 + 100 = 200,
// and Multiply 100 * 200 / 255 + 50 = 128, since it keeps the part of the background that the
// alpha leaves. Opaque writes the source as it is, its alpha included.
INSTANTIATE_TEST_SUITE_P(All, BlendModes,
                         ::testing::Values(BlendCase{BlendMode::Alpha, {150, 75, 50, 255}},
                                           BlendCase{BlendMode::Additive, {200, 125, 100, 255}},
                                           BlendCase{BlendMode::Opaque, {200, 50, 0, 128}},
                                           BlendCase{BlendMode::Multiply, {128, 69, 50, 255}}),
                         [](const ::testing::TestParamInfo<BlendCase>& blend) {
                           switch (blend.param.mode) {
                             case BlendMode::Alpha: return std::string("Alpha");
                             case BlendMode::Additive: return std::string("Additive");
                             case BlendMode::Opaque: return std::string("Opaque");
                             case BlendMode::Multiply: return std::string("Multiply");
                           }
                           // Reached only by a mode without a case above; the index keeps such a
                           // name unique, as the framework requires.
                           return "Mode" + std::to_string(blend.index);
                         });

TEST_F(HeadlessDevice, RunsOfTheSameTextureAndBlendBecomeOneDrawCall) {
  Texture a(4, 4), b(4, 4);  // drawn at their size: plain copies, none made ready-scaled
  // The counters add up until they are reset, so each part of the test sets drawCalls to zero
  // first.
  device().drawCalls = 0;
  device().trianglesDrawn = 0;
  for (int i = 0; i < 10; ++i) Fill({float(i * 4), 0, 4, 4}, kWhite, BlendMode::Alpha, &a);
  // Draws may still be waiting in a batch; Present sends them, so the counters are read after it.
  device().Present();
  EXPECT_EQ(device().drawCalls, 1);
  EXPECT_EQ(device().trianglesDrawn, 20);
  device().drawCalls = 0;
  // The texture changes with every rectangle, so no two neighbours can be joined. Batching keeps
  // the drawing order and does not gather equal textures.
  for (int i = 0; i < 10; ++i) Fill({float(i * 4), 0, 4, 4}, kWhite, BlendMode::Alpha, i % 2 ? &a : &b);
  device().Present();
  EXPECT_EQ(device().drawCalls, 10);
  device().drawCalls = 0;
  // Two of one mode, then two of the other: two runs, although the texture stays the same.
  for (int i = 0; i < 4; ++i) Fill({float(i * 4), 0, 4, 4}, kWhite, i < 2 ? BlendMode::Alpha : BlendMode::Additive, &a);
  device().Present();
  EXPECT_EQ(device().drawCalls, 2);
}

// A stretched, tinted rectangle is drawn the same whether scaled as it is drawn (its first
// frame) or from the ready copy made once it comes again; and new pixels in its texture show
// at once.
TEST_F(HeadlessDevice, AStretchedTintedRectangleLooksTheSameFromItsReadyCopy) {
  for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
    Texture texture(4, 4);
    texture.filterMode = filter;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) texture.image().SetPixel(x, y, {uint8_t(60 * x), uint8_t(60 * y), 200, uint8_t(120 + 40 * x)});
    texture.Apply();
    // Draws the same rectangle each time and reads the screen before Present ends the frame. Its
    // coming again in later frames is what leads to the ready copy.
    auto frame = [&] {
      device().Clear(Color::black());
      Fill({3, 5, 40, 30}, {255, 128, 255, 200}, BlendMode::Alpha, &texture);
      Image screen = Screen();
      device().Present();
      return screen;
    };
    const Image scaled = frame();
    // This frame's picture is not compared; it only gives the device the repeat it needs before
    // the third frame.
    frame();
    const Image copied = frame();
    // Compared with no tolerance, over the whole screen, so pixels just outside the rectangle
    // count as well.
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) ASSERT_TRUE(PixelIs(copied, x, y, scaled.GetPixel(x, y), 0)) << "filter " << int(filter);
    texture.image().Fill({0, 255, 0, 255});
    texture.Apply();
    // The tint turns green 255 into 128, and its alpha of 200 over black leaves 128 * 200 / 255,
    // about 100. A stale ready copy would still show the old pattern.
    EXPECT_TRUE(PixelIs(frame(), 20, 20, {0, 100, 0, 255}, 2)) << "the texture's new pixels";
  }
}

// Opaque untextured triangles on the screen are filled straight into it: pixel for pixel
// what SDL draws into a render target, for thin, large, off-screen and edge-sharing ones, with
// and without a clip.
TEST_F(HeadlessDevice, OpaqueTrianglesFilledStraightCoverWhatSdlCovers) {
  // A fixed seed gives the same triangles on every run, so a failure can be repeated.
  std::srand(7);
  // Steps of a tenth of a pixel. For a range of 64 this gives -64 to 191.9, and with the 32 added
  // below x runs from -32 to 223.9, so many corners lie off the screen.
  auto coordinate = [](int range) { return static_cast<float>(std::rand() % (range * 40)) / 10.f - range; };
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int t = 0; t < 300; ++t) {
    const Color32 c{uint8_t(std::rand()), uint8_t(std::rand()), uint8_t(std::rand()), 255};
    const int base = static_cast<int>(vertices.size());
    for (int k = 0; k < 3; ++k) vertices.push_back({{coordinate(64) + 32, coordinate(48) + 24}, c, {}});
    // Every third triangle ends at the last corner of the one before it. The very first has none
    // before it and takes its own first corner, which makes it a triangle without area.
    if (t % 3 == 0) vertices[base + 2].position = vertices[base - 1 + (base > 0 ? 0 : 1)].position;  // a shared corner
    indices.insert(indices.end(), {base, base + 1, base + 2});
  }
  const RectInt clip{5, 7, 40, 30};
  for (const RectInt* c : {static_cast<const RectInt*>(nullptr), &clip}) {
    auto target = std::make_shared<Texture>(64, 48, true);
    device().SetTarget(target.get());
    device().Clear(Color::black());
    device().SetClip(c);
    // The mode is Alpha, but every vertex has alpha 255, so the triangles are still opaque.
    device().DrawGeometry(nullptr, vertices, indices, BlendMode::Alpha);
    // The reference picture: the same geometry, drawn by SDL into a render target.
    const Image bySdl = device().ReadPixels({0, 0, 64, 48});
    device().SetTarget(nullptr);
    device().Clear(Color::black());
    device().SetClip(c);
    device().DrawGeometry(nullptr, vertices, indices, BlendMode::Alpha);
    // Removed before the next round, whose first Clear has to cover its whole target.
    device().SetClip(nullptr);
    const Image straight = Screen();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) ASSERT_TRUE(PixelIs(straight, x, y, bySdl.GetPixel(x, y))) << (c ? "clipped" : "whole");
  }
}

// A repeating texture's texels land where its coordinates put them, outside 0..1 too and
// in both directions (on the screen they are filled straight, never cut per tile).
TEST_F(HeadlessDevice, RepeatingTextureShowsTheTexelItsCoordinatesName) {
  Texture texture(8, 8);
  texture.filterMode = FilterMode::Point;
  texture.wrapMode = WrapMode::Repeat;
  // Each texel has a colour of its own, 30 apart per step, so a neighbour shown by mistake fails
  // the check.
  auto texel = [](int x, int y) { return Color32{uint8_t(30 * x), uint8_t(30 * y), 200, 255}; };
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) texture.image().SetPixel(x, y, texel(x, y));
  // 64 x 48 pixels showing u from -0.5 to 1.5 and v from 1.25 down to -0.25: 4 pixels a
  // texel across, 6 pixels a texel up.
  Vertex v[4] = {{{0, 0}, kWhite, {-0.5f, 1.25f}},
                 {{64, 0}, kWhite, {1.5f, 1.25f}},
                 {{64, 48}, kWhite, {1.5f, -0.25f}},
                 {{0, 48}, kWhite, {-0.5f, -0.25f}}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  device().DrawGeometry(&texture, v, idx, BlendMode::Alpha);
  const Image screen = Screen();
  // In C++ the remainder of a negative number is negative, so 8 is added before the second
  // remainder: -0.5 gives floor -4, remainder -4, then texel 4.
  auto wrap = [](float t) { return ((static_cast<int>(std::floor(t * 8)) % 8) + 8) % 8; };
  for (int column = 0; column < 16; ++column)
    for (int row = 0; row < 8; ++row) {
      const int x = column * 4 + 2, y = row * 6 + 3;  // a texel's middle
      // Turns the pixel's centre back into texture coordinates. For pixel (2, 3), u is about -0.42
      // and v about 1.14; times 8 and wrapped, that is texel (4, 1).
      const float u = -0.5f + (x + 0.5f) / 64 * 2, vv = 1.25f - (y + 0.5f) / 48 * 1.5f;
      ASSERT_TRUE(PixelIs(screen, x, y, texel(wrap(u), wrap(vv)))) << "at " << x << "," << y;
    }
}

TEST_F(HeadlessDevice, BadIndicesAndPositionsDrawNothingWrong) {
  Vertex v[3] = {{{0, 0}, kRed, {0, 0}}, {{10, 0}, kRed, {1, 0}}, {{0, 10}, kRed, {0, 1}}};
  // One index is past the three vertices and one is negative; both must be caught before any
  // vertex is looked up.
  int bad[6] = {0, 1, 7, -1, 1, 2};
  device().DrawGeometry(nullptr, v, bad, BlendMode::Opaque);
  // The indices are sound this time, but one position is huge and one is not a number, which must
  // not upset the conversion to pixels.
  Vertex wild[3] = {{{0, 0}, kGreen, {0, 0}}, {{1e30f, 0}, kGreen, {2, 0}}, {{0, std::nanf("")}, kGreen, {0, -1}}};
  int tri[3] = {0, 1, 2};
  device().DrawGeometry(nullptr, wild, tri, BlendMode::Opaque);
  // A tolerance of 255 accepts any colour, so this line only shows that the device still works;
  // the next one checks that nothing was painted far from the corner.
  EXPECT_TRUE(PixelIs(Screen(), 1, 1, kBlack, 255)) << "survived";
  EXPECT_TRUE(PixelIs(Screen(), 5, 20, kBlack));
}

TEST_F(HeadlessDevice, ADrawWithAnIndexPastItsVerticesIsRefusedWholeWithOneLine) {
  std::vector<std::string> lines;
  // The sink writes into the local vector, so it has to be removed before that vector goes out of
  // scope.
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Vertex v[4] = {{{0, 0}, kRed, {0, 0}}, {{10, 0}, kRed, {1, 0}}, {{10, 10}, kRed, {1, 1}}, {{0, 10}, kRed, {0, 1}}};
  // Two good triangles forming a quad, then a third that names vertex 4 where the last one is 3.
  int quadAndStray[9] = {0, 1, 2, 0, 2, 3, 0, 1, 4};
  device().DrawGeometry(nullptr, v, quadAndStray, BlendMode::Opaque);
  // Sent twice on purpose: the refusal is logged the first time only, so a caller repeating it
  // each frame does not fill the log.
  device().DrawGeometry(nullptr, v, quadAndStray, BlendMode::Opaque);
  Log::RemoveSink(sink);
  EXPECT_TRUE(PixelIs(Screen(), 5, 5, kBlack)) << "not even the quad's own triangles";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("refused a draw") != std::string::npos; }),
            1);
  int quad[6] = {0, 1, 2, 0, 2, 3};
  device().DrawGeometry(nullptr, v, quad, BlendMode::Opaque);
  EXPECT_TRUE(PixelIs(Screen(), 5, 5, kRed)) << "later sound draws go on";
}

// Slice edges that land on pixel centres once float rounding had recomputed them: x, width
// and border scale of the area (the same along y).
struct SeamCase {
  float start, length, borderScale;
};

class SlicedSeams : public HeadlessDevice, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SlicedSeams, NoPixelInsideASlicedSpriteShowsTheBackground) {
  // All white, so the slices cannot be told apart and a black pixel inside the area can only be a
  // gap between them.
  auto texture = std::make_shared<Texture>(Image(12, 12, kWhite));
  texture->filterMode = FilterMode::Point;
  const Sprite sprite(texture, {0, 0, 12, 12}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
  const SeamCase c = GetParam();
  DrawBuffer buffer;
  sprite.AppendSliced(buffer, {c.start, c.start, c.length, c.length}, c.borderScale, Affine2{}, kWhite);
  device().DrawGeometry(texture.get(), buffer.vertices, buffer.indices, BlendMode::Alpha);
  const Image screen = Screen();
  // Pixels whose centres lie inside the area.
  const int first = static_cast<int>(std::ceil(c.start - 0.5f)), last = static_cast<int>(std::ceil(c.start + c.length - 0.5f));
  // A pixel belongs to the area when its centre does. For start 0.1 and length 18.2 the area ends
  // at 18.3, so pixels 0 to 17 are checked, with centres 0.5 to 17.5.
  for (int y = first; y < last; ++y)
    for (int x = first; x < last; ++x) ASSERT_TRUE(PixelIs(screen, x, y, kWhite));
}

// Test names may not contain a dot, so the length is multiplied by ten: 18.2 becomes "Length182".
INSTANTIATE_TEST_SUITE_P(Sprite, SlicedSeams,
                         ::testing::Values(SeamCase{0.1f, 18.2f, 1.2f}, SeamCase{0.1f, 19.2f, 1.2f},
                                           SeamCase{0.2f, 16.5f, 0.3f}, SeamCase{0.2f, 17.5f, 0.8f}),
                         [](const auto& p) { return "Length" + std::to_string(static_cast<int>(p.param.length * 10)); });

TEST_F(HeadlessDevice, RepeatingTextureTilesAcrossTheQuad) {
  Texture texture(16, 1);
  texture.filterMode = FilterMode::Point;
  texture.wrapMode = WrapMode::Repeat;
  for (int x = 0; x < 16; ++x) texture.image().SetPixel(x, 0, x < 8 ? kRed : kBlue);
  // Four tiles of 16 pixels: red then blue in each.
  Vertex v[4] = {
      {{0, 0}, kWhite, {0, 0}}, {{64, 0}, kWhite, {4, 0}}, {{64, 4}, kWhite, {4, 1}}, {{0, 4}, kWhite, {0, 1}}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  device().DrawGeometry(&texture, v, idx, BlendMode::Opaque);
  Image screen = Screen();
  // Samples the middle of each half, pixels 4 and 12 of a tile, well away from the colour changes
  // at 0 and 8.
  for (int tile = 0; tile < 4; ++tile) {
    EXPECT_TRUE(PixelIs(screen, tile * 16 + 4, 2, kRed)) << tile;
    EXPECT_TRUE(PixelIs(screen, tile * 16 + 12, 2, kBlue)) << tile;
  }
}

TEST(RepeatWrap, CutsTrianglesAtTileLinesAndKeepsTheirArea) {
  // The legs are 30 and 10 long, so the area is 150. u passes 0, 1 and 2 at x 5, 15 and 25, which
  // is where cuts are needed.
  Vertex v[3] = {{{0, 0}, {}, {-0.5f, 0}}, {{30, 0}, {}, {2.5f, 0}}, {{0, 10}, {}, {-0.5f, 1}}};
  int idx[3] = {0, 1, 2};
  std::vector<Vertex> out;
  std::vector<int> outIdx;
  WrapRepeatingUv(v, idx, out, outIdx);
  float area = 0;
  for (size_t t = 0; t < outIdx.size(); t += 3) {
    Vec2 a = out[outIdx[t]].position, b = out[outIdx[t + 1]].position, c = out[outIdx[t + 2]].position;
    // Half the cross product of two sides. Its absolute value is taken, so the winding of the
    // pieces does not matter; a lost or doubled piece would change the sum.
    area += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
  }
  EXPECT_NEAR(area, 150.f, 1e-3f);
  for (const Vertex& p : out) {
    EXPECT_GE(p.uv.x, 0.f);
    EXPECT_LE(p.uv.x, 1.f);
    // u runs -0.5 .. 2.5 over x 0 .. 30: ten pixels a tile, so the tile-local u follows x.
    float expectedU = std::fmod(p.position.x / 10.f + 0.5f, 1.f);
    // A vertex on a cut belongs to the tile on either side. At x = 5 the formula gives 0, but the
    // piece on the left ends its tile there with u = 1, which is just as right.
    bool onTileEdge = expectedU < 1e-4f && std::abs(p.uv.x - 1) < 1e-4f;
    EXPECT_TRUE(std::abs(p.uv.x - expectedU) < 1e-4f || onTileEdge) << p.position.x;
  }
}

TEST_F(HeadlessDevice, TextureOutlivesItsDeviceAndUploadsAgainToTheNext) {
  auto texture = std::make_shared<Texture>(2, 2);
  texture->image().Fill(kGreen);
  Fill({0, 0, 4, 4}, kWhite, BlendMode::Opaque, texture.get());
  // textureCount is asked of the SDL class. The pointer dies with the window below and must not be
  // used after the reset.
  auto* sdl = static_cast<SdlRenderDevice*>(&device());
  EXPECT_EQ(texture->device, &device());
  // Taken after the first draw, so the long-lived texture is already counted.
  int before = sdl->textureCount();
  {
    Texture temporary(1, 1);
    Fill({0, 0, 1, 1}, kWhite, BlendMode::Opaque, &temporary);
    EXPECT_EQ(sdl->textureCount(), before + 1);
  }
  EXPECT_EQ(sdl->textureCount(), before) << "a destroyed texture leaves the device";
  // Destroys the device while the texture lives on. The device has to clear the texture's links to
  // it, or the texture would later refer to something that is gone.
  window.reset();
  EXPECT_EQ(Graphics::device(), nullptr);
  EXPECT_EQ(texture->device, nullptr);
  EXPECT_EQ(texture->gpuHandle, nullptr);
  std::string error;
  window = SdlWindow::Create({.width = 64, .height = 48, .headless = true}, &error);
  ASSERT_TRUE(window) << error;
  // The pixels are still in the texture's own image, so the new device can upload them without
  // another Apply.
  Fill({0, 0, 4, 4}, kWhite, BlendMode::Opaque, texture.get());
  EXPECT_TRUE(PixelIs(Screen(), 1, 1, kGreen));
}

TEST_F(HeadlessDevice, ResizingTheHeadlessScreenKeepsRenderTargets) {
  auto target = std::make_shared<Texture>(4, 4, true);
  Texture plain(1, 1);
  plain.image().Fill(kBlue);
  device().SetTarget(target.get());
  device().Clear(kRed.ToColor());
  device().SetTarget(nullptr);
  // Puts the plain texture on the device before the resize, so that drawing it again afterwards
  // shows it still works.
  Fill({0, 0, 1, 1}, kWhite, BlendMode::Opaque, &plain);
  ASSERT_TRUE(window->Resize(100, 30));
  EXPECT_EQ(device().screenSize(), (Vec2Int{100, 30}));
  device().SetTarget(target.get());
  EXPECT_TRUE(PixelIs(device().ReadPixels({0, 0, 4, 4}), 2, 2, kRed));
  device().SetTarget(nullptr);
  // Lies right of the old width of 64 and reaches the new top right corner. Screen() would read
  // only 64 x 48, so the new size is read directly.
  Fill({90, 20, 10, 10}, kWhite, BlendMode::Opaque, &plain);
  EXPECT_TRUE(PixelIs(device().ReadPixels({0, 0, 100, 30}), 95, 25, kBlue));
}

TEST_P(ScreenLayouts, ScreenCaptureReadsTheScreenIntoImagesAndFiles) {
  Fill({0, 0, 64, 8}, kRed);
  Image shot = ScreenCapture::CaptureScreenshotAsImage();
  ASSERT_EQ(shot.width(), 64);
  EXPECT_TRUE(PixelIs(shot, 3, 0, kRed));
  EXPECT_TRUE(PixelIs(shot, 3, 47, kBlack));
  // Reads y 6 to 9, so row 1 is screen row 7, the last red one.
  EXPECT_TRUE(PixelIs(ScreenCapture::ReadScreenPixels({2, 6, 2, 4}), 0, 1, kRed));
  testsupport::TempDir dir;
  std::string path = dir.str() + "/shot.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // Holds 65536 bytes, ample for a picture of 64 x 48 x 4 = 12288 raw bytes, and is then cut to
  // the number of bytes read.
  std::vector<uint8_t> bytes(1 << 16);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  Image decoded;
  ASSERT_TRUE(DecodePng(bytes, decoded));
  // The file has to come back pixel for pixel in the same row order, so an upside-down PNG would
  // fail here.
  EXPECT_TRUE(std::equal(shot.pixels().begin(), shot.pixels().end(), decoded.pixels().begin()));
}

TEST(SdlWindowTest, WindowedWithoutADisplayFailsWithAReason) {
  // With a display the window could really open, and there would be no failure to test.
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is available";
  std::string error;
  // Headless is left out here, so this asks for a real window.
  auto window = SdlWindow::Create({.width = 64, .height = 48}, &error);
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
