#include "engine/render/StripTexture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kAcross = 64;  // texels across the strip
// Wide along the line too: the software renderer draws an axis-aligned piece of a strip as a
// texture copy, whose source rectangle must span whole texels.
constexpr int kAlong = 256;

}  // namespace

float StripTexture::Profile(float core, float v) {
  const float fromMiddle = std::abs(v - 0.5f) * 2;  // 0 in the middle, 1 at an edge
  const float c = std::clamp(core, 0.f, 0.999f);
  if (fromMiddle <= c) return 1;
  // A smoothstep fall squared: most of the light stays near the core, the rim fades to nothing.
  const float t = std::clamp((fromMiddle - c) / (1 - c), 0.f, 1.f);
  const float fall = 1 - t * t * (3 - 2 * t);
  return fall * fall;
}

std::shared_ptr<Texture> StripTexture::Soft(float core) {
  static std::map<float, std::shared_ptr<Texture>> made;
  auto& texture = made[core];
  if (texture) return texture;
  Image image(kAlong, kAcross);
  for (int y = 0; y < kAcross; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / kAcross;
    const auto alpha = static_cast<uint8_t>(std::lround(Profile(core, v) * 255));
    for (int x = 0; x < kAlong; ++x) image.SetPixel(x, y, {255, 255, 255, alpha});
  }
  texture = std::make_shared<Texture>(std::move(image));
  return texture;
}

}  // namespace engine
