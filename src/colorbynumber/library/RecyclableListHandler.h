/*
 * Moves a window of item-filled cells, topItemIndex to bottomItemIndex, over a vector of data.
 * Setup connects the scroll listener and fills the first view; UpdateDataObjects and Reset start
 * again from the top. A scroll goes to UpdateList, where Recycle trims the ends that left the view
 * and Fill extends the window in both directions. Data object i belongs to placeholder i, and
 * visibility is measured from the placeholders' rectangles, so the layout must be rebuilt before
 * items are handed out.
 */
#pragma once
// A grid of many cells of which only those in view hold a real item. Every data object gets
// an empty placeholder cell (so the grid keeps its layout and scroll size); items come from
// a pool into the placeholders that scroll into view and go back to it when they scroll
// out (Removed tells them, so a pending load is withdrawn).
//
// A plain object owned by its screen; the container carries a GridLayoutGroup and sits in
// the scroll view's viewport.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "colorbynumber/framework/ObjectPool.h"
#include "colorbynumber/library/RecyclableListItem.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Plumwick::PictureColoring {

template <class T>
class RecyclableListHandler {
 public:
  using Item = RecyclableListItem<T>;

  RecyclableListHandler(std::vector<T> data, engine::Prefab prefab, engine::ui::RectTransform* container,
                        engine::ui::ScrollRect* scroll)
      : dataObjects(std::move(data)), listContainer(container), listScrollRect(scroll) {
    // The pool's container is a child of the list container and stays inactive, so idle items
    // parented there are not shown.
    engine::Object* poolContainer = engine::Object::Create("pool_container", container->gameObject());
    poolContainer->AddComponent<engine::ui::RectTransform>();
    poolContainer->SetActive(false);
    listItemPool = std::make_unique<ObjectPool>(std::move(prefab), 0, poolContainer, 0);
  }

  // Set the callbacks and listItemSize before Setup, which already creates the first cells and
  // items. A later size affects only placeholders made after it.
  std::function<void(Item*)> OnListItemCreated;
  std::function<void(const T&)> OnListItemClicked;
  engine::Vec2 listItemSize{100, 100};

  void Setup() {
    if (listScrollRect) {
      // The listener keeps a plain this pointer, so the handler must stay alive while the scroll
      // rect can still call it. Call Setup once, or each scroll is handled twice.
      listScrollRect->onValueChanged.AddListener([this](engine::Vec2) { OnListScrolled(); }, listScrollRect.get());
    }
    SyncPlaceholders();
    Rebuild();
    Reset();
  }
  void UpdateDataObjects(std::vector<T> data) {
    dataObjects = std::move(data);
    SyncPlaceholders();
    Reset();
  }
  // The order matters: the position is zeroed and leftover movement stopped, old items go back to
  // the pool, and the layout is rebuilt before UpdateList measures which cells are in view.
  void Reset() {
    if (listContainer) listContainer->SetAnchoredPosition({listContainer->anchoredPosition().x, 0});
    if (listScrollRect) listScrollRect->StopMovement();
    RemoveAllItems();
    Rebuild();
    UpdateList(true);
  }
  // The items in view set up again with their data (badges, thumbnails).
  void Refresh() {
    // The index is -1 until the first fill. An empty list has top 0 and bottom -1, so the loop
    // below doesn't run.
    if (topItemIndex < 0) return;
    for (int i = topItemIndex; i <= bottomItemIndex && i < static_cast<int>(placeholders.size()); ++i)
      if (Item* item = ItemAt(i)) item->Setup(dataObjects[static_cast<size_t>(i)]);
  }
  // Scrolling: items of cells that left the view go back, cells that came in get items.
  void OnListScrolled() { UpdateList(false); }

  const std::vector<T>& DataObjects() const { return dataObjects; }
  int TopItemIndex() const { return topItemIndex; }
  int BottomItemIndex() const { return bottomItemIndex; }
  size_t CreatedItemCount() const { return listItemPool->CreatedCount(); }
  int ItemsInUse() const {
    int n = 0;
    for (size_t i = 0; i < placeholders.size() && i < dataObjects.size(); ++i) n += ItemAt(static_cast<int>(i)) != nullptr;
    return n;
  }
  engine::ui::RectTransform* Placeholder(int i) const { return placeholders[static_cast<size_t>(i)].get(); }

