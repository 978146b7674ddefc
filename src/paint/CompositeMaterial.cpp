/*
 * Combines two borrowed pictures on the CPU: Blit copies the paint layer, then LayOutline
 * overwrites the copy wherever the outline is not fillable, so the paint layer itself stays
 * unchanged.
 */
#include "paint/CompositeMaterial.h"

#include <algorithm>
#include <bit>

#include "paint/OutlinePicture.h"

namespace Plumwick {

bool CompositeMaterial::SetTexture(std::string_view name, const engine::Image* image) {
  if (name != "_MainTex") return false;
  mainTex_ = image;
  return true;
}

bool CompositeMaterial::SetTexture(std::string_view name, const OutlinePicture* outline) {
  if (name != "_OutlineTex") return false;
  outlineTex_ = outline;
  return true;
}

void CompositeMaterial::Blit(engine::Image& target) const {
  if (!mainTex_) {
    target = engine::Image();
    return;
  }
  target = *mainTex_;
  if (outlineTex_) LayOutline(target, *outlineTex_);
}

// Word by word over the fillable set: most words are wholly fillable and cost one test.
void CompositeMaterial::LayOutline(engine::Image& picture, const OutlinePicture& outline) {
  if (picture.width() != outline.width() || picture.height() != outline.height()) return;
  const RegionMask& fillable = outline.fillable();
  const int width = picture.width();
  for (int y = 0; y < picture.height(); ++y) {
    const uint64_t* row = fillable.row(y);
    const engine::Color32* lines = outline.pixels().row(y);
    engine::Color32* out = picture.row(y);
    for (int k = 0; k < fillable.wordsPerRow(); ++k) {
      const int first = k * RegionMask::kWordBits;
      const int valid = std::min(RegionMask::kWordBits, width - first);
      // Set bits mean fillable, so the inverse marks the lines. The range cuts off bits past the
      // row's end: with 64-bit words and a width of 100, word 1 keeps bits 0 to 35.
      uint64_t ink = ~row[k] & RegionMask::BitRange(0, valid - 1);
      // Clears the lowest set bit, so the loop runs once per line texel.
      for (; ink; ink &= ink - 1) {
        const int x = first + std::countr_zero(ink);
        out[x] = lines[x];
      }
    }
  }
}

}  // namespace Plumwick
