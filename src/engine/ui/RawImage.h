#pragma once
// Shows a texture (a thumbnail, a painting, a render target) over its rectangle; uvRect picks
// the part of the texture shown (0..1, default all of it).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> value);
  Rect uvRect() const { return uvRect_; }
  void SetUVRect(Rect value);
  void SetNativeSize();

  Texture* mainTexture() const override { return texture_.get(); }

 protected:
  void PopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
