#pragma once
// A level's cell in the library and works grids: the picture with the child's colours, and
// its badges (finished, being played, locked with its price). The thumbnail comes from the
// ThumbnailCache, or is drawn once the loading queue has the level's geometry; an item that
// leaves its cell before then withdraws its request.
#include <cstdint>
#include <string>

#include "colorbynumber/levels/LevelData.h"
#include "colorbynumber/library/RecyclableListItem.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick::PictureColoring {

class LevelListItem : public RecyclableListItem<LevelDataPtr> {
 public:
  engine::Ref<engine::ui::RawImage> thumbnail;
  engine::Ref<engine::Object> loadingIndicator;
  engine::Ref<engine::Object> brokenIndicator;  // the picture could not be opened
  engine::Ref<engine::Object> completedIndicator;
  engine::Ref<engine::Object> playedIndicator;
  engine::Ref<engine::Object> lockedIndicator;
  engine::Ref<engine::Object> coinCostContainer;
  engine::Ref<engine::ui::Text> coinCostText;
  std::string levelId;
  int32_t loadId = 0;
  bool isLoading = false;

  void Setup(const LevelDataPtr& level) override;
  void Removed() override;

  static bool IsLocked(LevelData& level);
  // The cell template.
  static engine::Object* Build(engine::Object* parent);

 private:
  void UpdateBadges(LevelData& level);
  void OnLoadManagerFinished(const LevelDataPtr& level, bool success);
  void ShowThumbnail(LevelData& level);
};

}  // namespace Plumwick::PictureColoring
