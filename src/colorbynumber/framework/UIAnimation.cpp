/*
 * Animates one property of an object over time. The factories fetch or create the component
 * through Make, the caller may then adjust its style or callback, and Play finds the target
 * component and starts the clock. From then on Update counts down the delay, advances the time and
 * writes the eased value through Apply, until the loop type restarts the run or Finish ends it.
 * Play has to come before any step, because it sets the target pointers that CurrentValue and
 * Apply use unchecked.
 */
#include "colorbynumber/framework/UIAnimation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {
const char* TypeName(UIAnimation::Type type) {
  // Indexed by the enum's value, so the order here must match UIAnimation::Type.
  static const char* names[] = {"PositionX", "PositionY", "ScaleX", "ScaleY", "RotationZ",
                                "Width", "Height", "Color", "Alpha"};
  return names[static_cast<int>(type)];
}
}  // namespace

// A finished animation is passed over, since it may still be on the object while waiting to be
// destroyed. One that was created but not yet played counts as live and is reused.
UIAnimation* UIAnimation::Get(engine::Object* object, Type type) {
  for (UIAnimation* animation : object->GetComponents<UIAnimation>())
    if (animation->type == type && !animation->done_) return animation;
  UIAnimation* animation = object->AddComponent<UIAnimation>();
  animation->type = type;
  return animation;
}

// Sets just the values below. On a reused animation the style, delay, loop type and callback stay
// as they were unless the caller sets them again.
UIAnimation* UIAnimation::Make(engine::Object* object, Type type, float from, float to, float duration, bool current) {
  UIAnimation* animation = Get(object, type);
  animation->fromValue = from;
  animation->toValue = to;
  animation->duration = duration;
  animation->useCurrentFrom = current;
  animation->destroyOnFinish = true;
  return animation;
}

UIAnimation* UIAnimation::Alpha(engine::Object* o, float from, float to, float d) { return Make(o, Type::Alpha, from, to, d, false); }
// The 0 is a filler: with useCurrentFrom set, Play replaces it with the alpha the group has at
// that moment.
UIAnimation* UIAnimation::Alpha(engine::Object* o, float to, float d) { return Make(o, Type::Alpha, 0, to, d, true); }
UIAnimation* UIAnimation::PositionX(engine::Object* o, float from, float to, float d) { return Make(o, Type::PositionX, from, to, d, false); }
UIAnimation* UIAnimation::PositionX(engine::Object* o, float to, float d) { return Make(o, Type::PositionX, 0, to, d, true); }
UIAnimation* UIAnimation::ScaleX(engine::Object* o, float from, float to, float d) { return Make(o, Type::ScaleX, from, to, d, false); }
UIAnimation* UIAnimation::ScaleY(engine::Object* o, float from, float to, float d) { return Make(o, Type::ScaleY, from, to, d, false); }

void UIAnimation::DestroyAllAnimations(engine::Object* object) {
  for (UIAnimation* animation : object->GetComponents<UIAnimation>()) {
    // Marked as done before Destroy, so Update does nothing more and Get no longer returns it,
    // even if the component lingers. OnAnimationFinished is not called on this path.
    animation->playing_ = false;
    animation->done_ = true;
    engine::Object::Destroy(animation);
  }
}

// Maps linear progress to eased progress. Halfway, at t = 0.5, EaseIn gives 0.125 (slow start) and
// EaseOut 0.875 (slow end). Custom without a curve behaves like Linear.
float UIAnimation::Eased(Style style, const std::function<float(float)>& curve, float t) {
  switch (style) {
    case Style::Linear: return t;
    case Style::EaseIn: return t * t * t;
    case Style::EaseOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Style::Custom: return curve ? curve(t) : t;
  }
  return t;
}

// Looks up all three components but fails just when the one this type needs is missing. Scale and
// rotation also require a RectTransform, although their values are written to the object itself.
bool UIAnimation::FindTarget() {
  rect_ = gameObject()->GetComponent<engine::ui::RectTransform>();
  graphic_ = gameObject()->GetComponent<engine::ui::Graphic>();
  group_ = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  const char* missing = nullptr;
  if (type == Type::Color) missing = graphic_ ? nullptr : "Graphic";
  else if (type == Type::Alpha) missing = group_ ? nullptr : "CanvasGroup";
  else missing = rect_ ? nullptr : "RectTransform";
  if (missing)
    engine::Log::Error(std::string("[UIAnimation] Could not play the ") + TypeName(type) + " animation on " +
                       gameObject()->name + ": it has no " + missing);
  return !missing;
}

