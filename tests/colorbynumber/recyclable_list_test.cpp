// The recycling grid of the library and the works: only cells in view hold items, items come
// back from the pool as the grid scrolls, and items that leave withdraw what they wait for,
// however fast the child scrolls.
#include <gtest/gtest.h>

#include <vector>

#include "CbnFixtures.h"
#include "colorbynumber/library/LevelGrid.h"
#include "colorbynumber/library/RecyclableListHandler.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Plumwick::PictureColoring {
namespace {

// An item that waits for something (as a thumbnail waits for its geometry) from Setup on.
class WaitingItem : public RecyclableListItem<int> {
 public:
  static inline int setups = 0, removals = 0, withdrawn = 0;
  int shown = -1;
  bool waiting = false;
  void Setup(const int& data) override {
    ++setups;
    shown = data;
    waiting = true;
  }
  void Removed() override {
    ++removals;
    if (waiting) ++withdrawn;
    waiting = false;
  }
};

class RecyclableListTest : public ::testing::Test {
 protected:
  RecyclableListTest() {
    WaitingItem::setups = WaitingItem::removals = WaitingItem::withdrawn = 0;
    engine::Object* canvas = cbntest::OverlayCanvas();
    scroll = LevelGrid::BuildScrollView(canvas, "Grid", 0);
    grid = scroll->content->gameObject()->GetComponent<engine::ui::GridLayoutGroup>();
    LevelGrid::SquareCells(*grid, 1000);
  }
  void Make(int count) {
    std::vector<int> data;
    for (int i = 0; i < count; ++i) data.push_back(i);
    engine::Prefab prefab{"WaitingItem", [](engine::Object* parent) {
      engine::Object* o = engine::Object::Create("WaitingItem", parent);
      o->AddComponent<engine::ui::RectTransform>();
      o->AddComponent<engine::ui::Button>();
      o->AddComponent<WaitingItem>();
      return o;
    }};
    list = std::make_unique<RecyclableListHandler<int>>(data, prefab, scroll->content.get(), scroll);
    list->Setup();
  }
  void ScrollTo(float y) {
    scroll->content->SetAnchoredPosition({0, y});
    list->OnListScrolled();
  }
  bool InView(int i) const {
    const engine::Rect cell = list->Placeholder(i)->WorldRect(), port = scroll->viewport->WorldRect();
    return cell.y < port.yMax() && cell.yMax() > port.y;
  }
  // Every cell in view shows its own data; no cell out of view holds an item.
  void ExpectItemsExactlyInView() {
    int inView = 0;
    for (int i = 0; i < static_cast<int>(list->DataObjects().size()); ++i) {
      engine::Object* cell = list->Placeholder(i)->gameObject();
      const WaitingItem* item = nullptr;
      for (int c = 0; c < cell->childCount(); ++c)
        if (cell->GetChild(c)->activeSelf())
          if (auto* found = cell->GetChild(c)->GetComponent<WaitingItem>()) item = found;
      inView += InView(i);
      EXPECT_EQ(item != nullptr, InView(i)) << "cell " << i;
      if (item) {
        EXPECT_EQ(item->shown, i);
      }
    }
    EXPECT_GT(inView, 0);
    EXPECT_EQ(list->ItemsInUse(), inView);
  }
  int CellsPerScreenPlusTwoRows() const {
    const float row = grid->cellSize.y + grid->spacing.y;
    const int rows = static_cast<int>(scroll->viewport->rect().height / row) + 2;
    return (rows + 2) * grid->constraintCount;
  }

  cbntest::EngineWorld world;
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::GridLayoutGroup* grid = nullptr;
  std::unique_ptr<RecyclableListHandler<int>> list;
};

TEST_F(RecyclableListTest, OnlyTheCellsInViewHoldItemsWhileScrolling) {
  Make(500);
  ExpectItemsExactlyInView();
  const float height = scroll->content->rect().height;
  // Slowly down a few rows, then in big jumps to the bottom and back to the top.
  for (float y = 0; y < 1500; y += 37) ScrollTo(y);
  ExpectItemsExactlyInView();
  for (float y : {9000.f, 30000.f, height - 1000, 15000.f, 400.f, 0.f}) {
    ScrollTo(y);
    SCOPED_TRACE(y);
    ExpectItemsExactlyInView();
  }
  EXPECT_LE(static_cast<int>(list->CreatedItemCount()), CellsPerScreenPlusTwoRows());
  EXPECT_EQ(WaitingItem::withdrawn, WaitingItem::removals) << "every item that left withdrew its wait";
  EXPECT_EQ(WaitingItem::setups - WaitingItem::removals, list->ItemsInUse());
}

TEST_F(RecyclableListTest, NewDataStartsAtTheTopAndRefreshRedoesTheItemsInView) {
  Make(60);
  ScrollTo(3000);
  list->UpdateDataObjects({7, 8, 9});
  EXPECT_EQ(scroll->content->anchoredPosition().y, 0);
  EXPECT_EQ(list->ItemsInUse(), 3);
  const int before = WaitingItem::setups;
  list->Refresh();
  EXPECT_EQ(WaitingItem::setups, before + 3);
  list->UpdateDataObjects({});
  EXPECT_EQ(list->ItemsInUse(), 0);
  ScrollTo(100);  // nothing to show, nothing breaks
}

}  // namespace
}  // namespace Plumwick::PictureColoring
