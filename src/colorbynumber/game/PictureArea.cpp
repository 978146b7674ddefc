/*
 * Keeps one container whose local units are level pixels and scales it to the screen, so sizes,
 * taps and region positions share the level's own coordinates. Setup hides the old picture, sizes
 * and fits the container, fills the creator and then shows the result. After that LateUpdate
 * watches for a changed area and fits again, while taps travel from the scroll area through
 * ScreenToPixel to OnPixelClicked. Initialize must come first, since Setup returns early without a
 * container.
 */
#include "colorbynumber/game/PictureArea.h"

#include <algorithm>
#include <cmath>

#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/PictureCreator.h"
#include "colorbynumber/game/PictureScrollArea.h"
#include "colorbynumber/levels/Region.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {

void PictureArea::Initialize() {
  if (!pictureScrollArea || !pictureScrollArea->Content()) return;
  engine::Object* container = engine::Object::Create("picture_container", pictureScrollArea->Content()->gameObject());
  pictureContainer = container->AddComponent<engine::ui::RectTransform>();
  if (borderSize > 0) {
    auto* image = container->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    auto* outline = container->AddComponent<engine::ui::Outline>();
    outline->SetEffectColor(borderColor);
    outline->SetEffectDistance({borderSize, borderSize});
  }
  engine::Object* creator = engine::Object::Create("picture_creator", container);
  creator->AddComponent<engine::ui::RectTransform>()->Stretch();
  pictureCreator = creator->AddComponent<PictureCreator>();
  engine::Ref<PictureArea> self(this);
  pictureScrollArea->OnClick = [self](engine::Vec2 position) {
    if (self) self->OnPictureAreaClicked(position);
  };
  // Hidden until Setup has a level to show; LateUpdate and ScreenToPixel both do nothing while it
  // is inactive.
  container->SetActive(false);
}

// Fitted to the whole picture: a picture taller than the area's shape stays inside it too.
float PictureArea::Fit(engine::Vec2 area, int32_t imageWidth, int32_t imageHeight) {
  if (imageWidth <= 0 || imageHeight <= 0) return 1;
  // A 500 x 1000 picture in a 1000 x 1500 area gives min(2, 1.5) = 1.5 and is drawn 750 x 1500.
  return std::min(area.x / static_cast<float>(imageWidth), area.y / static_cast<float>(imageHeight));
}

// Enough zoom to see level pixels at screen size, and maxScale beyond that.
float PictureArea::MaxZoomFor(float maxScale, float fit, float minZoom) {
  // With fit 0.25 and maxScale 4 the limit is 4 + 4 = 8, where a level pixel measures 0.25 * 8 = 2
  // units.
  return std::max(minZoom, maxScale + (fit > 0 ? 1 / fit : 1));
}

void PictureArea::Setup(int32_t selectedColorIndex) {
  // Clearing first means that the early return below leaves the old picture hidden.
  Clear();
  GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  const LevelDataPtr level = game ? game->ActiveLevelData() : nullptr;
  if (!level || !level->LevelFileData() || !pictureContainer || !pictureScrollArea) return;
  const auto& geometry = *level->LevelFileData();
  pictureContainer->SetAnchoredPosition({0, 0});
  pictureContainer->SetSizeDelta({static_cast<float>(geometry.imageWidth), static_cast<float>(geometry.imageHeight)});
  // FitToArea reads these two, so they are stored before it runs.
  imageWidth_ = geometry.imageWidth;
  imageHeight_ = geometry.imageHeight;
  FitToArea();
  pictureScrollArea->SetEnabled(true);
  pictureScrollArea->SetCurrentZoom(1);
  pictureCreator->Setup(level, regionBackground);
  // Must follow the creator's Setup, which resets the selection; a negative index selects colour
  // 0.
  pictureCreator->SetSelectedColor(std::max(0, selectedColorIndex));
  pictureContainer->gameObject()->SetActive(true);
}

