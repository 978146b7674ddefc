// What canvases put on the screen, headless through SDL's dummy driver and software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawCache.h"
#include "engine/ui/FontRasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {
namespace {

// Draws small canvases and checks either the pixels that reach the screen or the geometry handed
// to the device. The pixel tests build boxes in canvas units, render a frame, read the whole
// screen back and sample it in pixels, so with the fixture's scale of 0.25 a 400-unit box is 100
// pixels wide. The mesh tests skip the screen: they pass the same canvas to a recording device and
// compare vertex counts and indices with the graphic's mesh. Each test starts from a fresh engine,
// window and empty canvas.
class UiRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.headless = true;
    options.width = 270;
    options.height = 480;  // a quarter of the reference: canvas scale 0.25
    std::string error;
    window = SdlWindow::Create(options, &error);
    // A fatal failure here keeps the test body from running, so device() may dereference the
    // window without a check.
    ASSERT_TRUE(window) << error;
    ui::FontRasterizer::SetCurrent(CreateSdlFontRasterizer());  // what the app installs
    Object* o = Object::Create("Canvas");
    o->AddComponent<Canvas>();
    o->AddComponent<CanvasScaler>();
    canvas = o;
  }
  RenderDevice& device() { return window->device(); }
  // Places a box by its centre in whole-canvas units, whatever its parent. The parent must already
  // have a RectTransform.
  Image* Box(Object* parent, Vec2 canvasCenter, Vec2 size, Color color) {
    Object* o = Object::Create("Box", parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    auto* parentRect = parent->GetComponent<RectTransform>();
    // The parent's world rectangle is in screen pixels, so dividing by the scale brings its centre
    // back to canvas units; what remains is the offset from that centre. Under a parent centred at
    // pixel (135, 240), which is (540, 960) in units, a box asked for at (540, 1160) gets the
    // offset (0, 200). The 0.25 holds only for the window size chosen in SetUp.
    rt->SetAnchoredPosition(canvasCenter - parentRect->WorldRect().center() / 0.25f);
    auto* image = o->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  // Renders one frame and reads back the whole screen. The return type is qualified because plain
  // Image in this namespace is the UI component, not a pixel buffer.
  engine::Image Frame() {
    FrameRenderer::RenderFrame(device());
    const Vec2Int s = device().screenSize();
    return device().ReadPixels({0, 0, s.x, s.y});
  }

  // Members are destroyed in reverse order, so the window goes before the engine. The canvas
  // pointer owns nothing.
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  Object* canvas = nullptr;
};

// Compares red, green and blue within a tolerance that absorbs rounding in blending; alpha is not
// compared. Row 0 is the bottom of the image.
void ExpectPixel(const engine::Image& image, int x, int y, Color32 expected, int tolerance = 2) {
  const Color32 p = image.GetPixel(x, y);
  EXPECT_NEAR(p.r, expected.r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(p.g, expected.g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(p.b, expected.b, tolerance) << "at " << x << "," << y;
}

// Both boxes are centred on pixel (135, 240). The red one spans x 85 to 185 and the blue one 110
// to 160, so the three samples fall on blue, on red beside it, and on the empty screen at 195.
TEST_F(UiRenderTest, ImagesDrawInHierarchyOrderScaledToTheScreen) {
  Box(canvas, {540, 960}, {400, 400}, {1, 0, 0, 1});   // 100 x 100 screen pixels
  Box(canvas, {540, 960}, {200, 200}, {0, 0, 1, 1});   // on top
  const engine::Image shot = Frame();
  ExpectPixel(shot, 135, 240, {0, 0, 255, 255});
  ExpectPixel(shot, 135 + 40, 240, {255, 0, 0, 255});
  ExpectPixel(shot, 135 + 60, 240, {0, 0, 0, 255});
}

TEST_F(UiRenderTest, CanvasGroupAlphaAndMasksApply) {
  Image* viewport = Box(canvas, {540, 960}, {400, 400}, {1, 1, 1, 1});
  viewport->gameObject()->AddComponent<RectMask2D>();
  // The child's centre lands on pixel row 290, the viewport's top edge, and it is 100 pixels tall:
  // it spans rows 240 to 340 and only 240 to 290 may show.
  Box(viewport->gameObject(), {540, 1160}, {200, 400}, {0, 1, 0, 1});  // half of it above the viewport
  const engine::Image shot = Frame();
  ExpectPixel(shot, 135, 280, {0, 255, 0, 255});  // inside
  ExpectPixel(shot, 135, 300, {0, 0, 0, 255});    // clipped
  viewport->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  const engine::Image faded = Frame();
  // Row 220 lies below the green child, so only the white viewport is seen there: half of white
  // over black is 128.
  ExpectPixel(faded, 135, 220, {128, 128, 128, 255}, 3);
}

// A group drawn through its draw cache looks as its pieces drawn one by one, and the next
// frame shows whatever changed in it: a colour, a texture's pixels, a move, a clip.
TEST_F(UiRenderTest, ADrawCacheLooksLikeItsPiecesAndShowsEveryChange) {
  Image* viewport = Box(canvas, {540, 960}, {1000, 1000}, {0.2f, 0.3f, 0.4f, 1});
  viewport->gameObject()->AddComponent<RectMask2D>();
  Image* group = Box(viewport->gameObject(), {540, 960}, {400, 400}, {1, 0, 0, 0.5f});
  auto* cache = group->gameObject()->AddComponent<DrawCache>();
  Image* inner = Box(group->gameObject(), {540, 960}, {200, 200}, {0, 1, 0, 0.7f});
  auto texture = std::make_shared<Texture>(engine::Image(2, 2, {255, 255, 0, 255}));
  texture->filterMode = FilterMode::Point;
  Image* textured = Box(group->gameObject(), {440, 860}, {80, 80}, Color::white());
  // The textured box is centred on pixel (110, 215) and 20 pixels wide, clear of the (135, 240)
  // sample used for the colours.
  textured->SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 2, 2}, Vec2{0.5f, 0.5f}, 100.f, Vec4{}));

  // Draws the same scene with the cache and then without it, and returns the cached picture so
  // that callers can also check absolute colours. Comparing the two alone would miss a change that
  // neither path showed.
  auto same = [&](const char* what) {
    const engine::Image cached = Frame();
    cache->SetEnabled(false);
    const engine::Image direct = Frame();
    cache->SetEnabled(true);
    int worst = 0;
    for (int y = 0; y < direct.height(); ++y)
      for (int x = 0; x < direct.width(); ++x) {
        const Color32 a = cached.GetPixel(x, y), b = direct.GetPixel(x, y);
        // The differences are signed ints, so abs gives the distance whichever picture is
        // brighter; the worst channel of the whole screen decides.
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    EXPECT_LE(worst, 2) << what;
    return cached;
  };
  // Blended from the back: the viewport is (51, 77, 102), half red over it gives about (153, 38,
  // 51), and green at 0.7 over that gives (46, 190, 15).
  ExpectPixel(same("first drawn"), 135, 240, {46, 190, 15, 255}, 3);
  same("drawn again");
  inner->SetColor({0, 0, 1, 1});
  ExpectPixel(same("a colour changed"), 135, 240, {0, 0, 255, 255});
  texture->image().Fill({255, 0, 255, 255});
  texture->Apply();
  ExpectPixel(same("new texels"), 110, 215, {255, 0, 255, 255});
  // 400 units are 100 pixels: the inner box's centre moves from x 135 to 235 and the group now
  // spans 185 to 285. The viewport ends at 260, so x 265 lies in the group but outside the clip.
  group->rectTransform()->SetAnchoredPosition(group->rectTransform()->anchoredPosition() + Vec2{400, 0});
  const engine::Image moved = same("moved under the clip");
  ExpectPixel(moved, 235, 240, {0, 0, 255, 255});
  ExpectPixel(moved, 135, 240, {51, 77, 102, 255});  // nothing left where it was
  ExpectPixel(moved, 265, 240, {0, 0, 0, 255});      // clipped
}

// A screen-wide opaque image hides what its canvas drew before it, which is then not drawn
// at all (one draw call); one that lets anything through, or leaves a strip, does not.
TEST_F(UiRenderTest, OnlyAScreenWideOpaqueImageHidesWhatIsUnderIt) {
  Box(canvas, {540, 960}, {400, 400}, {1, 0, 0, 1});
  auto holed = std::make_shared<Texture>(engine::Image(2, 2, {0, 0, 255, 255}));
  holed->filterMode = FilterMode::Point;
  holed->image().SetPixel(0, 0, {0, 0, 255, 0});  // the lower left quarter of the screen
  holed->Apply();
  // The two outcomes are separate because a cover can hide the red at the sampled pixel and still
  // not allow the red's draw to be skipped.
  struct Case {
    const char* name;
    Vec2 size;
    Color color;
    std::shared_ptr<Texture> texture;
    bool hides, redShows;
  };
  // The last cover is 1900 units tall, 475 of the 480 pixel rows. It hides the red box completely
  // but leaves strips above and below it, so both boxes must still be drawn.
  const Case cases[] = {
      {"opaque, screen-wide", {1080, 1920}, {0, 0, 1, 1}, nullptr, true, false},
      {"semi-transparent", {1080, 1920}, {0, 0, 1, 0.5f}, nullptr, false, true},
      {"a clear texel", {1080, 1920}, {1, 1, 1, 1}, holed, false, true},
      {"short of the screen", {1080, 1900}, {0, 0, 1, 1}, nullptr, false, false},
  };
  for (const Case& c : cases) {
    Image* cover = Box(canvas, {540, 960}, c.size, c.color);
    if (c.texture) cover->SetSprite(std::make_shared<Sprite>(c.texture, Rect{0, 0, 2, 2}, Vec2{0.5f, 0.5f}, 100.f, Vec4{}));
    const engine::Image shot = Frame();
    // This pixel is inside the red box and in the lower left quarter, where the holed texture is
    // clear. Under the half-transparent cover red is about 128, hence the threshold of 100.
    EXPECT_EQ(shot.GetPixel(120, 225).r > 100, c.redShows) << c.name;
    EXPECT_EQ(device().drawCalls == 1, c.hides) << c.name;
    // A cover left active would lie under the next one, and the opaque first cover would go on
    // hiding the red box in the later cases.
    cover->gameObject()->SetActive(false);
  }
}

// The box spans x 85 to 185. A plain stretch would make the one-texel border 25 pixels wide and
// paint x 100 red, so white there shows that the slicing took effect.
TEST_F(UiRenderTest, SlicedAndFilledImagesUseTheSprite) {
  // A 4 x 4 texture: 1-texel red border around a white middle.
  engine::Image pixels(4, 4, {255, 0, 0, 255});
  for (int y = 1; y < 3; ++y)
    for (int x = 1; x < 3; ++x) pixels.SetPixel(x, y, {255, 255, 255, 255});
  auto texture = std::make_shared<Texture>(pixels);
  texture->filterMode = FilterMode::Point;
  auto sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 4, 4}, Vec2{0.5f, 0.5f}, 100.f, Vec4{1, 1, 1, 1});
  Image* sliced = Box(canvas, {540, 960}, {400, 400}, Color::white());
  sliced->SetSprite(sprite);
  sliced->SetType(Image::Type::Sliced);
  sliced->SetPixelsPerUnitMultiplier(0.125f);  // a border of 8 canvas units = 2 pixels
  engine::Image shot = Frame();
  ExpectPixel(shot, 86, 240, {255, 0, 0, 255});     // the left border
  ExpectPixel(shot, 100, 240, {255, 255, 255, 255});  // the stretched middle
  sliced->SetType(Image::Type::Filled);
  sliced->SetFillMethod(Image::FillMethod::Horizontal);
  sliced->SetFillAmount(0.5f);
  // Without a sprite the image is plain white, so the red border cannot confuse the samples. A
  // fill of one half covers x 85 to 135: 110 is inside and 160 is not.
  sliced->SetSprite(nullptr);
  shot = Frame();
  ExpectPixel(shot, 110, 240, {255, 255, 255, 255});
  ExpectPixel(shot, 160, 240, {0, 0, 0, 255});
}

