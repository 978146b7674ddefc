#pragma once
// The layout contracts. A layout rebuild of a root runs, per axis (horizontal, then vertical):
//   1. CalculateLayoutInput* on every ILayoutElement, children before parents (through
//      layout groups only), so a group can sum its children's sizes;
//   2. SetLayout* on every ILayoutController, parents before children, self controllers
//      (ContentSizeFitter) before groups on the same object.
// Sizes < 0 mean "no value": the next element by priority decides, or the default.
#include <cstdint>

namespace engine::ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // A digest of everything the layout depends on that nobody reports (its own fields, its
  // rectangle's size, which children are active); a change schedules a rebuild.
  virtual uint64_t LayoutSignature() const { return 0; }
};

// Controls its children's rectangles.
class ILayoutGroup : public ILayoutController {};
// Controls its own rectangle.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