void PictureArea::FitToArea() {
  const engine::Rect area = pictureScrollArea->RectT()->rect();
  const float fit = Fit({area.width - 2 * edgePadding, area.height - 2 * edgePadding}, imageWidth_, imageHeight_);
  pictureContainer->gameObject()->localScale = {fit, fit, 1};
  pictureScrollArea->SetMaxZoom(MaxZoomFor(maxScale, fit, pictureScrollArea->MinZoom()));
  fittedArea_ = {area.width, area.height};
}

// A turned or resized window shows the whole picture again, fitted to the new area.
void PictureArea::LateUpdate() {
  if (!pictureScrollArea || !pictureContainer || !pictureContainer->gameObject()->activeSelf()) return;
  const engine::Rect area = pictureScrollArea->RectT()->rect();
  if (engine::Vec2{area.width, area.height} == fittedArea_) return;
  pictureScrollArea->ResetObj();
  FitToArea();
}

void PictureArea::Clear() {
  if (pictureCreator) pictureCreator->Clear();
  if (pictureScrollArea) {
    // Undoes the touch lock set by NotifyLevelCompleted.
    pictureScrollArea->DisableTouch = false;
    pictureScrollArea->ResetObj();
  }
  if (pictureContainer) pictureContainer->gameObject()->SetActive(false);
}

void PictureArea::SetSelectedRegion(int32_t colorIndex) {
  if (pictureCreator) pictureCreator->SetSelectedColor(colorIndex);
}

bool PictureArea::ScreenToPixel(engine::Vec2 screenPosition, int32_t& x, int32_t& y) const {
  if (!pictureContainer || !pictureContainer->gameObject()->activeInHierarchy()) return false;
  const engine::Rect rect = pictureContainer->rect();
  const engine::Vec2 local = pictureContainer->ScreenToLocal(screenPosition) + engine::Vec2{rect.width / 2, rect.height / 2};
  // Tested before the casts, which truncate toward zero and would turn -0.4 into pixel 0. The far
  // edges are excluded, so in a picture 500 wide x runs from 0 to 499.
  if (local.x < 0 || local.y < 0 || local.x >= rect.width || local.y >= rect.height) return false;
  x = static_cast<int32_t>(local.x);
  y = static_cast<int32_t>(local.y);
  return true;
}

void PictureArea::OnPictureAreaClicked(engine::Vec2 screenPosition) {
  int32_t x = 0, y = 0;
  if (ScreenToPixel(screenPosition, x, y) && OnPixelClicked) OnPixelClicked(x, y);
}

void PictureArea::ZoomInOnRegion(const Region& region) {
  if (!pictureScrollArea || !pictureContainer) return;
  const float zoom = pictureScrollArea->MaxZoom();
  const engine::Rect rect = pictureContainer->rect();
  const engine::Vec3 scale = pictureContainer->gameObject()->localScale;
  // The content moves opposite to the region's distance from the centre, in scaled units: with
  // width 500, numberX 350, scale 2 and zoom 3, x is -(350 - 250) * 2 * 3 = -600.
  pictureScrollArea->ZoomTo(-(static_cast<float>(region.numberX) - rect.width / 2) * scale.x * zoom,
                            -(static_cast<float>(region.numberY) - rect.height / 2) * scale.y * zoom, zoom);
}

// The region must already be in the level's save record, because the images look there to see
// whether it is coloured.
void PictureArea::NotifyRegionColored(int32_t regionId) {
  if (pictureCreator) pictureCreator->RegionColored(regionId);
  SoundManager::Play(SoundManager::Sound::OnFill);
}

void PictureArea::NotifyLevelCompleted() {
  if (pictureScrollArea) {
    pictureScrollArea->ZoomTo(0, 0, pictureScrollArea->MinZoom());
    pictureScrollArea->DisableTouch = true;
  }
  SoundManager::Play(SoundManager::Sound::soundVictory);
}

}  // namespace Plumwick::PictureColoring