float UIAnimation::CurrentValue() const {
  const engine::Object* o = gameObject();
  switch (type) {
    case Type::PositionX: return rect_->anchoredPosition().x;
    case Type::PositionY: return rect_->anchoredPosition().y;
    case Type::ScaleX: return o->localScale.x;
    case Type::ScaleY: return o->localScale.y;
    case Type::RotationZ: return o->localEulerAngles.z;
    case Type::Width: return rect_->sizeDelta().x;
    case Type::Height: return rect_->sizeDelta().y;
    case Type::Alpha: return group_->alpha;
    // A colour has no single number to start from; Play reads it into fromColor instead.
    case Type::Color: return 0;
  }
  return 0;
}

void UIAnimation::Play() {
  if (!FindTarget()) return;
  // The start value is read at the time of Play, before any delay, so changes made to the property
  // during the delay are not picked up.
  if (useCurrentFrom) {
    if (type == Type::Color) fromColor = graphic_->color();
    else fromValue = CurrentValue();
  }
  elapsed_ = 0;
  delayLeft_ = startDelay;
  done_ = false;
  // Puts the object at its start value at once. Otherwise it keeps its present look until the
  // delay is over and the first step runs.
  if (startOnFirstFrame) Apply(0);
  playing_ = true;
  engine::Engine::Current().RequestFrames(0);
}

void UIAnimation::Apply(float t) {
  const float e = Eased(style, animationCurve, t);
  // From 20 to 100 with an eased progress of 0.875 this gives 20 + 80 * 0.875 = 90.
  const float value = fromValue + (toValue - fromValue) * e;
  engine::Object* o = gameObject();
  switch (type) {
    case Type::PositionX: rect_->SetAnchoredPositionX(value); break;
    case Type::PositionY: rect_->SetAnchoredPositionY(value); break;
    case Type::ScaleX: o->localScale.x = value; break;
    case Type::ScaleY: o->localScale.y = value; break;
    case Type::RotationZ: o->localEulerAngles.z = value; break;
    case Type::Width: rect_->SetSizeDelta({value, rect_->sizeDelta().y}); break;
    case Type::Height: rect_->SetSizeDelta({rect_->sizeDelta().x, value}); break;
    case Type::Alpha: group_->alpha = value; break;
    case Type::Color: graphic_->SetColor(engine::Color::Lerp(fromColor, toColor, e)); break;
  }
}

void UIAnimation::Update() {
  if (!playing_) return;
  // Requested before the delay check, so frames keep being asked for while the animation is only
  // waiting.
  engine::Engine::Current().RequestFrames(0);
  const float dt = engine::Time::deltaTime;
  // The frame that uses up the delay does not move the value, and its surplus time is dropped. A
  // delay of 0.05 at 0.02 per frame waits three frames and moves on the fourth.
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    return;
  }
  elapsed_ += dt;
  // Capped at the duration, so a long last frame lands on the end value: 0.5 elapsed of 0.35 gives
  // t = 1. A duration of 0 or less goes straight to 1 without a division.
  const float t = duration <= 0 ? 1.f : std::min(elapsed_, duration) / duration;
  Apply(t);
  if (elapsed_ < duration) return;
  switch (loopType) {
    case LoopType::Repeat: elapsed_ = 0; return;
    case LoopType::Reverse:
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      // The ends were just swapped; a later Play must start from them and not read the current
      // value over fromValue or fromColor.
      useCurrentFrom = false;
      elapsed_ = 0;
      return;
    case LoopType::None: Finish(); return;
  }
}

void UIAnimation::Finish() {
  playing_ = false;
  done_ = true;
  // The callback and the object are taken out before Destroy, so the call below needs nothing from
  // this component. As done_ is already set, a callback that animates the same property again gets
  // a new animation.
  auto finished = std::move(OnAnimationFinished);
  engine::Object* object = gameObject();
  if (destroyOnFinish) engine::Object::Destroy(this);
  if (finished) finished(object);
}

}  // namespace Plumwick::PictureColoring
