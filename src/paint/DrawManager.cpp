#include "paint/DrawManager.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "common/SetDisablePanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/Texel.h"
#include "ui/PointerOverUi.h"

namespace Plumwick {

void DrawManager::Awake() {
  instance = this;
  RewardAdButton::coinsRewarded.Add([this] {
    if (instance.get() == this && StorePopup) StorePopup->SetActive(false);
  }, this);
}

void DrawManager::Start() {
  engine::Engine::Current().lowMemory.Add([this] { Application_lowMemory(); }, this);
  engine::Input::SetMultiTouchEnabled(true);
  StartRoutine(Setup());
  // The tool rows sit where the banner goes: the paint screen keeps the banner away.
  AdManager::KeepBannerAway(*this);
}

engine::Routine DrawManager::Setup() {
  const engine::Ref<SetDisablePanel> handover = SetDisablePanel::instance;
  if (_image && handover && handover->SelectedImage) _image->SetSprite(engine::Sprite::Create(handover->SelectedImage));
  else engine::Log::Warn("Coloring: no picture was chosen; the canvas starts blank");
  drawMode = DrawMode::Futre;
  if (UndoButton) UndoButton->SetInteractable(false);
  const engine::Rect canvas = _CustomSize->rect();
  TextureDimensions = {static_cast<int>(canvas.width), static_cast<int>(canvas.height)};
  FitShareBordure();
  _MaskrenderTexture->Resize(TextureDimensions.x, TextureDimensions.y);
  ImageCamera->Render();
  co_await engine::EndOfFrame{};

  std::shared_ptr<engine::Texture> artwork;
  if (const auto path = ArtworkPath())
    co_await LoadSavedImage(*path, [&artwork](std::shared_ptr<engine::Texture> loaded) { artwork = std::move(loaded); });

  CaptureOutline();
  StartPaintLayer(artwork.get());
  if (engine::Camera* camera = engine::Camera::main()) {
    restingSize_ = camera->orthographicSize;
    restingPosition_ = camera->gameObject()->position();
  }
  CreateQuad(*RenderMesh);
  if (toolStrip.CreateColors() && !toolStrip.m_Colors.empty())
    SelectedGlitterColor = SelectedNormalColor = toolStrip.m_Colors[0].ToColor();
  Futre();
  Drawing = setupDone_ = true;
  if (handover) handover->FadeIN();
}

// The outline picture never changes after this: the fill's "fillable" set and the kernel's
// outline fringe are computed here once.
void DrawManager::CaptureOutline() {
  const int W = TextureDimensions.x, H = TextureDimensions.y;
  _MaskTex = std::make_shared<engine::Texture>(W, H);
  if (!engine::Graphics::CopyTexture(*_MaskrenderTexture, *_MaskTex)) {
    engine::Log::Warn("Coloring: the picture could not be captured; the canvas starts blank");
    _MaskTex->image().Fill({255, 255, 255, 255});
  }
  outline_ = std::make_unique<OutlinePicture>(_MaskTex->image(), _Tollerance);
  regionFill_ = std::make_unique<RegionFill>(*outline_);
  _blitMaterial.SetTexture("_OutlineTex", outline_.get());
}

void DrawManager::StartPaintLayer(const engine::Texture* artwork) {
  const int W = TextureDimensions.x, H = TextureDimensions.y;
  _renderTexture->Resize(W, H);
  engine::Image& layer = _renderTexture->image();
  if (artwork && !artwork->image().empty()) {
    const engine::Image& saved = artwork->image();
    layer = saved.width() == W && saved.height() == H ? saved : saved.Resized(W, H);
    CompositeMaterial::LayOutline(layer, *outline_);
  } else {
    layer = _MaskTex->image();
  }
  _renderTexture->Apply();
  cover_ = std::make_unique<StrokeCover>(layer, _blitMaterial);
  UndoElement = std::make_unique<UndoTiles>(layer);
  cover_->SetUndo(UndoElement.get());
  _FinalMaterial.SetTexture("_MainTex", &layer);
  _FinalMaterial.SetTexture("_OutlineTex", outline_.get());
}

// `ShareBordure` takes the canvas size, scaled down into the preview box it sits in.
void DrawManager::FitShareBordure() {
  if (!ShareBordure) return;
  const engine::Vec2 size{static_cast<float>(TextureDimensions.x), static_cast<float>(TextureDimensions.y)};
  ShareBordure->SetSizeDelta(size);
  engine::Object* box = ShareBordure->gameObject()->parent();
  auto* boxRect = box ? box->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!boxRect || size.x <= 0 || size.y <= 0) return;
  const float fit = std::min(boxRect->rect().width / size.x, boxRect->rect().height / size.y);
  ShareBordure->gameObject()->localScale = {fit, fit, 1};
}

