#pragma once
// A zoom button held down: while the pointer holds it, the camera zooms in (or out) every
// frame as CameraZoom's ZoomIn / ZoomOut do (which also puts the paint mode in its zoom
// state); the press stops the drag from taking input and the release gives it back, so
// holding the button never pans the picture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Plumwick {

class CameraZoom;

class HoldToZoom : public engine::Component,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
 public:
  engine::Ref<CameraZoom> zoom;
  bool zoomIn = true;
  float value = 300;  // CameraZoom units: the whole range in about a second

  bool held() const { return held_; }
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Release();
  bool held_ = false;
};

}  // namespace Plumwick
