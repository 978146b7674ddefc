#pragma once
// Tween shortcuts for UI components, on top of Tweens::To. Each tween's target is the
// component, so it dies with it; the fluent setters (SetEase, SetDelay, OnComplete) follow.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  static TweenHandle Fade(Graphic* graphic, float endAlpha, float duration);
  static TweenHandle Color(Graphic* graphic, engine::Color endValue, float duration);
  static TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration);
  static TweenHandle FillAmount(Image* image, float endValue, float duration);
  static TweenHandle AnchorPos(RectTransform* rect, Vec2 endValue, float duration);
  static TweenHandle AnchorPosX(RectTransform* rect, float endValue, float duration);
  static TweenHandle AnchorPosY(RectTransform* rect, float endValue, float duration);
  static TweenHandle SizeDelta(RectTransform* rect, Vec2 endValue, float duration);
  // Scale kicked by punch (relative), swinging back `vibrato` times, ending where it began.
  static TweenHandle PunchScale(Object* object, Vec3 punch, float duration, int vibrato = 10);
};

}  // namespace engine::ui
