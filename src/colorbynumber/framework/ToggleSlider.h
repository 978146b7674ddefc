#pragma once
// A slide switch: a handle that sits left for off and right for on inside its slide area.
// A tap flips it; a slide released right of the middle turns it on, left of it off; while
// pressed the handle may follow the finger. The handle's tint and the on/off labels follow its position.
//
// Lifecycle: Start takes defaultIsOn unless somebody set the switch before. SetToggle calls
// OnValueChanged on every set, also when the value stays.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class ToggleSlider : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IPointerUpHandler {
 public:
  // Scene data.
  bool defaultIsOn = true;
  engine::Ref<engine::ui::RectTransform> handle;
  engine::Ref<engine::ui::RectTransform> handleSlideArea;
  float handleAnimSpeed = 0.2f;  // seconds of the slide; 0 or less jumps
  bool handleFollowsMouse = true;
  engine::Ref<engine::ui::Graphic> handleColorGraphic;
  engine::Color handleOnColor = engine::Color::white(), handleOffColor = engine::Color::white();
  engine::Ref<engine::ui::Graphic> onText, offText;

  std::function<void(bool)> OnValueChanged;

  void SetToggle(bool on, bool animate);
  void Toggle() { SetToggle(!IsOn, true); }
  bool isOn() const { return IsOn; }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float Width() const;
  void HandlePosition(engine::Vec2 screenPoint, bool release);
  void ApplyLook(float t);

  bool IsOn = false;
  bool isHandleMoving = false;
  bool isHandleAnimating = false;
  bool toggleHasBeenSet = false;
  bool wasDragged = false;
};

}  // namespace Plumwick::PictureColoring
