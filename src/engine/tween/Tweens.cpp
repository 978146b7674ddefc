/*
 * Builds tweens for an object's transform from small getter and setter lambdas. Moves, scales and
 * rotation go through To, shakes through Shake, and both end in Start, which registers the tween
 * with the current manager. The lambdas hold the object as a raw pointer, so it must also be
 * passed as the target: the tween checks that its target lives before it reads or writes.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// The member pointer lets one helper shake scale, position or rotation, each being a Vec3 field of
// the object.
TweenHandle Shake(Object* object, Vec3 Object::*member, const ShakeParams& params, ShakeAxes axes) {
  return Tweens::Start(std::make_shared<ShakeTween>(
      object, [object, member] { return object->*member; }, [object, member](Vec3 v) { object->*member = v; },
      params, axes));
}

}  // namespace

TweenHandle Tweens::Start(TweenHandle tween) {
  // Adds a copy of the handle, as the caller gets one too. A manager must exist by now, which
  // Current asserts.
  TweenManager::Current().Add(tween);
  return tween;
}

TweenHandle Tweens::Move(Object* object, Vec3 endValue, float duration) {
  return To<Vec3>(
      object, [object] { return object->position(); }, [object](Vec3 p) { object->SetPosition(p); }, endValue,
      duration);
}

TweenHandle Tweens::MoveX(Object* object, float endValue, float duration) {
  return To<float>(
      object, [object] { return object->position().x; },
      [object](float x) {
        // The position is read afresh on every step and only x replaced, so a MoveY on the same
        // object can run alongside.
        Vec3 p = object->position();
        p.x = x;
        object->SetPosition(p);
      },
      endValue, duration);
}

TweenHandle Tweens::MoveY(Object* object, float endValue, float duration) {
  return To<float>(
      object, [object] { return object->position().y; },
      [object](float y) {
        Vec3 p = object->position();
        p.y = y;
        object->SetPosition(p);
      },
      endValue, duration);
}

TweenHandle Tweens::LocalMove(Object* object, Vec3 endValue, float duration) {
  return To<Vec3>(
      object, [object] { return object->localPosition; }, [object](Vec3 p) { object->localPosition = p; },
      endValue, duration);
}

TweenHandle Tweens::Scale(Object* object, Vec3 endValue, float duration) {
  return To<Vec3>(
      object, [object] { return object->localScale; }, [object](Vec3 s) { object->localScale = s; }, endValue,
      duration);
}

// Sets all three axes, z included.
TweenHandle Tweens::Scale(Object* object, float endValue, float duration) {
  return Scale(object, Vec3{endValue, endValue, endValue}, duration);
}

// The angle is a plain number with no wrapping: from 350 to 10 it turns back through 340 degrees,
// not forward through 20.
TweenHandle Tweens::Rotate(Object* object, float endDegrees, float duration) {
  return To<float>(
      object, [object] { return object->localEulerAngles.z; },
      [object](float z) { object->localEulerAngles.z = z; }, endDegrees, duration);
}

TweenHandle Tweens::ShakeScale(Object* object, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
  // The braces fill ShakeParams by position, so their order must follow its fields. XY leaves the
  // z scale as it was.
  return Shake(object, &Object::localScale, {duration, strength, vibrato, randomness, fadeOut}, ShakeAxes::XY);
}

TweenHandle Tweens::ShakePosition(Object* object, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Shake(object, &Object::localPosition, {duration, strength, vibrato, randomness, fadeOut}, ShakeAxes::XY);
}

TweenHandle Tweens::ShakeRotation(Object* object, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Shake(object, &Object::localEulerAngles, {duration, strength, vibrato, randomness, fadeOut},
               ShakeAxes::Z);
}

// Without a manager there is nothing to kill, so this returns 0 where Current would assert; it can
// be called during teardown.
int Tweens::Kill(const Trackable* target, bool complete) {
  return TweenManager::Exists() ? TweenManager::Current().Kill(target, complete) : 0;
}

}  // namespace engine
