#pragma once
// A tween of one value read and written through a getter and a setter: float, Vec2, Vec3 or
// Color. Tweens::To makes these; subsystems build their own shortcuts (fade, fill amount,
// anchored move) on top of it.
#include <concepts>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Unclamped, so Back and Elastic curves overshoot.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
concept Tweenable = requires(T a, T b, float t) {
  { TweenLerp(a, b, t) } -> std::same_as<T>;
};

template <Tweenable T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(const Trackable* target, Getter getter, Setter setter, T endValue, float duration)
      : Tween(target, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Begin() override { start_ = getter_(); }
  // The ends are set exactly: start + (end - start) * 1 need not equal end in floats.
  void Apply(float progress) override {
    if (progress == 1.f) setter_(end_);
    else if (progress == 0.f) setter_(start_);
    else setter_(TweenLerp(start_, end_, progress));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace engine
