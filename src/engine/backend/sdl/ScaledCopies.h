#pragma once
// Ready-scaled, ready-tinted copies of texture rectangles for SDL's software renderer. Its
// rectangle copy scales and tints every frame, through a scratch surface when blending, and a
// tinted blit skips its fast blitters (a screen-wide gradient or a stretched card costs
// milliseconds); a copy already at the size and tint drawn is one plain blit, and unblended
// when it is opaque. A copy is made the second time the same rectangle is drawn at the same
// size and tint (one seen once, as in a zoom or a tween, is not worth keeping), dropped when
// its texture changes or goes, and after kKeepFrames frames unused. Copies hold at most
// kMaxPixels in all.
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScaledCopies {
 public:
  static constexpr unsigned kKeepFrames = 120;
  static constexpr long kMaxPixels = 16L << 20;

  struct Copy {
    SDL_Texture* source;
    int region[4];  // x, y, width, height in texels
    int width, height;
    Color32 tint;
    SDL_Texture* copy;  // null: seen once
    bool opaque;
    unsigned lastFrame;
  };

  // The region of `source` at width x height, multiplied by tint: a copy, or null (draw it as
  // it is). Making a copy switches the renderer's target and restores it; its clip is then
  // the caller's to restore.
  const Copy* Get(SDL_Renderer* renderer, SDL_Texture* source, const int (&region)[4], int width, int height,
                  Color32 tint);
  // The source's pixels or scale mode changed, or it goes.
  void Forget(SDL_Texture* source);
  void EndFrame();
  // Before the renderer goes.
  void Clear();

 private:
  void Drop(const Copy& c);

  std::vector<Copy> copies_;
  unsigned frame_ = 0;
  long pixels_ = 0;
};

}  // namespace engine
