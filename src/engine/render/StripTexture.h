#pragma once
// Textures for line strips, whose texture coordinate v runs 0..1 across the line: white with
// an alpha that is full in the middle `core` fraction of the width and falls smoothly to 0 at
// both edges. Drawn additively and wide under a thin line, a soft strip gives a glow without
// any blur pass; with a core near 1 it is a line with soft, anti-aliased edges. One texture per
// core value, made once per run.
#include <memory>

namespace engine {

class Texture;

class StripTexture {
 public:
  static std::shared_ptr<Texture> Soft(float core);
  // Alpha (0..1) at v across the strip.
  static float Profile(float core, float v);
};

}  // namespace engine
