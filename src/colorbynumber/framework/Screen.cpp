/*
 * Shows and hides a screen by fading or sliding it while its object stays active; visibility is
 * the canvas group's alpha and input flags. Show and Hide record the wanted state in shown_, run
 * Transition and then call OnShowing or OnHiding without waiting for the animation to end.
 */
#include "colorbynumber/framework/Screen.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace Plumwick::PictureColoring {

engine::ui::RectTransform* Screen::RectT() const { return gameObject()->GetComponent<engine::ui::RectTransform>(); }

engine::ui::CanvasGroup* Screen::CG() {
  auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  return group ? group : gameObject()->AddComponent<engine::ui::CanvasGroup>();
}

// Keeps the screen's content out of notches: its edges follow the safe area.
void Screen::Start() {
  engine::ui::RectTransform* rect = RectT();
  engine::ui::Canvas* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
  // Only a screen directly under its canvas is adjusted; a nested one keeps its layout.
  if (!rect || !canvas || !rect->parentRect() || rect->parentRect()->gameObject() != canvas->gameObject()) return;
  const float scale = canvas->rootCanvas()->scaleFactor();
  const engine::Rect safe = engine::ui::SafeArea::rect();
  const engine::Vec2Int screen = canvas->rootCanvas()->targetSize();
  if (scale <= 0) return;
  // Dividing by the canvas scale turns pixels into canvas units: with scale 2, height 2400 and a
  // safe area from 60 to 2300, the bottom offset becomes 30 and the top one -50.
  rect->SetOffsetMin({rect->offsetMin().x, safe.y / scale});
  rect->SetOffsetMax({rect->offsetMax().x, -(static_cast<float>(screen.y) - safe.yMax()) / scale});
}

void Screen::Show(bool back, bool immediate) {
  shown_ = true;
  Transition(showTransition, true, back, immediate);
  OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
  shown_ = false;
  Transition(hideTransition, false, back, immediate);
  OnHiding();
}

void Screen::SetVisible(bool visible) {
  engine::ui::CanvasGroup* group = CG();
  group->alpha = visible ? 1.f : 0.f;
  group->interactable = visible;
  group->blocksRaycasts = visible;
}

void Screen::Transition(const TransitionInfo& info, bool show, bool back, bool immediate) {
  if (!info.animate) {
    UIAnimation::DestroyAllAnimations(gameObject());
    SetVisible(show);
    // An earlier slide may have left the screen a full width to the side.
    if (show) RectT()->SetAnchoredPositionX(0);
  } else {
    SetVisible(true);
    // A screen on its way out stops taking taps as soon as the transition begins.
    CG()->interactable = CG()->blocksRaycasts = show;
    const float duration = immediate ? 0.f : info.animationDuration;
    UIAnimation* animation = nullptr;
    if (info.animationType == AnimationType::Fade) {
      animation = UIAnimation::Alpha(gameObject(), show ? 0.f : 1.f, show ? 1.f : 0.f, duration);
    } else {
      const float w = RectT()->rect().width;
      // With w = 1080, a forward show slides from 1080 to 0 and a forward hide from 0 to -1080;
      // going back, they run from -1080 to 0 and from 0 to 1080.
      const float from = show ? (back ? -w : w) : 0.f;
      const float to = show ? 0.f : (back ? w : -w);
      animation = UIAnimation::PositionX(gameObject(), from, to, duration);
    }
    animation->style = info.animationStyle;
    animation->animationCurve = info.animationCurve;
    animation->startOnFirstFrame = true;
    if (!show) {
      engine::Ref<Screen> self(this);
      animation->OnAnimationFinished = [self](engine::Object*) {
        // The screen may have been shown again before the hide finished, and must then stay
        // visible.
        if (self && !self->shown_) self->SetVisible(false);
      };
    }
    animation->Play();
    // An immediate hide takes effect here, without waiting for the zero-length animation to
    // finish.
    if (!show && immediate) SetVisible(false);
  }
  if (info.onTransition) info.onTransition();
}

}  // namespace Plumwick::PictureColoring