TEST_F(UiRenderTest, TextRendersInItsColourAndBatchesWithOtherTexts) {
  // Puts a text in a fully transparent box that it stretches to fill, so the box gives the layout
  // its size without colouring any sampled pixel.
  auto makeText = [&](Vec2 center, const char* s) {
    Image* box = Box(canvas, center, {800, 200}, {0, 0, 0, 0});
    Object* o = Object::Create("Text", box->gameObject());
    o->AddComponent<RectTransform>()->Stretch();
    auto* text = o->AddComponent<Text>();
    text->SetText(s);
    text->SetFontSize(120);
    text->SetColor({1, 1, 0, 1});
    text->SetAlignment(TextAnchor::MiddleCenter);
    return text;
  };
  Text* a = makeText({540, 1400}, "Hello");
  Text* b = makeText({540, 500}, "Colors");
  const engine::Image shot = Frame();
  int yellow = 0;
  // The first text's box spans x 35 to 235 and rows 325 to 375, and the scan stays within it.
  // Counting strongly yellow pixels avoids depending on exact glyph shapes or softened edges.
  for (int y = 330; y < 370; ++y)
    for (int x = 35; x < 235; ++x) {
      const Color32 p = shot.GetPixel(x, y);
      if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
    }
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(a->lineCount(), 1);
  // Both texts share the atlas page: one draw for the two of them (the clear boxes cost none).
  // Untinted: the software renderer draws a tinted rectangle from a ready copy of its own.
  a->SetColor({1, 1, 1, 1});
  b->SetColor({1, 1, 1, 1});
  Frame();
  EXPECT_EQ(device().drawCalls, 1);
  // Two lines at size 120 need more than the box's 200 units of height, so overflow is allowed
  // before the long text goes in.
  a->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
  a->SetText("Hello again, a longer line that wraps");
  Frame();
  EXPECT_GT(a->lineCount(), 1);
}

