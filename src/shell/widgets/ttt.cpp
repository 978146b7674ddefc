/*
 * Turns an object with the camera and eases it towards the nearest point of a sphere around a goal
 * ahead of the camera.
 */
#include "shell/widgets/ttt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Plumwick {
namespace {

// The direction the camera looks along (+z before its rotation), turned by its pitch (x)
// and yaw (y).
engine::Vec3 Forward(engine::Vec3 euler) {
  constexpr float kRad = 3.14159265f / 180;
  const float pitch = euler.x * kRad, yaw = euler.y * kRad;
  // Pitch 0 and yaw 90 give (1, 0, 0); a positive pitch looks down, hence the minus on y.
  return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

engine::Vec3 Normalised(engine::Vec3 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // An object exactly on the goal has no direction from it; the zero vector then makes the goal
  // itself the wanted point.
  return length > 0 ? engine::Vec3{v.x / length, v.y / length, v.z / length} : engine::Vec3{};
}

}  // namespace

void ttt::Update() {
  if (!FirstPersonCamera) return;
  engine::Object* camera = FirstPersonCamera->gameObject();
  engine::Object* self = gameObject();
  self->localEulerAngles = camera->localEulerAngles;
  const engine::Vec3 goal = camera->position() + Forward(camera->localEulerAngles) * distanceToHead;
  const engine::Vec3 wanted = goal + Normalised(self->position() - goal) * offsetRadius;
  const float t = std::clamp(smoothFactor, 0.f, 1.f);
  const engine::Vec3 now = self->position();
  // At t = 0.5 a gap of 2 becomes 1, then 0.5, while the camera stays still.
  self->SetPosition(now + (wanted - now) * t);
}

}  // namespace Plumwick
