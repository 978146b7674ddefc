/*
 * Carries out a click on a pen: it resets the row, passes the colour to the active glow
 * controller, then raises the pen and scrolls it into view. Pens know the controller only as
 * GlowPens, so one button serves both modes. Awake must have recorded the resting place before the
 * first click, since each move is measured from it.
 */
#include "glow/SetGlowColor.h"

#include <algorithm>

#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "glow/GlowManager.h"
#include "glow/LineCreator.h"

namespace Plumwick {
namespace {

void RiseTo(engine::Object* pen, float y) {
  if (auto* rect = pen->GetComponent<engine::ui::RectTransform>())
    engine::ui::UiTweens::AnchorPosY(rect, y, SetGlowColor::TweenTime)->SetEase(engine::Ease::Flash);
}

// The pen row scrolls just far enough that the whole pen shows, with a little room beside it.
void ScrollIntoView(engine::Object* pen) {
  constexpr float kRoom = 24;
  auto* scroll = pen->GetComponentInParent<engine::ui::ScrollRect>();
  auto* rect = pen->GetComponent<engine::ui::RectTransform>();
  if (!scroll || !rect || !scroll->content || !scroll->viewport) return;
  const float view = scroll->viewport->rect().width;
  const float length = scroll->content->rect().width;
  const float left = rect->anchoredPosition().x - kRoom;
  const float right = rect->anchoredPosition().x + rect->rect().width + kRoom;
  // The content moves left as the row scrolls, so the scroll offset is its negated x. With a view
  // of 600, a row of 1500 and a pen at 700 that is 100 wide, right is 824, and an offset of 0
  // becomes 224.
  float offset = -scroll->content->anchoredPosition().x;
  if (right > offset + view) offset = right - view;
  // Tested after the right side, so a pen wider than the view shows its left end.
  if (left < offset) offset = left;
  // The inner max keeps the upper limit at 0 when the row is shorter than the view; std::clamp
  // needs ordered limits.
  offset = std::clamp(offset, 0.f, std::max(0.f, length - view));
  scroll->StopMovement();
  scroll->content->SetAnchoredPositionX(-offset);
}

}  // namespace

GlowPens* GlowPens::Current() {
  if (LineCreator::instance) return LineCreator::instance.get();
  if (GlowManager::instance) return GlowManager::instance.get();
  return nullptr;
}

void SetGlowColor::Awake() {
  if (gameObject()->childCount() > 0)
    if (auto* image = gameObject()->GetChild(0)->GetComponent<engine::ui::Image>()) m_color = image->color();
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) currentPos = rect->anchoredPosition();
}

void SetGlowColor::Set_Color() {
  SoundManager::Play(SoundManager::Sound::SelectColor);
  GlowPens* pens = GlowPens::Current();
  if (!pens) return;
  if (engine::Object* content = pens->PenContent()) {
    for (int i = 0; i < content->childCount(); ++i) {
      engine::Object* pen = content->GetChild(i);
      // Children without a SetGlowColor are skipped, so the row may hold other objects.
      if (auto* other = pen->GetComponent<SetGlowColor>()) RiseTo(pen, other->currentPos.y);
    }
  }
  pens->UsePen(m_color, isGradiant);
  if (!isGradiant)
    if (engine::ui::Image* border = pens->PenBorder()) engine::ui::UiTweens::Color(border, m_color, TweenTime);
  // The target is the stored height plus Raise, not the present height, so repeated clicks do not
  // push the pen higher.
  RiseTo(gameObject(), currentPos.y + Raise);
  ScrollIntoView(gameObject());
}

}  // namespace Plumwick
