#pragma once
// Pans an orthographic camera against the finger or the mouse (button 0, or 1 on desktop),
// easing toward the finger's mirror point. The camera may leave the origin only as far as
// the zoom allows (CameraZoomBynumber: the smaller the view, the further); at a bound the
// drag is anchored again, so pulling past the edge never builds up.
//
// Not placed in the color-by-number scene (its picture pans in PictureScrollArea).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Plumwick::PictureColoring {

class CameraDragBynumber : public engine::Component {
 public:
  static inline bool touchBegan = false;
  static inline bool isRunning = false;
  static inline bool isCameraDraging = false;
  static inline bool isCameraMoved = false;

  // Scene data.
  engine::Ref<engine::Camera> targetCamera;
  float speed = 10;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Vec2 WorldTouchPoint(engine::Vec2 screen) const;
  void TouchBegan(engine::Vec2 screen);
  void TouchMoved(engine::Vec2 screen);
  void TouchReleased();

  float maxSpeed = 10;
  engine::Vec2 currentTouchPosition, previousTouchPosition, firstTouchPosition, offset;
  float initialOrthographicSize = 5;
  engine::Vec2 initialCameraPosition;
  bool rightClickBegan = false;
};

}  // namespace Plumwick::PictureColoring
