#pragma once
// The coloring book's desktop keys, beside its touch controls:
//   Ctrl+Z        undoes the last stroke, as the undo button does;
//   + / - (held)  zoom in / out, as the hold-to-zoom buttons do (entering the zoom state, so
//                 a drag then pans);
//   Ctrl+wheel    zooms in any state (the bare wheel zooms only in the zoom state);
//   Escape        closes the share chooser, the store popup, the share panel or the brush
//                 size panel, the top one first; with none open it is the back button
//                 (the painting is written, then "New").
// Add with AddTo once the scene's DrawManager and its panels exist.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class CameraZoom;
class DrawManager;

class PaintKeys : public engine::Component {
 public:
  // Size change per second of a held key or button, in CameraZoom's units (a full zoom
  // from 5 down to 2 in about a second).
  static constexpr float HeldZoom = 300;

  engine::Ref<DrawManager> draw;
  engine::Ref<CameraZoom> zoom;

  static PaintKeys* AddTo(DrawManager& draw);

 protected:
  void Update() override;
};

}  // namespace Plumwick
