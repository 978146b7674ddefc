/*
 * Wraps component properties as tweens by pairing a getter and a setter lambda for Tweens::To. The
 * lambdas hold the raw component pointer, and the same pointer is passed as the tween's target,
 * which ties the tween's life to the component.
 */
#include "engine/ui/UiTweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

TweenHandle UiTweens::Fade(Graphic* g, float endAlpha, float duration) {
  return Tweens::To<float>(
      g, [g] { return g->color().a; },
      [g](float a) {
        // The colour is read again at each step, so a change of red, green or blue made during the
        // fade survives.
        engine::Color c = g->color();
        c.a = a;
        g->SetColor(c);
      },
      endAlpha, duration);
}

TweenHandle UiTweens::Color(Graphic* g, engine::Color endValue, float duration) {
  return Tweens::To<engine::Color>(g, [g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, endValue, duration);
}

TweenHandle UiTweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Tweens::To<float>(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, duration);
}

TweenHandle UiTweens::FillAmount(Image* image, float endValue, float duration) {
  return Tweens::To<float>(image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
                           endValue, duration);
}

TweenHandle UiTweens::AnchorPos(RectTransform* rt, Vec2 endValue, float duration) {
  return Tweens::To<Vec2>(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vec2 p) { rt->SetAnchoredPosition(p); },
                          endValue, duration);
}

TweenHandle UiTweens::AnchorPosX(RectTransform* rt, float endValue, float duration) {
  return Tweens::To<float>(rt, [rt] { return rt->anchoredPosition().x; }, [rt](float x) { rt->SetAnchoredPositionX(x); },
                           endValue, duration);
}

TweenHandle UiTweens::AnchorPosY(RectTransform* rt, float endValue, float duration) {
  return Tweens::To<float>(rt, [rt] { return rt->anchoredPosition().y; }, [rt](float y) { rt->SetAnchoredPositionY(y); },
                           endValue, duration);
}

TweenHandle UiTweens::SizeDelta(RectTransform* rt, Vec2 endValue, float duration) {
  return Tweens::To<Vec2>(rt, [rt] { return rt->sizeDelta(); }, [rt](Vec2 s) { rt->SetSizeDelta(s); }, endValue, duration);
}

TweenHandle UiTweens::PunchScale(Object* object, Vec3 punch, float duration, int vibrato) {
  // The scale is taken at the call, not at the tween's first step, and the punch ends on this
  // value.
  auto base = std::make_shared<Vec3>(object->localScale);
  auto progress = std::make_shared<float>(0.f);
  // At least one swing, since zero would make the sine flat and the punch invisible.
  const float swings = static_cast<float>(std::max(1, vibrato));
  TweenHandle tween = Tweens::To<float>(
      object, [progress] { return *progress; },
      [object, base, progress, punch, swings](float t) {
        *progress = t;
        // A sine of `swings` half-waves under a shrinking envelope. With 10 swings, t = 0.05 gives
        // sin(π/2) × 0.95 = 0.95 of the punch; at t = 1 the factor 1 - t brings it to zero.
        const float k = std::sin(t * Mathf::PI * swings) * (1 - t);
        object->localScale = *base + punch * k;
      },
      1.f, duration);
  // Linear, because the curve above already shapes the motion and easing would distort its rhythm.
  tween->SetEase(Ease::Linear);
  return tween;
}

}  // namespace engine::ui
