/*
 * Divides a level's regions among a growing pool of child images and passes selection, colouring
 * and clearing on to them. Setup assigns the pool in order, the batches first and then the
 * highlight image if there is one, and clears the rest. Selecting and colouring skip images
 * without level data, so leftovers from a larger picture stay out of the way. Setup has to run
 * before those calls have an effect.
 */
#include "colorbynumber/game/PictureCreator.h"

#include "colorbynumber/game/PictureImage.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {

engine::ui::RectTransform* PictureCreator::RectT() const { return gameObject()->GetComponent<engine::ui::RectTransform>(); }

std::vector<PictureCreator::Batch> PictureCreator::MakeBatches(const std::vector<size_t>& pointCounts) {
  std::vector<Batch> batches;
  size_t points = 0;
  for (size_t i = 0; i < pointCounts.size(); ++i) {
    // With counts 30000, 20000, 20000, 70000 and 10 the batches are {0, 2}, {2, 1}, {3, 1} and {4,
    // 1}: a region is not split, so one over the limit gets a batch to itself.
    if (batches.empty() || (batches.back().count > 0 && points + pointCounts[i] > MaxVertsPerPictureImage)) {
      batches.push_back({static_cast<int32_t>(i), 0});
      points = 0;
    }
    ++batches.back().count;
    points += pointCounts[i];
  }
  return batches;
}

PictureImage* PictureCreator::ImageAt(size_t index) {
  while (pictureImages.size() <= index) {
    engine::Object* object = engine::Object::Create("picture_image", gameObject());
    object->AddComponent<engine::ui::RectTransform>()->Stretch();
    auto* image = object->AddComponent<PictureImage>();
    image->raycastTarget = false;
    pictureImages.emplace_back(image);
  }
  return pictureImages[index].get();
}

void PictureCreator::SetupFitted(const LevelDataPtr& levelData, engine::ui::RectTransform& container, float side) {
  if (!levelData || !levelData->LevelFileData()) return;
  const float w = static_cast<float>(levelData->LevelFileData()->imageWidth);
  const float h = static_cast<float>(levelData->LevelFileData()->imageHeight);
  if (w <= 0 || h <= 0) return;
  const engine::Vec2 frame{side * (w < h ? w / h : 1), side * (w > h ? h / w : 1)};
  container.SetSizeDelta(frame);
  // A 400 x 200 picture with side 300 gets a 300 x 150 frame and scale 0.75. The cap of 1 keeps a
  // 100 x 50 picture at its own size inside that same frame.
  const float fit = std::min({frame.x / w, frame.y / h, 1.f});
  RectT()->SetSizeDelta({w, h});
  gameObject()->localScale = {fit, fit, 1};
  Setup(levelData, nullptr);
}

void PictureCreator::Setup(const LevelDataPtr& levelData, std::shared_ptr<engine::Texture> selectedRegionImage) {
  if (!isInitialized) {
    ImageAt(0);
    isInitialized = true;
  }
  std::vector<size_t> pointCounts;
  if (levelData && levelData->LevelFileData()) {
    const auto& regions = levelData->LevelFileData()->regions;
    pointCounts.reserve(regions.size());
    for (const Region& region : regions) pointCounts.push_back(region.points.size());
  }
  const std::vector<Batch> batches = MakeBatches(pointCounts);
  size_t next = 0;
  for (const Batch& batch : batches) {
    PictureImage* image = ImageAt(next);
    // A reused image may have been the highlight of the previous picture.
    image->SetTexture(nullptr);
    image->Setup(levelData, batch.first, batch.count, next == 0, false);
    ++next;
  }
  // A geometry without regions still gets its black background from one image; without geometry
  // that image draws nothing.
  if (batches.empty()) {
    ImageAt(0)->SetTexture(nullptr);
    ImageAt(0)->Setup(levelData, 0, 0, true, false);
    next = 1;
  }
  if (selectedRegionImage) {
    PictureImage* image = ImageAt(next);
    image->SetTexture(std::move(selectedRegionImage));
    // Spans all regions, since the selected colour can occur in any batch.
    image->Setup(levelData, 0, static_cast<int32_t>(pointCounts.size()), false, true);
    ++next;
  }
  for (size_t i = next; i < pictureImages.size(); ++i)
    if (pictureImages[i]) pictureImages[i]->Clear();
}

// With a highlight image on top, its opaque hatch covers the selected regions, so the normal
// images need not change when the colour does (they draw those regions white beneath it).
void PictureCreator::SetSelectedColor(int32_t colorIndex) {
  if (!isInitialized) return;
  bool highlighted = false;
  for (const auto& image : pictureImages)
    if (image && image->levelData() && image->displaySelectedRegions()) highlighted = true;
  // The index -1 matches no region, so the batches leave uncoloured regions white; with no
  // highlight image they get the real index and draw the selected ones black.
  for (const auto& image : pictureImages)
    if (image && image->levelData()) image->SetSelectedColor(highlighted && !image->displaySelectedRegions() ? -1 : colorIndex);
}

void PictureCreator::SetAllDirty() {
  if (!isInitialized) return;
  for (const auto& image : pictureImages)
    if (image && image->levelData()) image->Rebuild();
}

void PictureCreator::RegionColored(int32_t regionId) {
  if (!isInitialized) return;
  for (const auto& image : pictureImages)
    if (image && image->levelData()) image->RegionColored(regionId);
}

void PictureCreator::Clear() {
  for (const auto& image : pictureImages)
    if (image) image->Clear();
}

}  // namespace Plumwick::PictureColoring
