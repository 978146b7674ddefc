#pragma once
// RenderDevice over an SDL_Renderer: the accelerated renderer of a window, or the software
// renderer of an off-screen surface when headless. Every draw goes through
// SDL_RenderGeometryRaw, so both show the same pixels.
//
// Batching: consecutive draws with the same texture and blend mode (and the same target and
// clip) become one SDL call; the batch is sent when that state changes, before a clear, a
// read-back or a present. Steady frames allocate nothing: the batch buffers keep their size.
//
// Textures: the device uploads a texture's dirty rectangle before the first draw that uses
// it. GPU copies hold rows bottom-first like Image, so engine uv map to SDL uv unchanged and
// render targets are drawn without flipping. A window's screen must show its top row first,
// so there y is flipped; the headless surface is kept bottom-first like a target, which also
// keeps upright textured rectangles on the software renderer's exact copy path (its
// triangle path maps uv 0..1 onto texel 0..w-1, up to a texel off). The device keeps
// every texture it has a GPU copy of; when the device goes first, those textures lose
// their copy and their device pointer, so a texture may safely outlive the device.
// SetTarget resets the clip to none. A target must be a render target texture.
// Untextured geometry that is not alpha-blended is drawn with a white texture: the software
// renderer alpha-blends untextured rectangles whatever the blend mode, but not textured ones.
// The software renderer truncates positions to whole pixels; the device rounds them the way
// a GPU samples pixel centres, so edges land on the same pixels in a window and headless.
// Pairs of triangles it would draw as an inexact rectangle are kept apart
// (SoftwareRectangles.h), so strips and cut tiles meet without seams; those it draws scaled
// are drawn from ready-scaled copies (ScaledCopies.h). Untextured triangles of opaque
// colours bound for the off-screen surface are filled straight into it, and so are triangles
// of an opaque repeating texture, untinted (SoftwareFill.h).
//
// A window without an accelerated renderer is not drawn by SDL's software renderer for
// windows: its top-row-first screen sends upright textured rectangles down the triangle
// path, whose texel interpolation (SDL 2.26) overflows 32 bits on big triangles over big
// textures and reads outside the texture. Such a window gets the off-screen surface, kept
// bottom-first like headless, and every Present copies it into the window, flipped.
//
// Render targets hold premultiplied colour (alpha blending into a clear target leaves colour
// times alpha), so they are drawn with premultiplied blending: a semi-transparent pixel keeps
// its colour. The software renderer has no such mode; there a target is drawn from a copy
// with straight alpha, read back after each change to it. Its targets hold the off-screen
// surface's pixel format, so that its fast blitters draw into them.
//
// A draw whose indices reach outside its own vertices is refused whole (the batch joins
// draws, so such an index would pick another draw's vertices); the first one is logged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/ScaledCopies.h"
#include "engine/backend/sdl/SoftwareRectangles.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
 public:
  // Takes ownership of the renderer. screenTopFirst: the renderer's screen is a window.
  SdlRenderDevice(SDL_Renderer* renderer, bool screenTopFirst);
  // The software renderer drawing into an off-screen surface it owns (headless). Null, with
  // a reason, when SDL cannot make one. screenTopFirst stores the screen as a window would.
  static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height, bool screenTopFirst,
                                                          std::string* error = nullptr);
  // The off-screen surface at the window's size, shown in the window (not owned, must
  // outlive the device) by every Present and following its size from one frame to the next.
  static std::unique_ptr<SdlRenderDevice> CreateForWindowSurface(SDL_Window* window, std::string* error = nullptr);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  Vec2Int screenSize() const override;
  void SetTarget(Texture* target) override;
  Texture* target() const override { return target_; }
  Vec2Int targetSize() const override;
  void Clear(Color color) override;
  bool KeepsScreen() const override;
  void DrawGeometry(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                    BlendMode blend) override;
  Image ReadPixels(RectInt rect) override;
  void Present() override;
  void Release(Texture& texture) override;

  // A new size for the off-screen surface. Every texture moves to the new renderer: render
  // targets keep their pixels, other textures upload again from their images.
  bool ResizeOffscreen(int width, int height, std::string* error = nullptr);
  SDL_Renderer* renderer() const { return renderer_; }
  int textureCount() const { return static_cast<int>(textures_.size()); }

 protected:
  void ApplyClip(const RectInt* clip) override;

 private:
  struct GpuTexture;
  GpuTexture* Prepare(Texture& texture);
  GpuTexture* Create(Texture& texture);
  uint32_t TextureFormat(const Texture& texture) const;
  void Upload(Texture& texture, GpuTexture& gpu);
  void ClearNewTarget(GpuTexture& gpu);
  void Forget(Texture& texture);
  void Flush();
  void SendIndices(size_t first, size_t end);
  void CopyScaledRectangles();
  bool FillStraight(std::span<const int> indices, int base);
  bool FillTexturedStraight(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            BlendMode blend);
  RectInt SurfaceClip() const;
  Vec2 ToTarget(Vec2 position, float height) const;
  void ApplySdlClip();
  void RefuseDraw(size_t vertexCount, size_t indexCount);
  void AppendToBatch(std::span<const Vertex> vertices, std::span<const int> indices);
  void ReplaceRenderer(SDL_Renderer* renderer);
  void ShowOnWindow();
  void ReadRendererKind();
  void MarkTargetDrawn();
  Texture* Straight(Texture& target);
  // Whether engine y (up) must be flipped to the current target's rows.
  bool flipped() const { return screenTopFirst_ && target_ == nullptr; }

  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;  // off-screen only
  SDL_Window* shownWindow_ = nullptr;
  bool screenTopFirst_;
  bool software_ = false;
  // Big enough that a clipped, stretched piece of it still covers whole texels.
  Texture white_{Image(64, 64, {255, 255, 255, 255})};
  Texture* target_ = nullptr;
  bool refusedDraw_ = false;
  bool hasClip_ = false;
  RectInt clip_;
  std::vector<Texture*> textures_;
  // The batch: geometry in SDL's top-left target space, with one texture and blend mode.
  Texture* batchTexture_ = nullptr;
  std::vector<Color32> uploadTexels_;  // a dirty rectangle with its transparent edges filled in
  BlendMode batchBlend_ = BlendMode::Alpha;
  std::vector<Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::vector<Vertex> wrapVertices_;
  std::vector<SoftwareRectangle> rectangles_;
  ScaledCopies scaled_;
  std::vector<int> wrapIndices_;
};

}  // namespace engine
