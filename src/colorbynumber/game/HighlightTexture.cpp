/*
 * Draws a square hatch tile in memory and hands the same texture to its callers for as long as one
 * of them still holds it.
 */
#include "colorbynumber/game/HighlightTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace Plumwick::PictureColoring {

std::shared_ptr<engine::Texture> HighlightTexture::Make() {
  // A weak pointer lets the texture go with its last user; the next call then draws it again.
  static std::weak_ptr<engine::Texture> made;
  if (auto texture = made.lock()) return texture;
  constexpr int kTexels = Side * Detail;
  engine::Image image(kTexels, kTexels);
  constexpr float kPeriod = Period * Detail;  // a whole number of stripes per tile, so the tile joins seamlessly
  for (int y = 0; y < kTexels; ++y)
    for (int x = 0; x < kTexels; ++x) {
      const float phase = std::fmod(static_cast<float>(x + y), kPeriod) / kPeriod;
      // Phase 0.125 gives 0 (white), 0.25 gives 0.5, and 0.375 to 0.625 give 1 (full lilac).
      const float stripe = std::clamp(1.f - std::abs(phase - 0.5f) * 4.f + 0.5f, 0.f, 1.f);  // soft edges
      auto mix = [&](int white, int lilac) { return static_cast<uint8_t>(std::lround(white + (lilac - white) * stripe)); };
      image.SetPixel(x, y, {mix(250, 196), mix(248, 184), mix(255, 250), 255});
    }
  auto texture = std::make_shared<engine::Texture>(std::move(image));
  texture->wrapMode = engine::WrapMode::Repeat;
  texture->Apply();
  made = texture;
  return texture;
}

}  // namespace Plumwick::PictureColoring
