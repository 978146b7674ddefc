#pragma once
// The mode's small value animation: one property of a UI object (position, scale, size,
// rotation, colour or canvas-group alpha) from a value to a value over a duration, eased.
// At most one live animation per property sits on an object: fetching one for a property
// that is animating retargets it. Screens and popups animate through it.
//
// Lifecycle: made by the factories (Alpha, PositionX, ...), then Play(). It steps in Update,
// asks for frames while it plays, and when it ends (loop None) destroys itself when
// destroyOnFinish and calls OnAnimationFinished.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class UIAnimation : public engine::Component {
 public:
  enum class Type { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4, Width = 5, Height = 6, Color = 7, Alpha = 8 };
  enum class LoopType { None, Repeat, Reverse };
  enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

  Type type = Type::Alpha;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;
  float startDelay = 0;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  std::function<float(float)> animationCurve;  // for Style::Custom
  float fromValue = 0, toValue = 0;
  engine::Color fromColor, toColor;
  bool destroyOnFinish = true;
  std::function<void(engine::Object*)> OnAnimationFinished;

  // The object's live animation of this property, or a new one.
  static UIAnimation* Get(engine::Object* object, Type type);
  static UIAnimation* Alpha(engine::Object* object, float from, float to, float duration);
  static UIAnimation* Alpha(engine::Object* object, float to, float duration);
  static UIAnimation* PositionX(engine::Object* object, float from, float to, float duration);
  static UIAnimation* PositionX(engine::Object* object, float to, float duration);
  static UIAnimation* ScaleX(engine::Object* object, float from, float to, float duration);
  static UIAnimation* ScaleY(engine::Object* object, float from, float to, float duration);
  static void DestroyAllAnimations(engine::Object* object);

  void Play();
  bool IsPlaying() const { return playing_; }
  bool IsDone() const { return done_; }
  static float Eased(Style style, const std::function<float(float)>& curve, float t);

 protected:
  void Update() override;

 private:
  static UIAnimation* Make(engine::Object* object, Type type, float from, float to, float duration, bool current);
  bool FindTarget();
  float CurrentValue() const;
  void Apply(float t);
  void Finish();

  engine::ui::RectTransform* rect_ = nullptr;
  engine::ui::Graphic* graphic_ = nullptr;
  engine::ui::CanvasGroup* group_ = nullptr;
  float elapsed_ = 0;
  float delayLeft_ = 0;
  bool playing_ = false;
  bool done_ = false;
};

}  // namespace Plumwick::PictureColoring
