#pragma once
// The child's works: a grid of the levels started or finished, finished ones first; a level
// completed again moves to the front, a deleted one leaves.
#include <memory>
#include <vector>

#include "colorbynumber/framework/Screen.h"
#include "colorbynumber/library/LevelGrid.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class ScrollRect;
}

namespace Plumwick::PictureColoring {

class MyWorksScreen : public Screen {
 public:
  engine::Ref<engine::ui::ScrollRect> listScrollRect;
  engine::Ref<engine::Object> emptyHint;  // shown while there are no works yet
  std::vector<LevelDataPtr> myWorksLevelDatas;

  void Initialize() override;
  void OnShowing() override;
  LevelGrid::Handler* Grid() const { return listHandler.get(); }

  static MyWorksScreen* Build(engine::Object* parent);

 protected:
  void LateUpdate() override;

 private:
  void OnLevelEvent(const std::string& eventId, const LevelDataPtr& level);
  void UpdateList();

  std::unique_ptr<LevelGrid::Handler> listHandler;
  float laidOutWidth = -1;
};

}  // namespace Plumwick::PictureColoring
