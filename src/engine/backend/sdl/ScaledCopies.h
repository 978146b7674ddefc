#pragma once
// Ready-scaled, ready-tinted copies of texture rectangles for SDL's software renderer. Its
// rectangle copy scales and tints every frame, through a scratch surface when blending, and a
// tinted blit skips its fast blitters (a screen-wide gradient or a stretched card costs
// milliseconds); a copy already at the size and tint drawn is one plain blit, and unblended
// when it is opaque. Copies are in the off-screen surface's pixel format, so that blit is a
// row copy. A copy is made the second time the same rectangle is drawn at the same size and
// tint (one seen once, as in a zoom or a tween, is not worth keeping), dropped when its
// texture changes or goes, and after kKeepFrames frames unused. Copies hold at most
// kMaxPixels in all.
//
// A rectangle seen for the first time is scaled into a scratch texture the same way and drawn
// from there, so that a frame looks the same whether or not its copies are ready yet.
#include <cstddef>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScaledCopies {
 public:
  static constexpr unsigned kKeepFrames = 120;
  static constexpr long kMaxPixels = 16L << 20;
  static constexpr long kMaxScratchPixels = 4L << 20;

  // What to draw: `texture`'s rectangle x, y, width, height in texels.
  struct Piece {
    SDL_Texture* texture;
    int from[4];
    bool opaque;  // every texel opaque (unknown, so false, for a scratch piece)
  };

  // The region of `source` at width x height, multiplied by tint. False: draw it as it is. A
  // scratch piece must be drawn before the next call. Switches the renderer's target and
  // restores it; its clip is then the caller's to restore.
  bool Get(SDL_Renderer* renderer, SDL_Texture* source, const int (&region)[4], int width, int height, Color32 tint,
           Piece& piece);
  // The source's pixels or scale mode changed, or it goes.
  void Forget(SDL_Texture* source);
  void EndFrame();
  // Before the renderer goes.
  void Clear();

 private:
  struct Key {
    SDL_Texture* source;
    int region[4];
    int width, height;
    Color32 tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Copy {
    SDL_Texture* copy = nullptr;  // null: seen once
    bool opaque = false;
    unsigned lastFrame = 0;
  };

  bool Scratch(SDL_Renderer* renderer, const Key& key, Piece& piece);
  void Drop(const Key& key, const Copy& c);

  std::unordered_map<Key, Copy, KeyHash> copies_;
  std::unordered_map<SDL_Texture*, int> perSource_;  // entries of copies_ by source
  SDL_Texture* scratch_ = nullptr;
  int scratchWidth_ = 0, scratchHeight_ = 0;
  unsigned frame_ = 0;
  long pixels_ = 0;
};

}  // namespace engine
