/*
 * Passes the safe area to and from Screen and fits anchors to it: on a screen 1920 high, a safe
 * top at 1800 gives anchorMax.y 0.9375.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect SafeArea::rect() { return Screen::safeArea(); }
void SafeArea::Set(Rect pixels) { Screen::SetSafeArea(&pixels); }
void SafeArea::Reset() { Screen::SetSafeArea(nullptr); }

void SafeArea::FitAnchors(RectTransform& rt) {
  const Vec2Int s = Screen::size();
  // A screen without a size would make the fractions divide by zero, so rt stays as it is.
  if (s.x <= 0 || s.y <= 0) return;
  const Rect r = rect();
  const float w = static_cast<float>(s.x), h = static_cast<float>(s.y);
  const Vec2 offMin = rt.offsetMin(), offMax = rt.offsetMax();
  rt.SetAnchors({r.x / w, r.y / h}, {r.xMax() / w, r.yMax() / h});
  rt.SetOffsetMin(offMin);
  rt.SetOffsetMax(offMax);
}

}  // namespace engine::ui
