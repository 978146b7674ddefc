#pragma once
// The row of numbered swatches under the picture, one per palette colour of the active
// level. Tapping a swatch selects its colour; when a colour is finished its swatch leaves the
// row and the next colour is selected.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "colorbynumber/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace Plumwick::PictureColoring {

class ColorListItem;

class ColorList : public engine::Component {
 public:
  static inline engine::Ref<ColorList> instance;

  // Scene data.
  engine::Prefab colorListItemPrefab;
  engine::Ref<engine::Object> colorListContainer;

  std::function<void(int32_t colorIndex)> OnColorSelected;

  void Initialize();
  void Setup(int32_t selectedColorIndex);
  void Clear();
  void CheckCompleted(int32_t colorIndex);
  int32_t SelectedColorIndex() const { return selectedColorIndex; }
  const std::vector<engine::Ref<ColorListItem>>& Items() const { return colorListItems; }
  void OnItemClicked(int32_t index);

 protected:
  void Awake() override { instance = this; }

 private:
  void Select(int32_t index);
  int32_t NextIncomplete(int32_t after) const;

  std::unique_ptr<ObjectPool> colorListItemPool;
  std::vector<engine::Ref<ColorListItem>> colorListItems;
  int32_t selectedColorIndex = 0;
};

}  // namespace Plumwick::PictureColoring
