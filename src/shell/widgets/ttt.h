#pragma once
// An object that floats in front of a camera: every frame it takes the camera's rotation
// and moves the fraction `smoothFactor` (0..1) of the way to a point `offsetRadius` from
// the spot `distanceToHead` ahead of the camera, on its own side of that spot.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Plumwick {

class ttt : public engine::Component {
 public:
  float offsetRadius = 0.3f;
  float distanceToHead = 4;
  engine::Ref<engine::Camera> FirstPersonCamera;
  float smoothFactor = 0.5f;

 protected:
  void Update() override;
};

}  // namespace Plumwick
