#pragma once
// Keeps what an object and its children draw as one picture (a render target) and draws
// that with one quad. For a group of many small, overlapping pieces that mostly stand still,
// such as a card of a board (shadow, frame, back, inlay, star): without a GPU every piece is
// a blit of its own and most of them blend, while the picture is one blit of mostly opaque
// pixels. Any change to the pieces (a mesh, a colour, a move, new texels in a texture) draws
// the picture again before it is shown, so the group always looks as its pieces would.
//
// The group is drawn as it is when its pieces lie under different clips, when one of them is
// drawn from a render target, or when it covers nothing of the target. Groups inside a
// group belong to the outer one.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class DrawCache : public Component {
 public:
  struct Piece {
    Texture* texture;
    BlendMode blend;
    WorldGeometry geometry;
    Rect bounds;
  };

  // Brings the picture up to date with the pieces (in draw order, all under `clip`, in
  // pixels of the device's target, or under none). False: draw the pieces as they are.
  bool Prepare(RenderDevice& device, std::span<const Piece> pieces, const RectInt* clip);
  Texture* picture() const { return picture_.get(); }
  // The quad that shows the picture where its pieces were, and its bounds.
  WorldGeometry quad() const { return {quad_, kQuadIndices}; }
  Rect bounds() const;

 private:
  static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  uint64_t Signature(std::span<const Piece> pieces, const RectInt& area) const;
  void Redraw(RenderDevice& device, std::span<const Piece> pieces);

  std::unique_ptr<Texture> picture_;
  RectInt area_;
  uint64_t signature_ = 0;
  Vertex quad_[4];
  std::vector<Vertex> moved_;
};

}  // namespace engine::ui
