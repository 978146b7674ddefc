// The snapping pager: which cell a drag ends on, snaps that clamp or wrap, and the jump that
// keeps the cell when asked for one past the end. A pager of five 100-unit cells seen one
// at a time through a 100-unit view, driven by the drag handlers as the event system calls them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/widgets/ScrollSnap2.h"

namespace {

using engine::Object;
using engine::ui::RectTransform;
using Plumwick::ScrollSnap2;

class ScrollSnapTest : public ::testing::Test {
 protected:
  ScrollSnapTest() { engine::Screen::SetSizeWithoutDevice(1080, 1920); }

  ScrollSnap2* MakePager(int cells, bool wrap = false) {
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>();
    Object* view = Object::Create("Pager", canvas);
    view->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
    view->AddComponent<engine::ui::CanvasGroup>();
    Object* content = Object::Create("Content", view);
    auto* rect = content->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({0, 100});
    content->AddComponent<engine::ui::GridLayoutGroup>()->cellSize = {100, 100};
    scroll->content = rect;
    for (int i = 0; i < cells; ++i) {
      Object* cell = Object::Create(std::to_string(i), content);
      cell->AddComponent<RectTransform>();
      cell->AddComponent<engine::ui::LayoutElement>();
    }
    auto* pager = view->AddComponent<ScrollSnap2>();
    pager->wrapAround = wrap;
    pager->onRelease.AddListener([this](int index) { released.push_back(index); });
    Frames(1);
    return pager;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.BeginFrame(0.02f);
      engine.EndFrame();
    }
  }
  void FinishSnap(ScrollSnap2& pager) {
    for (int i = 0; i < 100 && pager.isLerping; ++i) Frames(1);
  }

  // A drag that leaves the content `cells` cells to the left of where it started (negative:
  // to the right), in steps slow enough not to count as a flick.
  void Drag(ScrollSnap2& pager, float cells) {
    engine::ui::PointerEventData data(nullptr);
    data.pressPosition = {300, 300};
    pager.OnBeginDrag(data);
    const float start = pager.content->anchoredPosition().x;
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
      data.delta = {-cells * 100 / steps, 0};
      data.position = {300 - cells * 100 * i / steps, 300};
      pager.content->SetAnchoredPositionX(start - cells * 100 * i / steps);
      pager.OnDrag(data);
    }
    pager.OnEndDrag(data);
  }

  engine::Engine engine;
  std::vector<int> released;
};

