/*
 * Turns a run of a level's regions into one coloured triangle mesh and caches it, so that small
 * changes need not rebuild it. Setup and Rebuild only mark the cache stale; Refresh fills it again
 * when PopulateMesh next asks for the mesh. A plain image draws all its regions, and a new colour
 * just overwrites vertices in place. A highlight image holds only the selected uncoloured regions,
 * so its mesh is rebuilt instead.
 */
#include "colorbynumber/game/PictureImage.h"

#include <algorithm>

#include "colorbynumber/game/HighlightTexture.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {
constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kBlack{0, 0, 0, 255};
}  // namespace

void PictureImage::Setup(const LevelDataPtr& levelData, int32_t regionIndexOffset, int32_t regionCount,
                         bool createBackground, bool displaySelectedRegions) {
  levelData_ = levelData;
  geometry_ = levelData ? levelData->LevelFileData() : nullptr;
  record_ = levelData ? levelData->LevelSaveData() : nullptr;
  regions_ = {};
  if (geometry_) {
    const auto& all = geometry_->regions;
    const int32_t first = std::clamp(regionIndexOffset, 0, static_cast<int32_t>(all.size()));
    const int32_t count = std::clamp(regionCount, 0, static_cast<int32_t>(all.size()) - first);
    regions_ = std::span<const Region>(all).subspan(static_cast<size_t>(first), static_cast<size_t>(count));
  }
  regionIndexOffset_ = regionIndexOffset;
  createBackground_ = createBackground;
  displaySelectedRegions_ = displaySelectedRegions;
  selectedColorIndex_ = -1;
  regionsByColor_.clear();
  // Stores positions within this image's span, not region ids, for Recolor; regions with a
  // negative colour index are left out.
  for (size_t k = 0; k < regions_.size(); ++k) {
    const int32_t c = regions_[k].colorIndex;
    if (c < 0) continue;
    if (static_cast<size_t>(c) >= regionsByColor_.size()) regionsByColor_.resize(static_cast<size_t>(c) + 1);
    regionsByColor_[static_cast<size_t>(c)].push_back(static_cast<int32_t>(k));
  }
  SetEnabled(true);
  Rebuild();
}

void PictureImage::Clear() {
  levelData_ = nullptr;
  geometry_ = nullptr;
  record_ = nullptr;
  // The span points into the geometry's region list, so it is dropped together with it.
  regions_ = {};
  regionsByColor_.clear();
  selectedColorIndex_ = -1;
  vertices_.clear();
  indices_.clear();
  regionStart_.clear();
  SetEnabled(false);
  SetVerticesDirty();
}

// Texture coordinates are decided while the vertices are built and this call does not mark them
// stale, so set the texture before Setup, as PictureCreator does.
void PictureImage::SetTexture(std::shared_ptr<engine::Texture> texture) {
  texture_ = std::move(texture);
  SetVerticesDirty();
}

bool PictureImage::IsColored(int32_t regionId) const { return record_ && record_->coloredRegions.Contains(regionId); }

bool PictureImage::IsSelected(const Region& region) const {
  return region.colorIndex >= 0 && region.colorIndex == selectedColorIndex_;
}

engine::Color32 PictureImage::RegionColor(const Region& region) const {
  if (IsColored(region.id)) {
    const auto& colors = geometry_->colors;
    return region.colorIndex >= 0 && static_cast<size_t>(region.colorIndex) < colors.size()
               ? engine::Color32::From(colors[static_cast<size_t>(region.colorIndex)])
               : kWhite;
  }
  return IsSelected(region) && !displaySelectedRegions_ ? kBlack : kWhite;
}

void PictureImage::SetSelectedColor(int32_t colorIndex) {
  const int32_t previous = selectedColorIndex_;
  selectedColorIndex_ = colorIndex;
  // While stale, the cached vertices may not match the regions, so colours cannot be patched in
  // place.
  if (displaySelectedRegions_ || stale_) {
    Rebuild();
    return;
  }
  if (previous == colorIndex) return;
  // Both run after selectedColorIndex_ has changed: the old colour's uncoloured regions turn
  // white, the new one's black.
  RecolorColor(previous);
  RecolorColor(colorIndex);
}

