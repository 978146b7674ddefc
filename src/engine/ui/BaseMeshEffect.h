#pragma once
// A component that rewrites the mesh of the Graphic on the same object after it is built
// (Outline). Enabling, disabling or changing an effect marks that graphic for a rebuild.
#include "engine/core/Component.h"

namespace engine::ui {

class Graphic;
class VertexHelper;

class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;

 protected:
  Graphic* graphic() const;
  void MarkGraphicDirty() const;
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }
};

}  // namespace engine::ui
