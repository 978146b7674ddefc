#pragma once
// Base of every popup of the color-by-number scene. A popup is shown with data in and a
// callback that hears how it closed (cancelled, and the data it closed with); it fades in,
// or fades in while its container grows from nothing, and always fades out.
//
// States: Hidden -> Showing -> Shown -> Hidding -> Hidden. Show is accepted only when
// Hidden; Hide is ignored when Hidden or already Hidding. The object is inactive while Hidden.
#include <functional>
#include <string>

#include "colorbynumber/framework/ObjectList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class Popup : public engine::Component {
 public:
  enum class AnimType { Fade = 0, Zoom = 1 };
  enum class State { Shown = 0, Hidden = 1, Showing = 2, Hidding = 3 };
  using PopupClosed = std::function<void(bool cancelled, const ObjectList& outData)>;

  // Scene data.
  bool canAndroidBackClosePopup = true;
  float animDuration = 0.3f;
  AnimType animType = AnimType::Zoom;
  std::function<float(float)> animCurve;  // easing of the zoom; an overshoot by default
  engine::Ref<engine::ui::RectTransform> animContainer;

  virtual void Initialize();
  bool Show(ObjectList inData, PopupClosed callback);
  void Hide(bool cancelled) { Hide(cancelled, {}); }
  void Hide(bool cancelled, ObjectList outData);
  void HideWithAction(const std::string& action) { Hide(false, {action}); }

  State state() const { return state_; }
  bool IsInitialized() const { return isInitialized; }

 protected:
  virtual void OnShowing(const ObjectList& /*inData*/) {}
  virtual void OnHiding();
  engine::ui::CanvasGroup* CG();

 private:
  bool isInitialized = false;
  State state_ = State::Hidden;
  PopupClosed callback;
};

}  // namespace Plumwick::PictureColoring
