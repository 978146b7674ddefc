#include "engine/backend/sdl/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// The source's rectangle stretched and tinted into a new target texture, unblended, with the
// source's scale mode; `opaque` tells whether every texel came out opaque.
SDL_Texture* MakeCopy(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& from, int width, int height,
                      Color32 tint, bool& opaque) {
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, tint.a);
  bool made = SDL_SetRenderTarget(renderer, copy) == 0 && SDL_RenderCopy(renderer, source, &from, nullptr) == 0;
  std::vector<Color32> texels(static_cast<size_t>(width) * height);
  made = made && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, texels.data(), width * 4) == 0;
  opaque = std::all_of(texels.begin(), texels.end(), [](Color32 c) { return c.a == 255; });
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  if (made) return copy;
  SDL_DestroyTexture(copy);
  return nullptr;
}

}  // namespace

const ScaledCopies::Copy* ScaledCopies::Get(SDL_Renderer* renderer, SDL_Texture* source, const int (&region)[4],
                                            int width, int height, Color32 tint) {
  auto same = [&](const Copy& c) {
    return c.source == source && c.width == width && c.height == height && c.tint == tint &&
           std::equal(region, region + 4, c.region);
  };
  auto found = std::find_if(copies_.begin(), copies_.end(), same);
  if (found == copies_.end()) {
    copies_.push_back({source, {region[0], region[1], region[2], region[3]}, width, height, tint, nullptr, false, frame_});
    return nullptr;
  }
  found->lastFrame = frame_;
  if (found->copy) return &*found;
  const long pixels = static_cast<long>(width) * height;
  if (pixels_ + pixels > kMaxPixels) return nullptr;
  found->copy = MakeCopy(renderer, source, {region[0], region[1], region[2], region[3]}, width, height, tint, found->opaque);
  if (!found->copy) return nullptr;
  pixels_ += pixels;
  return &*found;
}

void ScaledCopies::Drop(const Copy& c) {
  if (!c.copy) return;
  pixels_ -= static_cast<long>(c.width) * c.height;
  SDL_DestroyTexture(c.copy);
}

void ScaledCopies::Forget(SDL_Texture* source) {
  std::erase_if(copies_, [&](const Copy& c) {
    if (c.source != source) return false;
    Drop(c);
    return true;
  });
}

void ScaledCopies::EndFrame() {
  ++frame_;
  std::erase_if(copies_, [&](const Copy& c) {
    if (frame_ - c.lastFrame <= kKeepFrames) return false;
    Drop(c);
    return true;
  });
}

void ScaledCopies::Clear() {
  for (const Copy& c : copies_) Drop(c);
  copies_.clear();
  pixels_ = 0;
}

}  // namespace engine
