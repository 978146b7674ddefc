#include "paint/ColoringScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "common/CoinManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "paint/CameraDrag.h"
#include "paint/CameraZoom.h"
#include "paint/ColoringLayout.h"
#include "paint/ColoringPanels.h"
#include "paint/DrawManager.h"
#include "paint/Glitter.h"
#include "paint/PaintKeys.h"
#include "paint/PaletteTemplates.h"
#include "paint/SPManager.h"
#include "paint/ZoomButtons.h"
#include "share/ShareManager.h"
#include "ui/Burst.h"
#include "ui/ResponsiveLayout.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

// Used both as the layer of the paint quad and as DrawManager's ray mask, so pointer rays test the
// quad's layer and no other.
constexpr int kCanvasLayer = 8;
constexpr float kCameraSize = 5;
// Reaches the OutlinePicture through `_Tollerance` when CaptureOutline runs, so a change made
// after set-up has no effect on the fillable set.
constexpr float kOutlineTolerance = 100;

// Shipped locks of the strip's catalog: a few of each kind cost coins, a few need an ad.
bool PatternCostsCoins(int i) { return i % 5 == 4; }
// Indexes 2, 7, 12 and so on. The remainder differs from the one in PatternCostsCoins, so a
// pattern never has both locks.
bool PatternNeedsAd(int i) { return i % 5 == 2; }
bool StickerCostsCoins(int i) { return i % 4 == 3; }
// Indexes 5, 11, 17 and so on. A sticker can have both locks: 11 % 4 is 3 and 11 % 6 is 5, and the
// two meet again every 12 entries.
bool StickerNeedsAd(int i) { return i % 6 == 5; }

// Twenty colours as 0xRRGGBB, used only when LoadColors finds no valid entry at all; they are
// never mixed with colours from the file.
const std::vector<uint32_t> kFallbackColors = {
    0xE53935, 0xFF7043, 0xFFA726, 0xFFD54F, 0xFFF176, 0xC0CA33, 0x66BB6A, 0x26A69A, 0x4DD0E1, 0x42A5F5,
    0x3949AB, 0x7E57C2, 0xBA68C8, 0xF06292, 0xF8BBD0, 0x8D6E63, 0xBCAAA4, 0x9E9E9E, 0x37474F, 0xFFFFFF,
};

// Each cast keeps the low 8 bits, so no masking is needed after the shifts: 0xFF7043 gives 255,
// 112, 67. Alpha is always opaque.
engine::Color32 FromHex(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

// The palette colours of "paint/colors.json" ({"colors": ["#RRGGBB", ...]}); the built-in
// colours, with a log line, when the file is missing or broken.
std::vector<engine::Color32> LoadColors() {
  std::vector<engine::Color32> colours;
  auto text = engine::Resources::LoadText("paint/colors.json");
  // With exceptions turned off, broken JSON gives a discarded value, which is not an object. Bad
  // text therefore ends in the fallback below, just as a missing file does.
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (json.is_object() && json.contains("colors") && json["colors"].is_array()) {
    for (const auto& hex : json["colors"]) {
      if (!hex.is_string()) continue;
      std::string digits = hex.get<std::string>();
      if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
      // This test must stay ahead of std::stoul, which throws on text that is not a number and
      // stops quietly at the first bad digit. An entry such as "#FFF" is skipped by itself and the
      // rest of the list still counts.
      if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) continue;
      colours.push_back(FromHex(static_cast<uint32_t>(std::stoul(digits, nullptr, 16))));
    }
  }
  if (colours.empty()) {
    engine::Log::Warn("Coloring: paint/colors.json is missing or has no colours; using the built-in palette");
    for (uint32_t rgb : kFallbackColors) colours.push_back(FromHex(rgb));
  }
  return colours;
}

// Every "<prefix>*.png" of an asset folder, in name order, with its shipped locks.
std::vector<SPManager::Entry> LoadEntries(const std::string& folder, const std::string& prefix,
                                          bool (*coins)(int), bool (*ads)(int)) {
  std::vector<SPManager::Entry> entries;
  for (const std::string& file : engine::Files::List(engine::Resources::PathOf(folder), prefix + "*.png")) {
    auto sprite = UiFactory::Picture(folder + "/" + file);
    if (!sprite) {
      engine::Log::Warn("Coloring: missing picture " + folder + "/" + file);
      continue;
    }
    // Counts the entries loaded so far, not the files listed. If the third file cannot be loaded,
    // the fourth takes index 2 and the locks that go with it.
    const int i = static_cast<int>(entries.size());
    entries.push_back({sprite, coins(i), ads(i)});
  }
  return entries;
}

// Zoom and pan of the camera that the canvas rays come from, so a stroke after a zoom lands
// under the finger.
void CameraControls(DrawManager& draw, engine::Camera* camera) {
  auto* zoom = engine::Object::Create("CameraZoom")->AddComponent<CameraZoom>();
  // Both controls must move the same camera that PointerTexel casts its rays from, otherwise
  // strokes would land away from the finger.
  zoom->targetCamera = camera;
  engine::Object::Create("CameraDrag")->AddComponent<CameraDrag>()->targetCamera = camera;
  draw.cameraZoom = zoom;
}

engine::Camera* MainCamera() {
  engine::Object* o = engine::Object::Create("Main Camera");
  o->tag = "MainCamera";
  o->localPosition = {0, 0, -10};
  auto* camera = o->AddComponent<engine::Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = Theme::Paper;
  return camera;
}

