#pragma once
// Making tweens. Every call creates a tween, hands it to TweenManager::Current() and returns
// its handle, so the fluent setters can follow:
//
//   Tweens::Scale(button, 1.2f, 0.3f)->SetEase(Ease::OutBack).OnComplete([this] { ... });
//   co_await Tweens::MoveY(card, 4.f, 0.5f);
//
// The object shortcuts tween the object's transform and die with the object. Move tweens
// the world position; LocalMove, Scale and Rotate (degrees about z) the local transform.
// Shakes change the local transform and end exactly at the value they started from.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;

class Tweens {
 public:
  // Any float, Vec2, Vec3 or Color of a target (the type comes from endValue):
  //   Tweens::To(image, [image] { return image->color.a; },
  //              [image](float a) { image->color.a = a; }, 0.f, 0.4f);
  template <Tweenable T>
  static TweenHandle To(const Trackable* target, std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Start(std::make_shared<ValueTween<T>>(target, std::move(getter), std::move(setter), endValue, duration));
  }

  static TweenHandle Move(Object* object, Vec3 endValue, float duration);
  static TweenHandle MoveX(Object* object, float endValue, float duration);
  static TweenHandle MoveY(Object* object, float endValue, float duration);
  static TweenHandle LocalMove(Object* object, Vec3 endValue, float duration);
  static TweenHandle Scale(Object* object, Vec3 endValue, float duration);
  static TweenHandle Scale(Object* object, float endValue, float duration);
  static TweenHandle Rotate(Object* object, float endDegrees, float duration);

  static TweenHandle ShakeScale(Object* object, float duration, float strength = 1, int vibrato = 10,
                                float randomness = 90, bool fadeOut = true);
  static TweenHandle ShakePosition(Object* object, float duration, float strength = 1, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);
  // strength in degrees about z.
  static TweenHandle ShakeRotation(Object* object, float duration, float strength = 90, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);

  // Kills every tween of the target (Kill(true): each jumps to its end and completes).
  // Returns how many were killed.
  static int Kill(const Trackable* target, bool complete = false);

  // Registers a tween made elsewhere (a subsystem's own Tween subclass).
  static TweenHandle Start(TweenHandle tween);
};

}  // namespace engine