TEST_F(ScrollSnapTest, AReleasedDragSnapsToTheCellItWasDraggedTo) {
  struct Case {
    float dragged;  // cells, towards the next one
    int cell;
  };
  const Case cases[] = {{0.03f, 0}, {0.06f, 1}, {1.03f, 1}, {1.2f, 2}, {-0.06f, 0}, {4.8f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("dragged " + std::to_string(c.dragged) + " cells");
    ScrollSnap2* pager = MakePager(5);
    EXPECT_EQ(pager->CalculateMaxIndex(), 4);
    Drag(*pager, c.dragged);
    EXPECT_EQ(pager->cellIndex, c.cell);
    EXPECT_TRUE(pager->isLerping);
    EXPECT_FALSE(pager->canvasGroup->blocksRaycasts) << "a snap takes no pointer input";
    FinishSnap(*pager);
    EXPECT_FLOAT_EQ(pager->content->anchoredPosition().x, -100.f * c.cell);
    EXPECT_TRUE(pager->canvasGroup->blocksRaycasts);
    Object::Destroy(pager->gameObject()->parent());
    Frames(1);
  }
}

TEST_F(ScrollSnapTest, AFlickMovesOnEvenWhenShort) {
  ScrollSnap2* pager = MakePager(5);
  engine::ui::PointerEventData data(nullptr);
  data.pressPosition = {300, 300};
  pager->OnBeginDrag(data);
  data.delta = {-30, 0};  // 30 px in a 20 ms frame: 1.5 px per ms
  data.position = {297, 300};
  pager->content->SetAnchoredPositionX(-3);
  pager->OnDrag(data);
  pager->OnEndDrag(data);
  EXPECT_EQ(pager->cellIndex, 1);
  EXPECT_FALSE(pager->indexChangeTriggered) << "cleared for the next drag";
}

TEST_F(ScrollSnapTest, SnapsClampWithoutWrapAndMoveToIndexPastTheEndKeepsTheCell) {
  ScrollSnap2* pager = MakePager(5);
  pager->SnapToPrev();
  EXPECT_EQ(pager->cellIndex, 0);
  pager->MoveToIndex(3);
  released.clear();
  pager->MoveToIndex(7);
  EXPECT_EQ(pager->cellIndex, 3);
  EXPECT_EQ(pager->actualIndex, 3);
  EXPECT_EQ(released, std::vector<int>{3}) << "onRelease is raised all the same";
  EXPECT_FLOAT_EQ(pager->content->anchoredPosition().x, -300);
  pager->SnapToIndex(9);
  EXPECT_EQ(pager->cellIndex, 4);
}

TEST_F(ScrollSnapTest, WrapAroundAtTheFirstCellBringsTheLastOneInFrontWithoutAJump) {
  ScrollSnap2* pager = MakePager(5, true);
  Object* content = pager->content->gameObject();
  Object* first = content->FindDescendant("0");
  float firstXAtEnd = 0;
  pager->onLerpComplete.AddListener([&] { firstXAtEnd = pager->content->anchoredPosition().x; });
  Drag(*pager, -0.1f);
  EXPECT_EQ(pager->cellIndex, -1);
  EXPECT_FLOAT_EQ(pager->targetPosition.x, 100);
  FinishSnap(*pager);
  EXPECT_FLOAT_EQ(firstXAtEnd, 100) << "the snap went all the way to the -1 position";
  EXPECT_EQ(pager->cellIndex, 0);
  EXPECT_EQ(content->GetChild(0)->name, "4");
  EXPECT_EQ(first->GetSiblingIndex(), 1);
  // Cell 0 was 100 to the right of the view's left edge and still is.
  EXPECT_FLOAT_EQ(pager->content->anchoredPosition().x + 100 * first->GetSiblingIndex(), 100);
  EXPECT_EQ(pager->CurrentIndex(), 4);
  EXPECT_EQ(pager->actualIndex, -1);
  // The wrap step is off again once the snap is over: a snap inside the range leaves the order.
  pager->SnapToIndex(2);
  FinishSnap(*pager);
  EXPECT_EQ(content->GetChild(0)->name, "4");
}

TEST_F(ScrollSnapTest, AnEmptyPagerNeverWraps) {
  ScrollSnap2* pager = MakePager(0, true);
  EXPECT_LE(pager->CalculateMaxIndex(), 0);
  pager->SnapToNext();
  EXPECT_EQ(pager->cellIndex, 0);
  FinishSnap(*pager);
  EXPECT_EQ(pager->CurrentIndex(), 0);
}

TEST_F(ScrollSnapTest, ElementsAddedAndRemovedResizeTheContent) {
  ScrollSnap2* pager = MakePager(3);
  Object* extra = Object::Create("extra");
  extra->AddComponent<RectTransform>();
  pager->PushLayoutElement(extra->AddComponent<engine::ui::LayoutElement>());
  EXPECT_FLOAT_EQ(pager->content->sizeDelta().x, 400);
  EXPECT_EQ(pager->content->gameObject()->GetChild(3), extra);
  pager->MoveToIndex(3);
  pager->PopLayoutElement();
  EXPECT_FLOAT_EQ(pager->content->sizeDelta().x, 300);
  EXPECT_EQ(pager->cellIndex, 2) << "the cell shown was the one removed";
  Object* front = Object::Create("front");
  front->AddComponent<RectTransform>();
  pager->UnshiftLayoutElement(front->AddComponent<engine::ui::LayoutElement>());
  // The content shifts with the new first element, so what was shown stays in place.
  EXPECT_EQ(pager->cellIndex, 3);
  EXPECT_FLOAT_EQ(pager->content->anchoredPosition().x, -400);
  pager->ShiftLayoutElement();
  EXPECT_EQ(pager->cellIndex, 2);
  EXPECT_FLOAT_EQ(pager->content->anchoredPosition().x, -300);
}

}  // namespace