 private:
  void Rebuild() {
    if (listContainer) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(listContainer.get());
  }
  // Placeholders are never destroyed, just switched off. Going from 10 data objects to 4 leaves 6
  // inactive; going on to 12 reactivates those and creates 2.
  void SyncPlaceholders() {
    const size_t n = dataObjects.size();
    for (size_t i = 0; i < placeholders.size() && i < n; ++i) placeholders[i]->gameObject()->SetActive(true);
    while (placeholders.size() < n) {
      engine::Object* cell = engine::Object::Create("list_item", listContainer->gameObject());
      auto* rect = cell->AddComponent<engine::ui::RectTransform>();
      rect->SetSizeDelta(listItemSize);
      placeholders.emplace_back(rect);
    }
    for (size_t i = n; i < placeholders.size(); ++i) placeholders[i]->gameObject()->SetActive(false);
  }
  // activeSelf looks at the item alone, not its parents, so an item in a switched-off placeholder
  // is still found and can be returned to the pool.
  Item* ItemAt(int i) const {
    engine::Object* cell = placeholders[static_cast<size_t>(i)]->gameObject();
    for (int c = 0; c < cell->childCount(); ++c)
      if (auto* item = cell->GetChild(c)->template GetComponent<Item>(); item && cell->GetChild(c)->activeSelf()) return item;
    return nullptr;
  }
  // Only vertical overlap counts, and a cell that merely touches the edge is out of view. Without
  // a viewport every cell counts as visible and gets an item.
  bool IsVisible(int i) const {
    const engine::ui::RectTransform* view = listScrollRect && listScrollRect->viewport ? listScrollRect->viewport.get() : nullptr;
    if (!view) return true;
    const engine::Rect cell = placeholders[static_cast<size_t>(i)]->WorldRect();
    const engine::Rect port = view->WorldRect();
    return cell.y < port.yMax() && cell.yMax() > port.y;
  }
  int Count() const { return static_cast<int>(std::min(dataObjects.size(), placeholders.size())); }
  // Walks from start until the first cell out of view and returns the last one in view, or start
  // itself if none was. With cells 4 to 9 in view, Fill(6, -1) serves 6, 5 and 4, stops at 3 and
  // returns 4.
  int Fill(int start, int step) {
    int last = start;
    for (int i = start; i >= 0 && i < Count() && IsVisible(i); i += step) {
      if (!ItemAt(i)) GiveItem(i);
      last = i;
    }
    return last;
  }
  void UpdateList(bool reset) {
    if (reset) {
      topItemIndex = 0;
      bottomItemIndex = Count() == 0 ? -1 : Fill(0, 1);
      return;
    }
    if (Count() == 0) return;
    // Say the window is 6 to 11 and the view moves to 9 to 14: Recycle removes 6, 7 and 8, the
    // upward Fill stays at 9, and the downward Fill adds 12, 13 and 14.
    Recycle();
    topItemIndex = Fill(topItemIndex, -1);
    bottomItemIndex = Fill(bottomItemIndex, 1);
  }
  void Recycle() {
    const int n = Count();
    topItemIndex = std::clamp(topItemIndex, 0, n - 1);
    bottomItemIndex = std::clamp(bottomItemIndex, 0, n - 1);
    while (topItemIndex <= bottomItemIndex && !IsVisible(topItemIndex)) RemoveItem(topItemIndex++);
    while (bottomItemIndex >= topItemIndex && !IsVisible(bottomItemIndex)) RemoveItem(bottomItemIndex--);
    if (topItemIndex <= bottomItemIndex) return;
    // The whole old range scrolled out: find the first cell now in view.
    const int k = topItemIndex < n ? topItemIndex : bottomItemIndex;
    // The first loop has emptied the window, so top is one past bottom: after 6 to 8, the search
    // starts at 9, or at the last cell if there is no next one. World y grows upwards, so a cell
    // above the view means searching higher indices.
    const engine::Rect cell = placeholders[static_cast<size_t>(std::clamp(k, 0, n - 1))]->WorldRect();
    // A viewport exists here, because IsVisible can only have returned false with one.
    const engine::Rect port = listScrollRect->viewport->WorldRect();
    int found = std::clamp(k, 0, n - 1);
    if (cell.y > port.yMax()) {
      while (found < n - 1 && !IsVisible(found)) ++found;
    } else {
      while (found > 0 && !IsVisible(found)) --found;
    }
    topItemIndex = bottomItemIndex = found;
  }
  void GiveItem(int i) {
    bool made = false;
    engine::Object* object = listItemPool->GetObject(placeholders[static_cast<size_t>(i)]->gameObject(), made);
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) return;
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) rect->Stretch();
    item->Index = i;
    const T& data = dataObjects[static_cast<size_t>(i)];
    if (OnListItemClicked) {
      item->Data = data;
      item->OnListItemClicked = [this](int32_t, const std::any& clicked) {
        if (const T* value = std::any_cast<T>(&clicked); value && OnListItemClicked) OnListItemClicked(*value);
      };
    }
    // Creation work runs once per pooled item, before its first Setup; reused items go straight to
    // Setup with their new data.
    if (made) {
      if (OnListItemCreated) OnListItemCreated(item);
      item->Initialize(data);
    }
    item->Setup(data);
  }
  // A cell without an item is skipped, which lets RemoveAllItems try each index. Removed runs
  // after the return to the pool, so an override shouldn't rely on the item still being in its
  // cell.
  void RemoveItem(int i) {
    if (i < 0 || i >= static_cast<int>(placeholders.size())) return;
    Item* item = ItemAt(i);
    if (!item) return;
    listItemPool->ReturnObjectToPool(item->gameObject()->template GetComponent<PoolObject>());
    item->Removed();
  }
  void RemoveAllItems() {
    for (int i = 0; i < static_cast<int>(placeholders.size()); ++i) RemoveItem(i);
  }

  std::vector<T> dataObjects;
  engine::Ref<engine::ui::RectTransform> listContainer;
  engine::Ref<engine::ui::ScrollRect> listScrollRect;
  std::unique_ptr<ObjectPool> listItemPool;
  std::vector<engine::Ref<engine::ui::RectTransform>> placeholders;
  int topItemIndex = -1;
  int bottomItemIndex = -1;
};

}  // namespace Plumwick::PictureColoring
