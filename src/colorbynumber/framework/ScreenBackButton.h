#pragma once
// A back button of a screen: a click goes back one screen. It is invisible on the home
// screen and fades in (over fadeDuration, easing out) when the screens leave it, and out
// when they return.
#include "engine/core/Component.h"

namespace Plumwick::PictureColoring {

class ScreenBackButton : public engine::Component {
 public:
  float fadeDuration = 0.5f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int onHome_ = -1;  // unknown until the first frame
};

}  // namespace Plumwick::PictureColoring
