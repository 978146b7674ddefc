#pragma once
// The mode's settings: music, sound effects and the numbers in the picture, each a slide
// switch. The first showing takes the switches from the sound manager and the stored
// setting without telling anyone; only then do changes reach them.
#include "colorbynumber/framework/Popup.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Plumwick::PictureColoring {

class ToggleSlider;

class SettingsPopup : public Popup {
 public:
  engine::Ref<ToggleSlider> musicToggle, soundToggle, numbersToggle;

  static SettingsPopup* Build(engine::Object* parent);

 protected:
  void OnShowing(const ObjectList& inData) override;

 private:
  bool subscribed_ = false;
};

}  // namespace Plumwick::PictureColoring
