// LineCreator: the snapshot of the drawing and its share panel.
#include <cmath>

#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "glow/LineCreator.h"
#include "share/ShareManager.h"

namespace Plumwick {
namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The preview's anchors inside its square box give the snapshot its own shape.
void FitPreview(engine::ui::RawImage& preview, int width, int height) {
  auto* rect = preview.GetComponent<engine::ui::RectTransform>();
  if (!rect || width <= 0 || height <= 0) return;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const engine::Vec2 half = aspect < 1 ? engine::Vec2{aspect / 2, 0.5f} : engine::Vec2{0.5f, 0.5f / aspect};
  rect->SetAnchors(engine::Vec2{0.5f, 0.5f} - half, engine::Vec2{0.5f, 0.5f} + half);
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({-32, -32});
}

}  // namespace

void LineCreator::Takescreenshot() {
  if (isProcessing) return;
  StartRoutine(Snapshot());
}

engine::Routine LineCreator::Snapshot() {
  isProcessing = true;
  SoundManager::Play(SoundManager::Sound::ScreenShots);
  Show(MainPanel, false);
  co_await engine::EndOfFrame{};
  // A headless run at a fixed step draws only frames that are read: draw this one now.
  if (engine::RenderDevice* device = engine::Graphics::device()) engine::FrameRenderer::RenderFrame(*device);
  if (ShareBordure) {
    // Corners: bottom-left, top-left, top-right, bottom-right; sizes from truncated corners.
    const auto corners = ShareBordure->GetWorldCorners();
    const int left = static_cast<int>(std::trunc(corners[0].x));
    const int bottom = static_cast<int>(std::trunc(corners[0].y));
    const int width = static_cast<int>(std::trunc(corners[3].x)) - left;
    const int height = static_cast<int>(std::trunc(corners[1].y)) - bottom;
    engine::Image pixels = engine::ScreenCapture::ReadScreenPixels({left, bottom, width, height});
    for (engine::Color32& texel : pixels.pixels()) texel.a = 255;  // an RGB picture
    screenshot = std::make_shared<engine::Texture>(std::move(pixels));
    if (ShareRawimage) {
      ShareRawimage->SetTexture(screenshot);
      FitPreview(*ShareRawimage, width, height);
    }
  }
  Show(SharePanel, true);
  isProcessing = false;
}

void LineCreator::SaveScreenshot() {
  // The share manager plays ScreenshotSaved with the save itself.
  Show(SharePanel, false);
  Show(MainPanel, true);
  if (ShareManager::instance && screenshot) ShareManager::instance->SaveToGallery(screenshot);
}

void LineCreator::ShareScreenshot() {
  SoundManager::Play(SoundManager::Sound::ScreenshotShared);
  Show(SharePanel, false);
  Show(MainPanel, true);
  if (ShareManager::instance && screenshot) ShareManager::instance->ShareYourArt(screenshot);
}

void LineCreator::BackToDraw() {
  SoundManager::Play(SoundManager::Sound::Click);
  Show(SharePanel, false);
  Show(MainPanel, true);
  Show(SaveButon, true);
}

}  // namespace Plumwick
