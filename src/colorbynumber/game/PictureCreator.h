#pragma once
// Builds and owns the meshes of one level picture: the regions cut, in order, into batches of
// at most MaxVertsPerPictureImage points (the first batch also draws the black background),
// then the highlight image of the selected colour when a highlight texture is given (it
// covers the selected colour's uncoloured regions, which the batches then leave white). The
// images are kept and reused from picture to picture; images left over are cleared.
// Used by the game screen, every thumbnail and the level popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "colorbynumber/levels/LevelData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Plumwick::PictureColoring {

class PictureImage;

class PictureCreator : public engine::Component {
 public:
  static constexpr int32_t MaxVertsPerPictureImage = 60000;

  bool isInitialized = false;
  std::vector<engine::Ref<PictureImage>> pictureImages;

  // selectedRegionImage may be null: then no highlight is drawn.
  void Setup(const LevelDataPtr& levelData, std::shared_ptr<engine::Texture> selectedRegionImage);
  // Setup without highlight, at the largest size that fits a square of `side` units: the
  // container takes the picture's shape, this object its size and scale.
  void SetupFitted(const LevelDataPtr& levelData, engine::ui::RectTransform& container, float side);
  void SetSelectedColor(int32_t colorIndex);
  // Every mesh made again from scratch.
  void SetAllDirty();
  // Only what one coloured region changes: its own vertex colours and the highlight.
  void RegionColored(int32_t regionId);
  void Clear();
  engine::ui::RectTransform* RectT() const;

  // Region batches [first, first + count) for a level's point counts.
  struct Batch {
    int32_t first = 0;
    int32_t count = 0;
  };
  static std::vector<Batch> MakeBatches(const std::vector<size_t>& pointCounts);

 private:
  PictureImage* ImageAt(size_t index);
};

}  // namespace Plumwick::PictureColoring
