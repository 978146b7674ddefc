#pragma once
// A vertical list that fills itself with numbered items: when enabled it empties its grid
// and makes `noOfItems` items from `item`, named "1", "2", ...; AddNewElement adds the next
// one and scrolls to the bottom over 0.2 s. The content is 400 wide and exactly as tall as
// its items (cell height and spacing of the grid).
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace Plumwick {

class DynamicScrollView : public engine::Component {
 public:
  static constexpr float ScrollSeconds = 0.2f;

  int noOfItems = 0;
  engine::Prefab item;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayout;
  engine::Ref<engine::ui::RectTransform> scrollContent;
  engine::Ref<engine::ui::ScrollRect> scrollRect;

  void AddNewElement();

 protected:
  void OnEnable() override;

 private:
  void MakeItem(int number);
  void SetContentHeight();
  engine::Routine MoveToBottom();
};

}  // namespace Plumwick