// ImageCamera draws only its own canvas, which shows the selected picture over white, into
// `_MaskrenderTexture`; it renders on demand (set-up), never by itself.
void ImageCapture(DrawManager& draw) {
  engine::Object* o = engine::Object::Create("ImageCamera");
  auto* camera = o->AddComponent<engine::Camera>();
  camera->cullingMask = engine::LayerMask::Nothing;
  camera->backgroundColor = engine::Color::white();
  camera->targetTexture = std::make_shared<engine::Texture>(1, 1, true);
  camera->SetEnabled(false);
  draw.canvas.ImageCamera = camera;
  draw.canvas._MaskrenderTexture = camera->targetTexture;

  engine::Object* canvasObject = engine::Object::Create("ImageCanvas");
  auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  engine::ui::RectTransform* image = UiFactory::Rect(canvasObject, "_image", Place::Fill());
  auto* picture = image->gameObject()->AddComponent<engine::ui::Image>();
  picture->SetPreserveAspect(true);
  picture->raycastTarget = false;
  draw.canvas._image = picture;
}

void CanvasQuad(DrawManager& draw) {
  engine::Object* o = engine::Object::Create("RenderMesh");
  o->layer = kCanvasLayer;
  o->AddComponent<engine::MeshFilter>();
  draw.layer._renderTexture = std::make_shared<engine::Texture>(1, 1);
  o->AddComponent<engine::MeshRenderer>()->texture = draw.layer._renderTexture;
  draw.canvas.RenderMesh = o;
  draw.canvas.layerMask = engine::LayerMask::Of(kCanvasLayer);
}

// A burst of sparkles where a stroke ends.
engine::Prefab StrokeSparkles() {
  return BurstPrefab("Effect", {.count = 14, .lifetime = {0.5f, 0.9f}, .speed = {1.2f, 2.6f}, .size = {0.12f, 0.26f},
                                .colour = {Theme::Spark::Gold, Theme::Spark::Rose}, .gravity = 0.25f,
                                .endSize = 0.3f, .sortingOrder = 10});
}

// The canvas scaler's reference follows the screen's orientation, matched on the shorter
// side so that buttons keep their size on long and wide screens. Returns the canvas size in
// canvas units.
engine::Vec2 FitScaler(engine::ui::CanvasScaler& scaler) {
  const engine::Vec2Int screen = engine::Screen::size();
  scaler.referenceResolution = ColoringLayout::ReferenceFor(screen);
  // 1 matches the height and 0 the width, so the shorter side decides the scale. A square screen
  // counts as portrait here.
  scaler.matchWidthOrHeight = screen.x > screen.y ? 1.f : 0.f;
  const engine::Vec2 pixels{static_cast<float>(screen.x), static_cast<float>(screen.y)};
  // Dividing by the scale turns pixels into canvas units: at a scale of 2, a screen of 1600 x 2400
  // pixels is 800 x 1200 units. The two fields above are set first so that the scale belongs to
  // the current orientation.
  return pixels / scaler.ScaleFor(pixels);
}

// The catalog goes on the same object as DrawManager. The name prefixes keep other PNG files in
// those folders out of the strips.
void Catalogs(engine::Object* owner) {
  auto* catalog = owner->AddComponent<SPManager>();
  catalog->patterns = LoadEntries("paint/patterns", "pattern_", PatternCostsCoins, PatternNeedsAd);
  catalog->stickers = LoadEntries("paint/stickers", "sticker_", StickerCostsCoins, StickerNeedsAd);
}

}  // namespace

void BuildColoringScene(engine::Scene&) {
  UiFactory::EventSystem();
  engine::Camera* camera = MainCamera();

  engine::Object* controller = engine::Object::Create("DrawManager");
  auto* draw = controller->AddComponent<DrawManager>();
  Catalogs(controller);
  draw->layer._Tollerance = kOutlineTolerance;
  draw->toolStrip.m_Colors = LoadColors();
  // Grey glitter flakes, so the swatch image's colour gives them their colour.
  static const auto glitterSwatch =
      Shapes::ShadedDisc([](int x, int y) { return GlitterTexel({235, 235, 235, 255}, x, y); });
  draw->toolStrip.GlitterSwatch = glitterSwatch;
  draw->tools.BrushTexture = engine::Resources::LoadTexture("paint/brush.png");
  draw->Effect = StrokeSparkles();
  draw->toolStrip.ColorPrefab = PaletteTemplates::Swatch();
  draw->toolStrip.PatternPrefab = PaletteTemplates::Pattern();
  draw->toolStrip.StickerPrefab = PaletteTemplates::Sticker();
  ImageCapture(*draw);
  CanvasQuad(*draw);
  CameraControls(*draw, camera);
  engine::Object::Create("ShareManager")->AddComponent<ShareManager>();

  engine::Object* root =
      UiFactory::Canvas("Canvas", 0, false, engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  auto* canvasRect = root->GetComponent<engine::ui::RectTransform>();
  auto* scaler = root->GetComponent<engine::ui::CanvasScaler>();
  auto* panels = root->AddComponent<ColoringPanels>();
  engine::ui::Text* coins = panels->Build(*draw);
  ZoomButtons::AddTo(*draw);
  // Laid out now, so the set-up reads the canvas where it is drawn; again on every resize.
  panels->Layout(FitScaler(*scaler));
  auto* fit = root->AddComponent<ResponsiveLayout>();
  fit->canvas = canvasRect;
  const engine::Ref<engine::ui::CanvasScaler> scalerRef = scaler;
  fit->layout = [panels, scalerRef](engine::Vec2) {
    if (scalerRef) panels->Layout(FitScaler(*scalerRef));
  };
  engine::Object::Create("CoinManager")->AddComponent<CoinManager>()->CoinTexts = {coins};
  PaintKeys::AddTo(*draw);
}

}  // namespace Plumwick
