#pragma once
// One mesh of a level picture, drawn straight from the region triangles: a batch of regions
// (white while uncoloured, their palette colour once coloured), optionally the black
// rectangle under everything, whose gaps between regions are the picture's lines. The
// highlight image instead draws only the uncoloured regions of the selected colour, with the
// repeating highlight texture (HighlightTexture), one tile every HighlightTexture::Side level
// pixels.
//
// The mesh is kept between changes: selecting a colour or colouring a region rewrites only
// the vertex colours of the regions concerned, in the drawn mesh too (and the small
// highlight mesh is made again); an uncoloured region of the selected colour is drawn black
// in a normal image, which shows exactly what leaving it out over the black background
// would. Rebuild() makes everything from scratch.
//
// Lifecycle: Setup for a level (the image holds the level's geometry until Clear or the next
// Setup, so the loading queue may unload it meanwhile), then any number of changes.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "colorbynumber/levels/LevelData.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace Plumwick::PictureColoring {

class LevelSaveData;

class PictureImage : public engine::ui::Graphic {
 public:
  // The batch is regions [regionIndexOffset, regionIndexOffset + regionCount) of the level.
  void Setup(const LevelDataPtr& levelData, int32_t regionIndexOffset, int32_t regionCount, bool createBackground,
             bool displaySelectedRegions);
  void SetSelectedColor(int32_t colorIndex);
  // Region id was coloured: recolours it (normal image) or drops it (highlight image).
  void RegionColored(int32_t regionId);
  // Every vertex made again from the level.
  void Rebuild();
  void Clear();

  void SetTexture(std::shared_ptr<engine::Texture> texture);
  engine::Texture* mainTexture() const override { return texture_.get(); }

  const LevelDataPtr& levelData() const { return levelData_; }
  std::span<const Region> regions() const { return regions_; }
  int32_t regionIndexOffset() const { return regionIndexOffset_; }
  bool createBackground() const { return createBackground_; }
  bool displaySelectedRegions() const { return displaySelectedRegions_; }
  int32_t selectedColorIndex() const { return selectedColorIndex_; }
  // The mesh as it will be drawn (built first when needed).
  const std::vector<engine::Vertex>& Vertices() { Refresh(); return vertices_; }
  const std::vector<int>& Indices() { Refresh(); return indices_; }

 protected:
  void PopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  bool IsColored(int32_t regionId) const;
  bool IsSelected(const Region& region) const;
  engine::Color32 RegionColor(const Region& region) const;
  void Recolor(int32_t k);
  void RecolorColor(int32_t colorIndex);
  void AppendRegion(const Region& region, engine::Vec2 offset);
  void Refresh();

  LevelDataPtr levelData_;
  std::shared_ptr<const LevelFileData> geometry_;
  std::shared_ptr<LevelSaveData> record_;
  std::span<const Region> regions_;
  int32_t regionIndexOffset_ = 0;
  bool createBackground_ = false;
  bool displaySelectedRegions_ = false;
  int32_t selectedColorIndex_ = -1;
  std::shared_ptr<engine::Texture> texture_;

  std::vector<engine::Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int32_t> regionStart_;               // first vertex of each region (normal image)
  std::vector<std::vector<int32_t>> regionsByColor_;  // batch positions by colour index
  engine::Rect builtFor_;
  bool stale_ = true;  // the cached mesh must be made again
};

}  // namespace Plumwick::PictureColoring
