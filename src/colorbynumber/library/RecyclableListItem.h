#pragma once
// An item of a recycling list: made once by the list's pool, then set up with one data
// object after another as it moves between cells; Removed when it leaves its cell.
#include "colorbynumber/framework/ClickableListItem.h"

namespace Plumwick::PictureColoring {

template <class T>
class RecyclableListItem : public ClickableListItem {
 public:
  virtual void Initialize(const T& /*data*/) {}
  virtual void Setup(const T& data) = 0;
  virtual void Removed() {}
};

}  // namespace Plumwick::PictureColoring