TEST_F(UiRenderTest, TextBestFitShrinksToFit) {
  Image* box = Box(canvas, {540, 960}, {300, 100}, {0, 0, 0, 0});
  Object* o = Object::Create("Label", box->gameObject());
  o->AddComponent<RectTransform>()->Stretch();
  auto* label = o->AddComponent<Text>();
  label->SetText("Fireworks");
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(10);
  label->SetResizeTextMaxSize(200);
  // The size is chosen for the box during the frame, so usedFontSize is read after it.
  Frame();
  EXPECT_GE(label->usedFontSize(), 30);
  EXPECT_LT(label->usedFontSize(), 100);
  // The preferred width is scaled from the set font size to the used one before it is held against
  // the 300-unit box, with a tenth of slack: at most 330.
  EXPECT_LE(label->preferredWidth() * label->usedFontSize() / label->fontSize(), 300 * 1.1f);
}

// A long word (German, Dutch) is never cut across lines while a smaller size keeps it whole;
// at the floor a text that still spills says so.
TEST_F(UiRenderTest, TextBestFitShrinksALongWordRatherThanCutIt) {
  // The box is 200 units tall, which leaves room for more than one line at moderate sizes; it is
  // the width that must force the word to shrink.
  Image* box = Box(canvas, {540, 960}, {300, 200}, {0, 0, 0, 0});
  Object* o = Object::Create("Label", box->gameObject());
  o->AddComponent<RectTransform>()->Stretch();
  auto* label = o->AddComponent<Text>();
  label->SetText("Einstellungen");
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(10);
  label->SetResizeTextMaxSize(90);
  Frame();
  EXPECT_EQ(label->lineCount(), 1) << "cut at " << label->usedFontSize();
  EXPECT_TRUE(label->Fits());

  label->SetResizeTextMinSize(80);  // a floor too big for the word
  Frame();
  EXPECT_FALSE(label->Fits());
  // No frame runs before the next check, so Fits has to answer for the text as it is now set, not
  // as it was last drawn.
  label->SetText("Ein");
  EXPECT_TRUE(label->Fits());
}

