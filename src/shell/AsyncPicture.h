#pragma once
// Shows a picture of the assets folder in its Image once the resource loader has read it in
// the background, so that a large picture never holds up the first frame of a scene. Until
// then the Image shows nothing. With `share`, the picture is kept for the rest of the run
// (UiFactory::Picture) for the scenes that follow; otherwise it goes with its Image.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Plumwick {

class AsyncPicture : public engine::Component {
 public:
  std::string path;  // relative to the assets folder; a CoverFit on the object gets its aspect
  bool share = false;

 protected:
  void Start() override;

 private:
  engine::Routine Load();
};

}  // namespace Plumwick
