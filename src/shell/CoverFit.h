#pragma once
// Keeps a picture of the given aspect (width / height) covering its parent rectangle: as
// small as possible while no edge of the parent shows, centred. Used for backgrounds that
// must fill phones and wide windows alike.
#include "engine/core/Component.h"

namespace Plumwick {

class CoverFit : public engine::Component {
 public:
  float aspect = 1;

 protected:
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace Plumwick
