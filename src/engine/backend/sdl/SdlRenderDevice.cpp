/*
 * Draws textured and plain triangles through an SDL renderer, either a given one or a software
 * renderer over an off-screen surface. DrawGeometry joins draws that share a texture and blend
 * mode into one batch, and a change that would affect queued triangles, such as a new target,
 * clip, upload or filter, flushes the batch first. Prepare makes and refreshes a texture's SDL
 * copy before use. On the software renderer, suitable fills write the surface's pixels directly,
 * and scaled rectangles come from cached copies. Present ends the frame and may copy the surface
 * to a window.
 */
#include "engine/backend/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/backend/sdl/SoftwareFill.h"
#include "engine/backend/sdl/SoftwareRectangles.h"
#include "engine/render/RepeatWrap.h"
#include "engine/render/TransparentEdges.h"
#include "engine/render/Texture.h"

namespace engine {

// SendIndices hands SDL the vertices' Color32 values as SDL_Color without copying, so the two must
// be the same size.
static_assert(sizeof(SDL_Color) == sizeof(Color32));

// The device's side of a texture, held through Texture::gpuHandle: Create allocates it and Forget
// deletes it together with the SDL texture.
struct SdlRenderDevice::GpuTexture {
  SDL_Texture* texture = nullptr;
  size_t slot = 0;  // index in textures_
  FilterMode filter = FilterMode::Point;
  // A render target: counts what was drawn into it. On the software renderer `straight` is
  // its pixels with their colour divided by alpha, as of `straightDrawn`.
  unsigned drawn = 0;
  std::unique_ptr<Texture> straight;
  unsigned straightDrawn = 0;
  // A repeating texture filled straight into the off-screen surface: its texels in the
  // surface's format, made when first needed after an upload; empty when not every texel is
  // opaque.
  bool fillTexelsMade = false;
  std::vector<uint32_t> fillTexels;
};

namespace {

// Far beyond any screen, small enough for the software rasteriser's fixed-point maths.
constexpr float kMaxCoordinate = 1 << 24;

bool IndicesInRange(std::span<const int> indices, size_t vertexCount) {
  return std::all_of(indices.begin(), indices.end(),
                     [vertexCount](int i) { return i >= 0 && static_cast<size_t>(i) < vertexCount; });
}

// NaN-safe clamps: SDL refuses uv outside 0..1, and its rasteriser needs finite positions.
float ClampUnit(float v) { return v >= 0 ? (v <= 1 ? v : 1) : 0; }
float ClampCoordinate(float v) {
  return v >= -kMaxCoordinate ? (v <= kMaxCoordinate ? v : kMaxCoordinate) : -kMaxCoordinate;
}

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
  }
  return SDL_BLENDMODE_BLEND;
}

// A render target holds colour already multiplied by alpha (that is what alpha blending into
// a clear target leaves), so drawing it must not multiply again.
SDL_BlendMode PremultipliedSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Alpha:
      // The colour is added as it is: a texel stored as 128 at alpha 128 contributes 128, where
      // the usual alpha blend would multiply once more and contribute 64.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Additive:
      // The alpha factors leave the destination's alpha unchanged, so adding light does not alter
      // how opaque the target is.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    default: return ToSdl(blend);
  }
}

// Colour back to straight alpha; a clear texel stays clear. A table of every quotient: a
// picture redrawn every frame divides hundreds of thousands of texels.
void Unpremultiply(Image& image) {
  // Row `a` holds the rounded quotients for one alpha: at alpha 128 a stored 64 becomes (64 * 255
  // + 64) / 128 = 128. A colour greater than its alpha would pass 255 and is capped. Row 0 is
  // never read, since clear texels are skipped below.
  static const auto quotients = [] {
    std::vector<uint8_t> q(256 * 256);
    for (int a = 1; a < 256; ++a)
      for (int v = 0; v < 256; ++v) q[a * 256 + v] = static_cast<uint8_t>(std::min(255, (v * 255 + a / 2) / a));
    return q;
  }();
  for (Color32& c : image.pixels()) {
    if (c.a == 255) continue;
    if (c.a == 0) {
      c = {};
      continue;
    }
    const uint8_t* divide = quotients.data() + c.a * 256;
    c = {divide[c.r], divide[c.g], divide[c.b], c.a};
  }
}

