/*
 * Hands out scaled, tinted pieces of textures, either from a map of kept copies or from one shared
 * scratch texture. Get decides which of the two, and Scale draws the pixels for both. The
 * per-source entry counts and the pixel total have to move in step with the map: Get raises them
 * and Drop lowers them, while erasing the map entry is left to Drop's caller. EndFrame advances
 * the frame number from which the age of an entry is measured.
 */
#include "engine/backend/sdl/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;  // the off-screen surface's

// The source's rectangle stretched and tinted into `into` at (0, 0), unblended, with the
// source's scale mode.
bool Scale(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& from, SDL_Texture* into, int width, int height,
           Color32 tint) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  // With blending off the piece replaces whatever the target held, alpha included, so an earlier
  // scratch piece can't show through.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, tint.a);
  const SDL_Rect to{0, 0, width, height};
  // The clip is lifted so that it can't cut the piece. A failed step skips the rest, but the
  // target and the source's modes are restored below either way.
  const bool made = SDL_SetRenderTarget(renderer, into) == 0 && SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
                    SDL_RenderCopy(renderer, source, &from, &to) == 0;
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  return made;
}

// A kept copy, and whether every texel came out opaque.
SDL_Texture* MakeCopy(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& from, int width, int height,
                      Color32 tint, bool& opaque) {
  SDL_Texture* copy = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  std::vector<Uint32> texels(static_cast<size_t>(width) * height);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  // Scale has put the previous target back, so the copy must become the target again before its
  // texels can be read.
  bool made = Scale(renderer, source, from, copy, width, height, tint) && SDL_SetRenderTarget(renderer, copy) == 0 &&
              SDL_RenderReadPixels(renderer, nullptr, kFormat, texels.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer, previous);
  // Alpha is the top byte of an ARGB8888 value: 0xFF102030 >> 24 gives 255, 0x80102030 gives 128.
  opaque = std::all_of(texels.begin(), texels.end(), [](Uint32 c) { return (c >> 24) == 255; });
  if (made) return copy;
  SDL_DestroyTexture(copy);
  return nullptr;
}

}  // namespace

size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
  // Mixes in every field that Key's equality compares; a field added to Key belongs here too, or
  // keys differing only in it will collide.
  size_t h = reinterpret_cast<size_t>(k.source);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  for (int v : k.region) mix(static_cast<size_t>(v));
  mix(static_cast<size_t>(k.width));
  mix(static_cast<size_t>(k.height));
  uint32_t tint = 0;
  std::memcpy(&tint, &k.tint, sizeof tint);
  mix(tint);
  return h;
}

bool ScaledCopies::Get(SDL_Renderer* renderer, SDL_Texture* source, const int (&region)[4], int width, int height,
                       Color32 tint, Piece& piece) {
  const Key key{source, {region[0], region[1], region[2], region[3]}, width, height, tint};
  auto [found, fresh] = copies_.try_emplace(key);
  if (fresh) ++perSource_[source];
  Copy& c = found->second;
  c.lastFrame = frame_;
  const long pixels = static_cast<long>(width) * height;
  // An entry found without a copy has been seen before and earns one if it fits. With 16,500,000
  // pixels held, a 1000 x 500 piece would make 17,000,000, above the limit of 16,777,216, so it
  // goes through the scratch texture and is tried again on its next request.
  if (!fresh && !c.copy && pixels_ + pixels <= kMaxPixels) {
    c.copy = MakeCopy(renderer, source, {region[0], region[1], region[2], region[3]}, width, height, tint, c.opaque);
    if (c.copy) pixels_ += pixels;
  }
  if (!c.copy) return Scratch(renderer, key, piece);
  piece = {c.copy, {0, 0, width, height}, c.opaque};
  return true;
}

// Scaled into the scratch texture, which grows to the largest piece asked of it.
bool ScaledCopies::Scratch(SDL_Renderer* renderer, const Key& key, Piece& piece) {
  if (static_cast<long>(key.width) * key.height > kMaxScratchPixels) return false;
  // Each side grows separately: 300 x 100 followed by 100 x 200 leaves a 300 x 200 texture.
  if (key.width > scratchWidth_ || key.height > scratchHeight_) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchWidth_ = std::max(key.width, scratchWidth_);
    scratchHeight_ = std::max(key.height, scratchHeight_);
    scratch_ = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, scratchWidth_, scratchHeight_);
    // Zero sizes make the next request try to create the texture again instead of taking it to be
    // large enough.
    if (!scratch_) scratchWidth_ = scratchHeight_ = 0;
  }
  const SDL_Rect from{key.region[0], key.region[1], key.region[2], key.region[3]};
  if (!scratch_ || !Scale(renderer, key.source, from, scratch_, key.width, key.height, key.tint)) return false;
  piece = {scratch_, {0, 0, key.width, key.height}, false};
  return true;
}

void ScaledCopies::Drop(const Key& key, const Copy& c) {
  // Removing the count at zero is what lets Forget return early for this source.
  if (auto count = perSource_.find(key.source); count != perSource_.end() && --count->second == 0) perSource_.erase(count);
  // An entry without a copy never added to pixels_, so nothing is subtracted for it.
  if (!c.copy) return;
  pixels_ -= static_cast<long>(key.width) * key.height;
  SDL_DestroyTexture(c.copy);
}

void ScaledCopies::Forget(SDL_Texture* source) {
  if (!perSource_.contains(source)) return;  // most uploads: a texture never drawn scaled
  std::erase_if(copies_, [&](const auto& entry) {
    if (entry.first.source != source) return false;
    Drop(entry.first, entry.second);
    return true;
  });
}

void ScaledCopies::EndFrame() {
  ++frame_;
  std::erase_if(copies_, [&](const auto& entry) {
    // An entry last used in frame 10 stays through frame 130 and goes at 131. Unsigned subtraction
    // keeps the age right when frame_ wraps round.
    if (frame_ - entry.second.lastFrame <= kKeepFrames) return false;
    Drop(entry.first, entry.second);
    return true;
  });
}

void ScaledCopies::Clear() {
  // Drop leaves copies_ itself alone, so it can be called while iterating over it.
  for (const auto& [key, c] : copies_) Drop(key, c);
  copies_.clear();
  perSource_.clear();
  pixels_ = 0;
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchWidth_ = scratchHeight_ = 0;
}

}  // namespace engine
