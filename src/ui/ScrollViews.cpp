/*
 * Assembles scroll views from a host, a viewport image and a new content rect. Each public builder
 * first makes the clipped content, then adds the layout it needs, and last joins the parts with a
 * ScrollRect on the host. Row leaves its content without a layout; LaidOut can add one afterwards.
 */
#include "ui/ScrollViews.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::ui::ContentSizeFitter;

// Stretched to the viewport's height and zero wide until something sizes it; the pivot on the left
// edge makes it grow to the right.
const Place kRowContent{{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}};  // anchored to the viewport's left edge

engine::ui::RectTransform* ClippedContent(engine::ui::Image& viewport, const std::string& name, const Place& place) {
  // UiFactory::Image turns raycasts off, so they are turned on here, or a drag between the items
  // would not hit the viewport.
  viewport.raycastTarget = true;
  viewport.gameObject()->AddComponent<engine::ui::RectMask2D>();
  return UiFactory::Rect(viewport.gameObject(), name, place);
}

engine::ui::ScrollRect* Scroll(engine::Object& host, engine::ui::Image& viewport, engine::ui::RectTransform* content) {
  auto* scroll = host.AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport.GetComponent<engine::ui::RectTransform>();
  return scroll;
}

}  // namespace

engine::ui::ScrollRect* ScrollViews::Row(engine::Object& host, engine::ui::Image& viewport, const std::string& content) {
  auto* rect = ClippedContent(viewport, content, kRowContent);
  auto* scroll = Scroll(host, viewport, rect);
  scroll->vertical = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  return scroll;
}

engine::ui::RectTransform* ScrollViews::OtherRow(engine::ui::ScrollRect& row, const std::string& content) {
  // The scroll's content stays as it was: the new row does not scroll until the caller assigns it
  // there.
  return UiFactory::Rect(row.viewport->gameObject(), content, kRowContent);
}

engine::ui::HorizontalLayoutGroup* ScrollViews::LaidOut(engine::ui::RectTransform& row, float spacing,
                                                         engine::ui::RectOffset padding) {
  engine::Object* content = row.gameObject();
  auto* layout = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = spacing;
  layout->padding = padding;
  layout->childAlignment = engine::ui::TextAnchor::MiddleLeft;
  // Forced expansion would share out spare room among the items and break the fixed spacing.
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  // Only the width is fitted; the height comes from the row's anchors.
  content->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  return layout;
}

engine::ui::ScrollRect* ScrollViews::Grid(engine::Object& host, engine::ui::Image& viewport, float gap, float top,
                                          float bottom) {
  // Anchored across the viewport's top with the pivot there too, so added rows extend the content
  // downwards and the first row stays put.
  auto* content = ClippedContent(viewport, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
  auto* grid = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->spacing = {gap, gap};
  grid->padding = {gap, gap, top, bottom};
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The caller still has to set constraintCount and cellSize.
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = Scroll(host, viewport, content);
  scroll->horizontal = false;
  scroll->scrollSensitivity = 120;
  return scroll;
}

engine::ui::ScrollRect* ScrollViews::Pager(engine::Object& host, engine::ui::Image& viewport, engine::Vec2 pageSize) {
  // One page high and zero wide at first; no size fitter is added here, so the width is left to
  // whoever fills the pager.
  auto* content = ClippedContent(viewport, "Content", Place::At({0, 0.5f}, {0, 0.5f}, {}, {0, pageSize.y}));
  auto* grid = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = pageSize;
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  auto* scroll = Scroll(host, viewport, content);
  scroll->vertical = false;
  scroll->inertia = false;
  // Clamped or elastic movement would pull the content back against the component that places the
  // pages.
  scroll->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
  return scroll;
}

}  // namespace Plumwick