SDL_ScaleMode ToSdl(FilterMode filter) {
  return filter == FilterMode::Bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

void LogSdlError(const char* what) { Log::Tagged(LogLevel::Warn, "Render", std::string(what) + ": " + SDL_GetError()); }

bool Fail(std::string* error, const char* what) {
  if (error) *error = std::string(what) + " (" + SDL_GetError() + ")";
  return false;
}

// A surface and its software renderer, or neither.
bool NewOffscreen(int width, int height, SDL_Surface*& surface, SDL_Renderer*& renderer, std::string* error) {
  // A width or height of 0 is raised to 1, so there is a surface to draw on even then.
  surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return Fail(error, "cannot create the off-screen surface");
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer) return true;
  SDL_FreeSurface(surface);
  surface = nullptr;
  return Fail(error, "cannot create the software renderer");
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, bool screenTopFirst)
    : renderer_(renderer), screenTopFirst_(screenTopFirst) {
  ReadRendererKind();
  batchVertices_.reserve(4096);
  batchIndices_.reserve(6144);
}

void SdlRenderDevice::ReadRendererKind() {
  SDL_RendererInfo info{};
  // If SDL cannot describe the renderer it is treated as not software, which leaves the paths that
  // write pixels directly unused.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The renderer draws into the surface's pixels, so the device keeps both; a non-null surface_
// marks a device that can be resized and filled directly.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height, bool screenTopFirst,
                                                                  std::string* error) {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (!NewOffscreen(width, height, surface, renderer, error)) return nullptr;
  auto device = std::make_unique<SdlRenderDevice>(renderer, screenTopFirst);
  device->surface_ = surface;
  return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindowSurface(SDL_Window* window, std::string* error) {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  auto device = CreateOffscreen(width, height, false, error);
  if (device) device->shownWindow_ = window;
  return device;
}

// Textures go before the renderer that made them, and the renderer goes before the surface it
// draws on.
SdlRenderDevice::~SdlRenderDevice() {
  while (!textures_.empty()) Forget(*textures_.back());
  scaled_.Clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// The new pair is made first, so a failure leaves the device drawing as before. The old surface is
// freed only once ReplaceRenderer has destroyed the renderer that used it. What was on the screen
// is not carried over; render targets are.
bool SdlRenderDevice::ResizeOffscreen(int width, int height, std::string* error) {
  if (!surface_) return false;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (!NewOffscreen(width, height, surface, renderer, error)) return false;
  ReplaceRenderer(renderer);
  SDL_FreeSurface(surface_);
  surface_ = surface;
  return true;
}

Vec2Int SdlRenderDevice::screenSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

Vec2Int SdlRenderDevice::targetSize() const {
  return target_ ? Vec2Int{target_->width(), target_->height()} : screenSize();
}

// --- Textures ---------------------------------------------------------------------------

SdlRenderDevice::GpuTexture* SdlRenderDevice::Create(Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
  int access = texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* sdl = SDL_CreateTexture(renderer_, TextureFormat(texture), access, texture.width(), texture.height());
  if (!sdl) {
    LogSdlError("cannot create texture");
    return nullptr;
  }
  auto* gpu = new GpuTexture{sdl, textures_.size(), texture.filterMode};
  SDL_SetTextureScaleMode(sdl, ToSdl(gpu->filter));
  textures_.push_back(&texture);
  texture.gpuHandle = gpu;
  texture.device = this;
  if (texture.isRenderTarget()) ClearNewTarget(*gpu);
  return gpu;
}

// Textures hold an Image's texels as they are; the software renderer's targets hold the
// off-screen surface's format, so that its fast blitters draw into them.
uint32_t SdlRenderDevice::TextureFormat(const Texture& texture) const {
  return software_ && texture.isRenderTarget() ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

// A new render target starts clear, whatever the driver left in its memory.
void SdlRenderDevice::ClearNewTarget(GpuTexture& gpu) {
  // Queued triangles belong to the current target and must go out before the switch. target_ and
  // the clip fields are not touched, so SDL can be put back from them afterwards.
  Flush();
  SDL_SetRenderTarget(renderer_, gpu.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, target_ ? static_cast<GpuTexture*>(target_->gpuHandle)->texture : nullptr);
  ApplySdlClip();
}

void SdlRenderDevice::Upload(Texture& texture, GpuTexture& gpu) {
  RectInt dirty = texture.dirty();
  // Cleared before the checks, so a render target or an image of the wrong size is not tried
  // again, or warned about, on each draw until it is marked dirty again.
  texture.ClearDirty();
  if (texture.isRenderTarget() || dirty.empty()) return;
  scaled_.Forget(gpu.texture);
  gpu.fillTexelsMade = false;
  gpu.fillTexels.clear();
  const Image& image = texture.image();
  if (image.width() != texture.width() || image.height() != texture.height()) {
    Log::Tagged(LogLevel::Warn, "Render", "texture image does not match the texture's size; not uploaded");
    return;
  }
  // Triangles already queued with this texture must be drawn with its old texels.
  if (batchTexture_ == &texture) Flush();
  // One texel more on each side: a transparent texel's filled-in colour follows its neighbours.
  const int x0 = std::max(0, dirty.x - 1), y0 = std::max(0, dirty.y - 1);
  // A dirty span of 4 texels at x 10 becomes 6 texels at x 9; at the image's border the growth is
  // cut off.
  const RectInt grown{x0, y0, std::min(image.width(), dirty.xMax() + 1) - x0, std::min(image.height(), dirty.yMax() + 1) - y0};
  SDL_Rect rect{grown.x, grown.y, grown.width, grown.height};
  const bool edges = texture.filterMode == FilterMode::Bilinear && FillTransparentEdges(image, grown, uploadTexels_);
  const void* texels = edges ? static_cast<const void*>(uploadTexels_.data()) : image.row(grown.y) + grown.x;
  // The filled-in copy holds just the grown rectangle, so its rows are that wide; without it SDL
  // reads from the image itself and steps by the full image width.
  if (SDL_UpdateTexture(gpu.texture, &rect, texels, (edges ? grown.width : image.width()) * 4) != 0)
    LogSdlError("cannot upload texture");
}

// Brings a texture up to date for this device: takes it over from another device, creates it on
// first use, uploads changed texels and follows a changed filter. Returns null when Create does.
// Callers run it before reading gpuHandle, which may be null until then.
SdlRenderDevice::GpuTexture* SdlRenderDevice::Prepare(Texture& texture) {
  if (texture.device && texture.device != this) texture.device->Release(texture);
  auto* gpu = static_cast<GpuTexture*>(texture.gpuHandle);
  if (!gpu) gpu = Create(texture);
  if (!gpu) return nullptr;
  if (!texture.dirty().empty()) Upload(texture, *gpu);
  if (gpu->filter != texture.filterMode) {
    if (batchTexture_ == &texture) Flush();
    gpu->filter = texture.filterMode;
    SDL_SetTextureScaleMode(gpu->texture, ToSdl(gpu->filter));
    scaled_.Forget(gpu->texture);
  }
  return gpu;
}

// Drops the GPU copy; CPU pixels are marked to upload again should the texture come back.
void SdlRenderDevice::Forget(Texture& texture) {
  // The last entry moves into the freed slot and learns its new index; when the texture is itself
  // last, this changes nothing. The entry is gone before `delete gpu`, which also destroys the
  // `straight` copy, a Texture with an entry of its own once it was prepared.
  auto* gpu = static_cast<GpuTexture*>(texture.gpuHandle);
  Texture* moved = textures_.back();
  textures_[gpu->slot] = moved;
  static_cast<GpuTexture*>(moved->gpuHandle)->slot = gpu->slot;
  textures_.pop_back();
  scaled_.Forget(gpu->texture);
  SDL_DestroyTexture(gpu->texture);
  delete gpu;
  texture.gpuHandle = nullptr;
  texture.device = nullptr;
  texture.Apply();
}

void SdlRenderDevice::Release(Texture& texture) {
  if (texture.device != this || !texture.gpuHandle) return;
  // Both steps still need the SDL texture, so they come before Forget destroys it.
  if (batchTexture_ == &texture) Flush();
  if (target_ == &texture) SetTarget(nullptr);
  Forget(texture);
}

// Swaps the renderer under living textures. Ordinary textures upload again from their CPU pixels
// when next drawn, but a render target's picture exists only in the old renderer, so it is read
// back first and restored at the end.
void SdlRenderDevice::ReplaceRenderer(SDL_Renderer* renderer) {
  Flush();
  SetTarget(nullptr);
  std::vector<std::pair<Texture*, Image>> kept;
  for (Texture* t : textures_)
    if (t->isRenderTarget()) {
      SetTarget(t);
      kept.emplace_back(t, ReadPixels({0, 0, t->width(), t->height()}));
    }
  SetTarget(nullptr);
  while (!textures_.empty()) Forget(*textures_.back());
  scaled_.Clear();
  SDL_DestroyRenderer(renderer_);
  renderer_ = renderer;
  // Must run before the targets are made again, because TextureFormat picks their format by the
  // kind of renderer.
  ReadRendererKind();
  for (auto& [texture, pixels] : kept)
    if (GpuTexture* gpu = Prepare(*texture)) {
      // Both formats take four bytes a texel, so the conversion can write over its own input.
      SDL_ConvertPixels(pixels.width(), pixels.height(), SDL_PIXELFORMAT_RGBA32, pixels.pixels().data(), pixels.width() * 4,
                        TextureFormat(*texture), pixels.pixels().data(), pixels.width() * 4);
      SDL_UpdateTexture(gpu->texture, nullptr, pixels.pixels().data(), pixels.width() * 4);
    }
}

// --- Targets, clip, clear ---------------------------------------------------------------

void SdlRenderDevice::SetTarget(Texture* target) {
  if (target == target_) return;
  if (target && !target->isRenderTarget()) {
    Log::Tagged(LogLevel::Warn, "Render", "only render target textures can be drawn into");
    return;
  }
  // Sends what is queued to the old target. If the new one cannot be prepared, the old target
  // stays in place.
  Flush();
  GpuTexture* gpu = target ? Prepare(*target) : nullptr;
  if (target && !gpu) return;
  SDL_SetRenderTarget(renderer_, gpu ? gpu->texture : nullptr);
  target_ = target;
  // A clip is in its target's coordinates, so none survives a switch; a caller that switches for a
  // moment, as Straight does, has to set it again.
  hasClip_ = false;
  ApplySdlClip();
}

void SdlRenderDevice::ApplySdlClip() {
  if (!hasClip_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // SDL wants the top edge: on a target 600 high, a clip from 50 to 150 starts at 600 - 150 = 450.
  int y = flipped() ? targetSize().y - clip_.yMax() : clip_.y;
  SDL_Rect rect{clip_.x, y, clip_.width, clip_.height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderDevice::ApplyClip(const RectInt* clip) {
  if (!clip && !hasClip_) return;
  // An unchanged clip returns before the flush, so draws under the same clip still join one batch.
  if (clip && hasClip_ && *clip == clip_) return;
  Flush();
  hasClip_ = clip != nullptr;
  if (clip) clip_ = {clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
  ApplySdlClip();
}

void SdlRenderDevice::Clear(Color color) {
  Flush();
  MarkTargetDrawn();
  Color32 c = Color32::From(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (!hasClip_) {
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL clears a whole target whatever its clip; a clipped clear is a fill that replaces.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const int y = flipped() ? targetSize().y - clip_.yMax() : clip_.y;
  const SDL_Rect rect{clip_.x, y, clip_.width, clip_.height};
  SDL_RenderFillRect(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
}

bool SdlRenderDevice::KeepsScreen() const { return surface_ != nullptr; }

// --- Drawing ----------------------------------------------------------------------------

void SdlRenderDevice::DrawGeometry(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                   BlendMode blend) {
  if (vertices.empty() || indices.size() < 3) return;
  if (!IndicesInRange(indices, vertices.size())) {
    RefuseDraw(vertices.size(), indices.size());
    return;
  }
  if (hasClip_ && clip_.empty()) return;
  // An untextured batch is thus alpha-blended, which FillStraight counts on when it overwrites
  // pixels with opaque colours.
  if (!texture && blend != BlendMode::Alpha) texture = &white_;
  if (texture && (texture == target_ || !Prepare(*texture))) return;
  if (texture && texture->isRenderTarget() && software_ && (blend == BlendMode::Alpha || blend == BlendMode::Additive)) {
    // This runs before the batch state is compared, since Straight may switch targets and so
    // flush; what is queued must still go out with its own texture and blend mode.
    texture = Straight(*texture);
    if (!texture) return;
  }
  if (texture != batchTexture_ || blend != batchBlend_) {
    // Flush draws with the current batchTexture_ and batchBlend_, so it comes before they change.
    Flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
  }
  if (texture && texture->wrapMode == WrapMode::Repeat && FillTexturedStraight(*texture, vertices, indices, blend)) return;
  if (texture && texture->wrapMode == WrapMode::Repeat) {
    wrapVertices_.clear();
    wrapIndices_.clear();
    WrapRepeatingUv(vertices, indices, wrapVertices_, wrapIndices_);
    AppendToBatch(wrapVertices_, wrapIndices_);
  } else {
    AppendToBatch(vertices, indices);
  }
}

void SdlRenderDevice::MarkTargetDrawn() {
  if (target_) ++static_cast<GpuTexture*>(target_->gpuHandle)->drawn;
}

// The software renderer has no blend mode for premultiplied colour: it draws a copy of the
// target with straight alpha, read back once after each change.
Texture* SdlRenderDevice::Straight(Texture& target) {
  auto* gpu = static_cast<GpuTexture*>(target.gpuHandle);
  // An unchanged counter is taken as an unchanged picture, which saves the switch of targets and
  // the read-back.
  if (gpu->straight && gpu->straightDrawn == gpu->drawn) return Prepare(*gpu->straight) ? gpu->straight.get() : nullptr;
  Texture* previous = target_;
  const bool hadClip = hasClip_;
  const RectInt clip = clip_;
  // Read straight into the copy's pixels: a picture redrawn every frame allocates nothing.
  if (!gpu->straight) gpu->straight = std::make_unique<Texture>(target.width(), target.height());
  Image& pixels = gpu->straight->image();
  SetTarget(&target);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.pixels().data(), pixels.width() * 4) != 0)
    LogSdlError("cannot read pixels");
  // Going back to the previous target drops the clip, so it is put back from the saved copy.
  SetTarget(previous);
  if (hadClip) ApplyClip(&clip);
  Unpremultiply(pixels);
  gpu->straight->filterMode = target.filterMode;
  gpu->straight->Apply();
  gpu->straightDrawn = gpu->drawn;
  return Prepare(*gpu->straight) ? gpu->straight.get() : nullptr;
}

// A batch joins many draws, so an index past its own draw's vertices would reach another's.
void SdlRenderDevice::RefuseDraw(size_t vertexCount, size_t indexCount) {
  if (refusedDraw_) return;
  refusedDraw_ = true;
  Log::Tagged(LogLevel::Warn, "Render",
              "refused a draw whose indices reach past its vertices (" + std::to_string(vertexCount) + " vertices, " +
                  std::to_string(indexCount) + " indices); later ones are refused without a line");
}

// A position in SDL's space of the current target.
Vec2 SdlRenderDevice::ToTarget(Vec2 position, float height) const {
  float x = ClampCoordinate(position.x), y = ClampCoordinate(position.y);
  if (flipped()) y = height - y;
  // SDL truncates to whole pixels; an edge at x covers the pixels whose centres (i + 0.5)
  // are at or right of it, as on a GPU.
  if (software_) {
    // An edge at 2.5 gives 2 and includes pixel 2, whose centre it touches; an edge at 2.6 gives 3
    // and leaves it out.
    x = std::ceil(x - 0.5f);
    y = std::ceil(y - 0.5f);
  }
  return {x, y};
}

void SdlRenderDevice::AppendToBatch(std::span<const Vertex> vertices, std::span<const int> indices) {
  // A draw's indices count from its own first vertex; adding the number of vertices already queued
  // turns them into batch indices.
  const int base = static_cast<int>(batchVertices_.size());
  const float height = static_cast<float>(targetSize().y);
  for (const Vertex& v : vertices)
    batchVertices_.push_back({ToTarget(v.position, height), v.color, {ClampUnit(v.uv.x), ClampUnit(v.uv.y)}});
  // Leftover indices that make no full triangle are ignored: 8 indices draw 2 triangles.
  const size_t whole = indices.size() - indices.size() % 3;
  trianglesDrawn += static_cast<long>(whole / 3);
  if (software_ && FillStraight(indices.first(whole), base)) return;
  if (software_) {
    const Vec2Int size = batchTexture_ ? Vec2Int{batchTexture_->width(), batchTexture_->height()} : Vec2Int{};
    rectangles_.clear();
    AppendSoftwareTriangles(batchVertices_, batchIndices_, indices.first(whole), base, size, rectangles_);
    if (batchTexture_ && !batchTexture_->isRenderTarget() && !rectangles_.empty()) CopyScaledRectangles();
    return;
  }
  for (size_t i = 0; i < whole; ++i) batchIndices_.push_back(base + indices[i]);
}

// Untextured triangles of opaque colours, one colour each, drawn onto the off-screen surface:
// filled straight into its pixels, after everything queued before them.
bool SdlRenderDevice::FillStraight(std::span<const int> indices, int base) {
  if (batchTexture_ || target_ || !surface_ || indices.empty()) return false;
  // The whole draw is checked before a pixel is written, so a refusal leaves nothing half drawn
  // and the caller can queue it as usual.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Color32 c = batchVertices_[base + indices[t]].color;
    if (c.a != 255 || batchVertices_[base + indices[t + 1]].color != c || batchVertices_[base + indices[t + 2]].color != c)
      return false;
  }
  // This draw's indices are not in the batch yet, so only earlier triangles go out here. SDL
  // queues commands of its own as well, and the flush below makes it finish them before the pixels
  // are written over.
  SendIndices(0, batchIndices_.size());
  batchIndices_.clear();
  SDL_RenderFlush(renderer_);
  const RectInt clip = SurfaceClip();
  auto* pixels = static_cast<uint32_t*>(surface_->pixels);
  auto at = [&](int i) {
    const Vec2 p = batchVertices_[base + i].position;
    return Vec2Int{static_cast<int>(p.x), static_cast<int>(p.y)};
  };
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Color32 c = batchVertices_[base + indices[t]].color;
    FillSoftwareTriangle(pixels, surface_->pitch / 4, clip, at(indices[t]), at(indices[t + 1]), at(indices[t + 2]),
                         SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
  }
  batchVertices_.clear();
  ++drawCalls;
  return true;
}

// The surface's pixels the clip leaves drawable, in its rows.
RectInt SdlRenderDevice::SurfaceClip() const {
  if (!hasClip_) return {0, 0, surface_->w, surface_->h};
  const int y = flipped() ? surface_->h - clip_.yMax() : clip_.y;
  const int x0 = std::max(0, clip_.x), y0 = std::max(0, y);
  // The clip is cut to the surface: one from x -10 to 40 gives x 0 and width 40.
  return {x0, y0, std::min(surface_->w, clip_.xMax()) - x0, std::min(surface_->h, y + clip_.height) - y0};
}

// Triangles of an opaque repeating texture, untinted, drawn onto the off-screen surface:
// filled straight into its pixels with the texture repeating as it goes, after everything
// queued before them. They are never cut into a piece per tile.
bool SdlRenderDevice::FillTexturedStraight(Texture& texture, std::span<const Vertex> vertices,
                                           std::span<const int> indices, BlendMode blend) {
  if (!software_ || target_ || !surface_ || (blend != BlendMode::Alpha && blend != BlendMode::Opaque)) return false;
  constexpr Color32 kUntinted{255, 255, 255, 255};
  if (!std::all_of(vertices.begin(), vertices.end(), [&](const Vertex& v) { return v.color == kUntinted; })) return false;
  auto* gpu = static_cast<GpuTexture*>(texture.gpuHandle);
  if (!gpu->fillTexelsMade) {
    // Set even when the texture turns out not to be opaque, so the texels are examined once per
    // upload and not once per draw.
    gpu->fillTexelsMade = true;
    const auto& image = texture.image().pixels();
    if (std::all_of(image.begin(), image.end(), [](Color32 c) { return c.a == 255; })) {
      gpu->fillTexels.reserve(image.size());
      for (Color32 c : image) gpu->fillTexels.push_back(SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
    }
  }
  if (gpu->fillTexels.empty()) return false;
  Flush();
  SDL_RenderFlush(renderer_);
  const RectInt clip = SurfaceClip();
  const SoftwareTexture texels{gpu->fillTexels.data(), texture.width(), texture.height()};
  const float height = static_cast<float>(surface_->h);
  auto corner = [&](int i) {
    // The uv goes through unclamped, as values beyond 0..1 are what makes the texture repeat.
    const Vec2 p = ToTarget(vertices[i].position, height);
    return TexturedCorner{{static_cast<int>(p.x), static_cast<int>(p.y)}, vertices[i].uv};
  };
  auto* pixels = static_cast<uint32_t*>(surface_->pixels);
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const TexturedCorner corners[3] = {corner(indices[t]), corner(indices[t + 1]), corner(indices[t + 2])};
    FillSoftwareTexturedTriangle(pixels, surface_->pitch / 4, clip, corners, texels);
  }
  trianglesDrawn += static_cast<long>(indices.size() / 3);
  ++drawCalls;
  return true;
}

// Rectangles the software renderer would scale or tint are drawn from ready copies, in their
// place among the batch's triangles.
void SdlRenderDevice::CopyScaledRectangles() {
  SDL_Texture* source = static_cast<GpuTexture*>(batchTexture_->gpuHandle)->texture;
  const int w = batchTexture_->width(), h = batchTexture_->height();
  size_t drawn = 0;  // indices already sent
  // A rectangle's first index is its place in the batch. The triangles before it are sent first,
  // then its copy is drawn, so overlapping draws keep their order. With copied rectangles at 0 and
  // 12, indices 6 to 11 go out between the two copies.
  for (const SoftwareRectangle& r : rectangles_) {
    const Vertex& a = batchVertices_[r.topLeft];
    const Vertex& b = batchVertices_[r.bottomRight];
    const int x0 = static_cast<int>(std::lround(a.uv.x * w)), y0 = static_cast<int>(std::lround(a.uv.y * h));
    // The uv corners become whole texels as x, y, width, height: on a texture 64 wide, u from 0.25
    // to 0.75 gives x 16 and width 32.
    const int region[4] = {x0, y0, static_cast<int>(std::lround(b.uv.x * w)) - x0, static_cast<int>(std::lround(b.uv.y * h)) - y0};
    const SDL_Rect to{static_cast<int>(a.position.x), static_cast<int>(a.position.y),
                      static_cast<int>(b.position.x - a.position.x), static_cast<int>(b.position.y - a.position.y)};
    const bool plain = region[2] == to.w && region[3] == to.h && a.color == Color32{255, 255, 255, 255};
    if (region[2] <= 0 || region[3] <= 0 || plain) continue;  // flipped, or a plain blit already
    SendIndices(drawn, r.first);
    ScaledCopies::Piece piece{};
    const bool ready = scaled_.Get(renderer_, source, region, to.w, to.h, a.color, piece);
    ApplySdlClip();
    drawn = r.first;
    // `drawn` now stands at the rectangle's start, so without a copy its six indices stay in the
    // batch and are drawn as triangles.
    if (!ready) continue;
    // Blending a fully opaque piece by alpha gives the piece itself, so plain copying draws the
    // same.
    const bool unblended = piece.opaque && batchBlend_ == BlendMode::Alpha;
    SDL_SetTextureBlendMode(piece.texture, unblended ? SDL_BLENDMODE_NONE : ToSdl(batchBlend_));
    const SDL_Rect from{piece.from[0], piece.from[1], piece.from[2], piece.from[3]};
    if (SDL_RenderCopy(renderer_, piece.texture, &from, &to) != 0) LogSdlError("draw failed");
    ++drawCalls;
    drawn = r.first + 6;
  }
  // Only the sent indices go. The vertices stay, because the remaining indices count from the
  // batch's start.
  batchIndices_.erase(batchIndices_.begin(), batchIndices_.begin() + static_cast<std::ptrdiff_t>(drawn));
}

void SdlRenderDevice::Flush() {
  SendIndices(0, batchIndices_.size());
  batchVertices_.clear();
  batchIndices_.clear();
}

// The batch's indices from `first` up to `end` (all its vertices go along).
void SdlRenderDevice::SendIndices(size_t first, size_t end) {
  if (end <= first) return;
  SDL_Texture* sdl = batchTexture_ ? static_cast<GpuTexture*>(batchTexture_->gpuHandle)->texture : nullptr;
  SDL_BlendMode mode = ToSdl(batchBlend_);
  // If the renderer refuses the custom premultiplied blend, the next branch falls back to SDL's
  // ordinary mode.
  if (sdl && batchTexture_->isRenderTarget() && SDL_SetTextureBlendMode(sdl, PremultipliedSdl(batchBlend_)) == 0)
    mode = PremultipliedSdl(batchBlend_);
  else if (sdl) SDL_SetTextureBlendMode(sdl, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  const Vertex* v = batchVertices_.data();
  constexpr int stride = sizeof(Vertex);
  int rc = SDL_RenderGeometryRaw(renderer_, sdl, &v->position.x, stride, reinterpret_cast<const SDL_Color*>(&v->color),
                                 stride, &v->uv.x, stride, static_cast<int>(batchVertices_.size()),
                                 batchIndices_.data() + first, static_cast<int>(end - first), sizeof(int));
  if (rc != 0) LogSdlError("draw failed");
  MarkTargetDrawn();
  ++drawCalls;
}

// --- Read-back and present --------------------------------------------------------------

Image SdlRenderDevice::ReadPixels(RectInt rect) {
  Flush();
  Image out(rect.width, rect.height);
  Vec2Int size = targetSize();
  // Only the part inside the target is read: a request for x -2 and width 10 reads 8 columns and
  // places them at column 2 of the result.
  int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
  int x1 = std::min(rect.xMax(), size.x), y1 = std::min(rect.yMax(), size.y);
  if (x1 <= x0 || y1 <= y0) return out;
  Image read(x1 - x0, y1 - y0);
  SDL_Rect area{x0, flipped() ? size.y - y1 : y0, read.width(), read.height()};
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, read.pixels().data(), read.width() * 4) != 0) {
    LogSdlError("cannot read pixels");
    return out;
  }
  if (flipped()) read = read.FlippedVertically();
  if (read.width() == out.width() && read.height() == out.height()) return read;
  out.Blit(read, {0, 0, read.width(), read.height()}, x0 - rect.x, y0 - rect.y);
  return out;
}

void SdlRenderDevice::Present() {
  SetTarget(nullptr);
  // SetTarget returns early when the screen is already the target, so the batch may still be
  // waiting.
  Flush();
  SDL_RenderPresent(renderer_);
  scaled_.EndFrame();
  if (shownWindow_) ShowOnWindow();
}

// The surface keeps its bottom row first, the window shows its top row first. A window
// that changed size gets a surface of its new size for the next frame.
void SdlRenderDevice::ShowOnWindow() {
  SDL_Surface* shown = SDL_GetWindowSurface(shownWindow_);
  if (!shown) {
    LogSdlError("cannot show the frame in the window");
    return;
  }
  if (SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) != 0) return;
  // After a window resize the two sizes differ for a frame, and only the shared area is copied.
  const int width = std::min(shown->w, surface_->w), height = std::min(shown->h, surface_->h);
  // A frame that drew a part of the screen sends just that part to the window.
  const RectInt* part = shown->w == surface_->w && shown->h == surface_->h ? drawnPart() : nullptr;
  // The part counts rows from the bottom: in 600 rows, one from 100 to 150 starts at window row
  // 450, which the loop below takes from surface row 600 - 1 - 450 = 149.
  const SDL_Rect rows = part ? SDL_Rect{part->x, height - part->yMax(), part->width, part->height}
                             : SDL_Rect{0, 0, width, height};
  const auto* from = static_cast<const Uint8*>(surface_->pixels);
  auto* to = static_cast<Uint8*>(shown->pixels);
  const int bytes = SDL_BYTESPERPIXEL(surface_->format->format), shownBytes = SDL_BYTESPERPIXEL(shown->format->format);
  for (int row = rows.y; row < rows.y + rows.h; ++row)
    SDL_ConvertPixels(rows.w, 1, surface_->format->format,
                      from + (surface_->h - 1 - row) * surface_->pitch + rows.x * bytes, surface_->pitch,
                      shown->format->format, to + row * shown->pitch + rows.x * shownBytes, shown->pitch);
  if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
  if (SDL_UpdateWindowSurfaceRects(shownWindow_, &rows, 1) != 0) LogSdlError("cannot show the frame in the window");
  // Done after the frame is shown, since the resize replaces the surface just copied from.
  if (shown->w != surface_->w || shown->h != surface_->h) {
    std::string error;
    if (!ResizeOffscreen(shown->w, shown->h, &error)) Log::Tagged(LogLevel::Warn, "Render", error);
  }
}

}  // namespace engine
