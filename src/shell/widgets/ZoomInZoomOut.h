#pragma once
// Pan and zoom of a 2D scene's main camera, while `CanZoom` (off when the scene starts;
// CanZoomF / CantZoomF switch it). Each frame:
//   1. a press of the primary pointer over any UI element switches zooming off until
//      CanZoomF is called again;
//   2. two touches: a pinch closing by more than 0.5 px in a frame resets the camera to size 5
//      at (0, 0, -10); one opening at all sets size 2;
//   3. otherwise, a held pointer with a touch, while the size is below 4.5, pans this object
//      by the first touch's delta / -10 per second, held within MinX..MaxX and MinY..MaxY;
//   4. the wheel changes the size, held within zoomOutMin..zoomOutMax.
#include "engine/core/Component.h"

namespace Plumwick {

class ZoomInZoomOut : public engine::Component {
 public:
  float zoomOutMin = 1;
  float zoomOutMax = 8;
  float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  bool CanZoom = false;

  void CanZoomF() { CanZoom = true; }
  void CantZoomF() { CanZoom = false; }

 protected:
  void Start() override { CanZoom = false; }
  void Update() override;
};

}  // namespace Plumwick
