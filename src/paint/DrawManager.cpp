#include "paint/DrawManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/Texel.h"
#include "shell/SetDisablePanel.h"

namespace Plumwick {

void DrawManager::Awake() { instance = this; }

void DrawManager::Start() {
  engine::Input::SetMultiTouchEnabled(true);
  StartRoutine(Setup());
}

engine::Routine DrawManager::Setup() {
  const engine::Ref<SetDisablePanel> handover = SetDisablePanel::instance;
  if (_image && handover && handover->SelectedImage) _image->SetSprite(engine::Sprite::Create(handover->SelectedImage));
  else engine::Log::Warn("Coloring: no picture was chosen; the canvas starts blank");
  drawMode = DrawMode::Futre;
  const engine::Rect canvas = _CustomSize->rect();
  TextureDimensions = {static_cast<int>(canvas.width), static_cast<int>(canvas.height)};
  _MaskrenderTexture->Resize(TextureDimensions.x, TextureDimensions.y);
  ImageCamera->Render();
  co_await engine::EndOfFrame{};

  CaptureOutline();
  CreateQuad(*RenderMesh);
  CreateColors();
  Futre();
  Drawing = true;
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
  _renderTexture->Resize(W, H);
  _renderTexture->image() = _MaskTex->image();
  _renderTexture->Apply();
  cover_ = std::make_unique<StrokeCover>(_renderTexture->image(), _blitMaterial);
  _blitMaterial.SetTexture("_OutlineTex", outline_.get());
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

  if (auto* filter = go.GetComponent<engine::MeshFilter>()) {
    engine::Mesh& mesh = filter->mesh();
    mesh.Clear();
    for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{0, screen.y}, screen, engine::Vec2{screen.x, 0}}) {
      engine::Vec3 p = world(corner) - screenCentre;
      mesh.vertices.push_back({p.x, p.y, 0});
    }
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.tangents.assign(4, {1, 0, 0, -1});
  }
  if (!go.GetComponent<engine::MeshCollider>()) go.AddComponent<engine::MeshCollider>();
}

bool DrawManager::IsPointerOverUIObject() const {
  auto* events = engine::ui::EventSystem::current();
  if (!events) return false;
  static thread_local std::vector<engine::ui::RaycastResult> results;
  results.clear();
  events->RaycastAll(engine::Input::mousePosition(), results);
  return !results.empty();
}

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