void PictureImage::RegionColored(int32_t regionId) {
  // Region ids count through the whole level: with offset 40 and 25 regions, id 50 is k = 10, and
  // id 70 gives 30, which lies outside this image.
  const int32_t k = regionId - regionIndexOffset_;
  if (k < 0 || k >= static_cast<int32_t>(regions_.size())) return;
  if (displaySelectedRegions_ || stale_) {
    if (IsSelected(regions_[static_cast<size_t>(k)]) || stale_) Rebuild();
    return;
  }
  Recolor(k);
}

void PictureImage::RecolorColor(int32_t colorIndex) {
  if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= regionsByColor_.size()) return;
  for (int32_t k : regionsByColor_[static_cast<size_t>(colorIndex)]) Recolor(k);
}

void PictureImage::Recolor(int32_t k) {
  const Region& region = regions_[static_cast<size_t>(k)];
  const engine::Color32 color = RegionColor(region);
  const size_t start = static_cast<size_t>(regionStart_[static_cast<size_t>(k)]);
  const size_t end = start + region.points.size();
  // The cache is updated along with the live mesh, or the next PopulateMesh would copy the old
  // colour back.
  for (size_t i = start; i < end; ++i) vertices_[i].color = color;
  FillVertexColor(start, region.points.size(), color);
}

void PictureImage::Rebuild() {
  stale_ = true;
  SetVerticesDirty();
}

void PictureImage::AppendRegion(const Region& region, engine::Vec2 offset) {
  const engine::Color32 color = RegionColor(region);
  // Triangle indices count from the region's own first point; after the 4 background vertices,
  // index 0 of the first region becomes 4.
  const int base = static_cast<int>(vertices_.size());
  const float minX = static_cast<float>(region.bounds.minX), minY = static_cast<float>(region.bounds.minY);
  const bool textured = displaySelectedRegions_ && texture_;
  constexpr float kTile = HighlightTexture::Side;  // level pixels
  for (const engine::Vec2& p : region.points) {
    const engine::Vec2 picture{p.x + minX, p.y + minY};
    // Taken from the position in the picture, so the hatch runs on from region to region: x = 96
    // gives 0.5 and x = 384 gives 2, two tiles along.
    const engine::Vec2 uv = textured ? engine::Vec2{picture.x / kTile, picture.y / kTile} : engine::Vec2{};
    vertices_.push_back({picture - offset, color, uv});
  }
  for (int32_t index : region.triangles) indices_.push_back(base + index);
}

void PictureImage::Refresh() {
  const engine::ui::RectTransform* rt = rectTransform();
  const engine::Rect rect = rt ? rt->rect() : engine::Rect{};
  // Positions depend on the rectangle's origin, so a resize rebuilds even without a stale mark.
  if (!stale_ && rect == builtFor_) return;
  stale_ = false;
  builtFor_ = rect;
  vertices_.clear();
  indices_.clear();
  regionStart_.clear();
  if (!geometry_ || !gameObject()) return;
  // Picture units have their origin at the rectangle's lower-left corner.
  const engine::Vec2 offset{-rect.x, -rect.y};
  if (createBackground_) {
    const float w = rect.width, h = rect.height;
    for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{0, h}, engine::Vec2{w, h}, engine::Vec2{w, 0}})
      vertices_.push_back({corner - offset, kBlack, {}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(i);
  }
  if (displaySelectedRegions_) {
    for (const Region& region : regions_)
      if (IsSelected(region) && !IsColored(region.id)) AppendRegion(region, offset);
    // regionStart_ stays empty here, which is why highlight images must not reach Recolor.
    return;
  }
  regionStart_.reserve(regions_.size());
  for (const Region& region : regions_) {
    regionStart_.push_back(static_cast<int32_t>(vertices_.size()));
    AppendRegion(region, offset);
  }
}

void PictureImage::PopulateMesh(engine::ui::VertexHelper& vh) {
  Refresh();
  vh.vertices().assign(vertices_.begin(), vertices_.end());
  vh.indices().assign(indices_.begin(), indices_.end());
}

}  // namespace Plumwick::PictureColoring