// The box spans x 85 to 185 and rows 190 to 290. The outline adds 4 pixels around it, so x 83 and
// row 292 lie in the red frame while the centre must stay white.
TEST_F(UiRenderTest, OutlineFramesAPlainImage) {
  Image* frame = Box(canvas, {540, 960}, {400, 400}, Color::white());
  auto* outline = frame->gameObject()->AddComponent<Outline>();
  outline->SetEffectColor({1, 0, 0, 1});
  outline->SetEffectDistance({16, 16});  // 4 pixels
  const engine::Image shot = Frame();
  ExpectPixel(shot, 135, 240, {255, 255, 255, 255});
  ExpectPixel(shot, 83, 240, {255, 0, 0, 255});
  ExpectPixel(shot, 135, 292, {255, 0, 0, 255});
}

TEST_F(UiRenderTest, CameraCanvasCapturesIntoTheCameraTarget) {
  Object* camObject = Object::Create("ImageCamera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->targetTexture = std::make_shared<Texture>(64, 32, true);
  camera->backgroundColor = Color::black();
  Object* capture = Object::Create("CaptureCanvas");
  auto* c = capture->AddComponent<Canvas>();
  c->renderMode = RenderMode::ScreenSpaceCamera;
  c->worldCamera = camera;
  Object* picture = Object::Create("_image", capture);
  picture->AddComponent<RectTransform>()->Stretch();
  auto* raw = picture->AddComponent<RawImage>();
  raw->SetTexture(std::make_shared<Texture>(engine::Image(2, 2, {0, 200, 100, 255})));
  camera->Render();
  // The camera's texture is made the target only to read it back. Setting the target to null
  // afterwards returns the device to the window, which Frame reads below.
  device().SetTarget(camera->targetTexture.get());
  const engine::Image captured = device().ReadPixels({0, 0, 64, 32});
  device().SetTarget(nullptr);
  ExpectPixel(captured, 5, 5, {0, 200, 100, 255});
  ExpectPixel(captured, 60, 30, {0, 200, 100, 255});
  // It is not on the screen, and takes no taps there.
  const engine::Image shot = Frame();
  ExpectPixel(shot, 5, 5, {0, 0, 0, 255});
}

// Takes the draws of a layer without drawing them: how many vertices each one brought and
// the largest index it used.
class RecordingDevice final : public RenderDevice {
 public:
  struct Draw {
    size_t vertices;
    int largestIndex;
  };
  std::vector<Draw> draws;

  // The same size as the fixture's window, so a canvas laid out for this device keeps its scale of
  // 0.25.
  Vec2Int screenSize() const override { return {270, 480}; }
  void SetTarget(Texture*) override {}
  Texture* target() const override { return nullptr; }
  Vec2Int targetSize() const override { return screenSize(); }
  void Clear(Color) override {}
  void ApplyClip(const RectInt*) override {}
  void DrawGeometry(Texture*, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode) override {
    // The spans are only borrowed for the call, so just the numbers are kept. An empty index list
    // records -1, since max_element would return end, and -1 passes the bounds check even with no
    // vertices.
    draws.push_back({vertices.size(), indices.empty() ? -1 : *std::max_element(indices.begin(), indices.end())});
  }
  engine::Image ReadPixels(RectInt) override { return {}; }
  void Present() override {}
  void Release(Texture&) override {}
};

// Catches indices from one build paired with vertices from another. Two quads use indices up to 7,
// so with the 4 vertices of a single quad 7 is not below 4 and the check fails.
void ExpectIndicesWithinVertices(const RecordingDevice& device) {
  for (size_t i = 0; i < device.draws.size(); ++i)
    EXPECT_LT(device.draws[i].largestIndex, static_cast<int>(device.draws[i].vertices)) << "draw " << i;
}

// One quad per row; the mesh is out of date once the shared row count differs from the one
// it was built with, as a text's is once the atlas repacked its glyphs.
int sharedRows = 1;

class Rows final : public Graphic {
 protected:
  void PopulateMesh(VertexHelper& vh) override {
    // The count is stored first and the loop runs on it, so the mesh and the count it is judged by
    // agree.
    built_ = sharedRows;
    for (int i = 0; i < built_; ++i) vh.AddRect({0, i * 10.f, 100, 10}, {255, 255, 255, 255}, {0, 0, 1, 1});
  }
  bool MeshOutdated() const override { return built_ != sharedRows; }

 private:
  int built_ = 0;
};

// Building its mesh changes the row count, as a text whose new block repacks the atlas.
class Repacker final : public Graphic {
 protected:
  void PopulateMesh(VertexHelper& vh) override {
    // Raised while this mesh is built, after the rows before it in the hierarchy have built
    // theirs, which leaves that earlier mesh out of date within the same layer.
    ++sharedRows;
    Graphic::PopulateMesh(vh);
  }
};

TEST_F(UiRenderTest, AMeshOutdatedByALaterGraphicIsDrawnFromOneBuild) {
  // The count is a global that the repacker raises, so it is reset here for the test to start from
  // one row whatever ran earlier.
  sharedRows = 1;
  Object* first = Object::Create("Rows", canvas);
  first->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
  Rows* rows = first->AddComponent<Rows>();
  Object* later = Object::Create("Repacker", canvas);
  later->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
  later->AddComponent<Repacker>();
  RecordingDevice recorder;
  UiRenderer::RenderLayer(*canvas->GetComponent<Canvas>(), recorder);
  ExpectIndicesWithinVertices(recorder);
  ASSERT_EQ(recorder.draws.size(), 2u);
  EXPECT_EQ(recorder.draws[0].vertices, rows->mesh().vertices().size()) << "the rows as rebuilt after the repack";
  // Rows first builds one quad with 4 vertices, the repacker raises the count to 2, and the
  // rebuilt mesh has two quads, 8 vertices.
  EXPECT_EQ(recorder.draws[0].vertices, 8u);
}

// A change between two frames that gives a graphic's mesh another shape.
struct MeshChange {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Adds the graphic to an object that already has its RectTransform and returns it; the object
  // keeps ownership.
  std::function<Graphic*(Object*)> make;
  std::function<void(Graphic*)> change;
};

// The one-texel border on each side is what gives a sliced image a mesh different from a simple
// one.
std::shared_ptr<Sprite> BorderedSprite() {
  auto texture = std::make_shared<Texture>(engine::Image(4, 4, {255, 255, 255, 255}));
  return std::make_shared<Sprite>(texture, Rect{0, 0, 4, 4}, Vec2{0.5f, 0.5f}, 100.f, Vec4{1, 1, 1, 1});
}

Text* MakeText(Object* o, const char* s) {
  auto* text = o->AddComponent<Text>();
  text->SetText(s);
  return text;
}

Image* MakeImage(Object* o, Image::Type type) {
  auto* image = o->AddComponent<Image>();
  image->SetSprite(BorderedSprite());
  image->SetType(type);
  // Set whatever the type is, so that an image that is or becomes Filled starts with a small
  // sweep.
  image->SetFillAmount(0.1f);
  return image;
}

// Each change receives the graphic its own make returned, which is what makes the static_casts
// valid; keep the two in step when adding a case. The table holds only functions, so no engine
// object is created before the fixture's engine exists.
const MeshChange kMeshChanges[] = {
    {"TextAppears", [](Object* o) { return MakeText(o, ""); },
     [](Graphic* g) { static_cast<Text*>(g)->SetText("Hello"); }},
    {"TextGetsLonger", [](Object* o) { return MakeText(o, "Hi"); },
     [](Graphic* g) { static_cast<Text*>(g)->SetText("Hello again, a longer line"); }},
    {"ImageTurnsSliced", [](Object* o) { return MakeImage(o, Image::Type::Simple); },
     [](Graphic* g) { static_cast<Image*>(g)->SetType(Image::Type::Sliced); }},
    {"SlicedImageTurnsFilled", [](Object* o) { return MakeImage(o, Image::Type::Sliced); },
     [](Graphic* g) { static_cast<Image*>(g)->SetType(Image::Type::Filled); }},
    {"RadialFillSweepsPastCorners", [](Object* o) { return MakeImage(o, Image::Type::Filled); },
     [](Graphic* g) { static_cast<Image*>(g)->SetFillAmount(0.9f); }},
    {"OutlineAdded", [](Object* o) { return MakeImage(o, Image::Type::Sliced); },
     [](Graphic* g) { g->gameObject()->AddComponent<Outline>(); }},
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MeshShapeChange : public UiRenderTest, public ::testing::WithParamInterface<MeshChange> {};

TEST_P(MeshShapeChange, NextFrameDrawsTheNewMeshWhole) {
  Object* o = Object::Create("Shape", canvas);
  o->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
  Graphic* graphic = GetParam().make(o);
  RecordingDevice before;
  // This first pass builds and draws the old mesh, so the second one has earlier geometry that it
  // must replace. Its number of draws is not asserted, since the empty text may draw nothing.
  UiRenderer::RenderLayer(*canvas->GetComponent<Canvas>(), before);
  GetParam().change(graphic);
  RecordingDevice after;
  UiRenderer::RenderLayer(*canvas->GetComponent<Canvas>(), after);
  ExpectIndicesWithinVertices(before);
  ExpectIndicesWithinVertices(after);
  ASSERT_EQ(after.draws.size(), 1u);
  // Valid indices alone would also pass if the old mesh were drawn again in full, so the vertex
  // count is compared with the new mesh as well.
  EXPECT_EQ(after.draws[0].vertices, graphic->mesh().vertices().size()) << "the world vertices of the new mesh";
}

INSTANTIATE_TEST_SUITE_P(UiRender, MeshShapeChange, ::testing::ValuesIn(kMeshChanges),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::ui
