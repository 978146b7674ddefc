/*
 * Draws a texture over the object's rectangle; the setters mark the vertices dirty only on a real
 * change, and PopulateMesh reads the values current at that time.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
  if (value == texture_) return;
  texture_ = std::move(value);
  SetVerticesDirty();
}

void RawImage::SetUVRect(Rect value) {
  if (value == uvRect_) return;
  uvRect_ = value;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  if (auto* rt = rectTransform()) {
    // Collapsing the anchors first makes sizeDelta the whole size: a texture 512 wide with uvRect
    // width 0.5 gives 256.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
  }
}

void RawImage::PopulateMesh(VertexHelper& vh) {
  if (const RectTransform* rt = rectTransform()) vh.AddRect(rt->rect(), Color32::From(color()), uvRect_);
}

}  // namespace engine::ui