void DrawManager::RefitCanvas() {
  if (!setupDone_ || !RenderMesh) return;
  // The quad is fitted through the resting camera, so a resize while zoomed keeps the zoom.
  engine::Camera* camera = engine::Camera::main();
  const float size = camera ? camera->orthographicSize : 0;
  const engine::Vec3 position = camera ? camera->gameObject()->localPosition : engine::Vec3{};
  if (camera) {
    camera->orthographicSize = restingSize_;
    camera->gameObject()->SetPosition(restingPosition_);
  }
  CreateQuad(*RenderMesh);
  if (camera) {
    camera->orthographicSize = size;
    camera->gameObject()->localPosition = position;
  }
  FitShareBordure();
}

void DrawManager::CreateQuad(engine::Object& go) {
  engine::Camera* camera = engine::Camera::main();
  const engine::Rect screenRect = _CustomSize->WorldRect();
  const engine::Vec2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  const float depth = 0.01f - camera->gameObject()->position().z;
  auto world = [&](engine::Vec2 p) { return camera->ScreenToWorldPoint({p.x, p.y, depth}); };
  // The mesh spans the whole screen; scaling and placing it fits it to the canvas, so the
  // quad follows the canvas wherever the layout puts it (portrait or landscape).
  const engine::Vec3 centre = world(screenRect.center());
  const engine::Vec3 screenCentre = world(screen / 2);
  go.localScale = {screenRect.width / screen.x, screenRect.height / screen.y, 1};
  go.localPosition = {centre.x, centre.y, 0};
  const engine::Vec3 low = world(screenRect.min()), high = world(screenRect.max());
  canvasWorld_ = engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};

  if (auto* filter = go.GetComponent<engine::MeshFilter>()) engine::FillScreenQuad(filter->mesh(), *camera, screenCentre);
  if (!go.GetComponent<engine::MeshCollider>()) go.AddComponent<engine::MeshCollider>();
}

bool DrawManager::IsPointerOverUIObject() const { return PointerOverUi(); }

bool DrawManager::PointerTexel(engine::Vec2& position) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  engine::Ray ray = camera->ScreenPointToRay({engine::Input::mousePosition(), 0});
  if (!engine::Physics::Raycast(ray, hit, INFINITY, layerMask)) return false;
  position = {hit.textureCoord.x * TextureDimensions.x, hit.textureCoord.y * TextureDimensions.y};
  return true;
}

void DrawManager::FillArea(engine::Vec2 position) {
  const engine::Vec2Int t = HeldTexel(position, TextureDimensions.x, TextureDimensions.y);
  if (regionFill_->mask().CheckPixel(t.x, t.y)) {
    engine::Log::Debug("already Fill it");
    _blitMaterial.SetTexture("_MaskTex", &regionFill_->mask());
  } else if (BackgroundArea && BackgroundArea->CheckPixel(t.x, t.y)) {
    engine::Log::Debug("Background Area already Fill it");
    _blitMaterial.SetTexture("_MaskTex", &*BackgroundArea);
  } else {
    FillMask(position, position);
    _blitMaterial.SetTexture("_MaskTex", &regionFill_->mask());
    engine::Log::Debug("Fill New Area");
  }
  if (!BackgroundArea && regionFill_->mask().CheckPixel(1, 1)) {
    engine::Log::Debug("is Background Area");
    BackgroundArea = regionFill_->mask();
  }
}

void DrawManager::FillMask(engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 size{static_cast<float>(TextureDimensions.x), static_cast<float>(TextureDimensions.y)};
  data.SetData(from, to, size.x * size.y, size);
  const engine::Vec2Int t = HeldTexel(from, TextureDimensions.x, TextureDimensions.y);
  regionFill_->FillMask({static_cast<float>(t.x), static_cast<float>(t.y)});
}

}  // namespace Plumwick
