#pragma once
// The library: a row of category tabs ("All" and each category) over a grid of the levels of
// the chosen tab. Badges and thumbnails of the cells in view are redone whenever the screen
// shows and whenever a level is played, completed, deleted or unlocked.
#include <cstdint>
#include <memory>
#include <vector>

#include "colorbynumber/framework/ObjectPool.h"
#include "colorbynumber/framework/Screen.h"
#include "colorbynumber/library/LevelGrid.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class ScrollRect;
}

namespace Plumwick::PictureColoring {

class CategoryListItem;

class LibraryScreen : public Screen {
 public:
  // Scene data.
  engine::Ref<engine::Object> categoryListContainer;
  engine::Ref<engine::ui::ScrollRect> levelListScrollRect;

  void Initialize() override;
  void OnShowing() override;
  void SelectCategory(int32_t index);
  int32_t ActiveCategoryIndex() const { return activeCategoryIndex; }
  const std::vector<engine::Ref<CategoryListItem>>& Tabs() const { return activeCategoryListItems; }
  LevelGrid::Handler* Grid() const { return levelListHandler.get(); }

  static LibraryScreen* Build(engine::Object* parent);

 protected:
  void LateUpdate() override;

 private:
  void SetupCategoryList();
  void SetupLibraryList();
  void OnCategoryClicked(int32_t index);

  std::unique_ptr<ObjectPool> categoryListItemPool;
  std::unique_ptr<LevelGrid::Handler> levelListHandler;
  std::vector<engine::Ref<CategoryListItem>> activeCategoryListItems;
  int32_t activeCategoryIndex = -1;
  float laidOutWidth = -1;
};

}  // namespace Plumwick::PictureColoring
