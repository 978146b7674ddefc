/*
 * Turns each canvas layer into a flat list of draw items, shortens that list, groups it into
 * batches and sends them to the device. RenderOverlay and RenderForCamera bring the canvases up to
 * date, pick the layers that are theirs and pass them one by one to RenderLayer. All the working
 * lists sit in one static FrameLists, refilled for each layer, so a layer must be fully emitted
 * before the next one is collected. Batches refer to items by index, so the item list must stay as
 * it is between MakeBatches and Emit.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/DrawCache.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// How many of the latest batches an item is tried against, which bounds the search on long lists.
// With 40 batches in use, numbers 39 down to 8 are tried. A lower value merges less but leaves the
// drawing order right.
constexpr int kBatchLookBack = 32;

struct DrawItem {
  Graphic* graphic;
  // Read after WorldMesh returned, so it belongs to the build the geometry came from;
  // AnyMeshOutdated compares it with the version after the whole walk.
  long meshVersion;
  WorldGeometry geometry;
  Texture* texture;
  BlendMode blend;
  bool clipped;
  // Counts only when clipped is set.
  RectInt clip;
  Rect bounds;
  // Null for a graphic that is drawn directly, without a cache.
  DrawCache* cache;
};

struct Batch {
  Texture* texture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  bool clipped = false;
  RectInt clip;
  Rect bounds;
  // Indices into FrameLists::items, in ascending order, which keeps the walk's order inside a
  // batch.
  std::vector<int> items;
  bool Accepts(const DrawItem& d) const {
    return d.texture == texture && d.blend == blend && d.clipped == clipped && (!clipped || d.clip == clip);
  }
};

struct FrameLists {
  std::vector<DrawItem> items;
  std::vector<Batch> batches;
  // Batches in use this time. The vector may be longer: entries past this count are left from
  // earlier layers and keep their index lists' capacity, so loops must stop here and not at
  // batches.size().
  int batchCount = 0;
  std::vector<Canvas*> layers;
  std::vector<DrawCache::Piece> pieces;
};

// RenderLayer overwrites every list but layers, which is why its callers can go on looping over
// layers while it runs.
FrameLists& Lists() {
  static FrameLists lists;
  return lists;
}

class DrawCollector final : public GraphicVisitor {
 public:
  DrawCollector(std::vector<DrawItem>& items, Rect target) : items_(items), target_(target) {}
  void Visit(const GraphicVisit& v) override {
    if (v.hiddenMaskGraphic) return;
    Graphic* g = v.graphic;
    Color tint = g->rendererColor();
    // The inherited alpha multiplies the graphic's own: 0.5 in a group at 0.5 gives 0.25. A
    // product of zero leaves before WorldMesh is called, so an invisible graphic costs no mesh.
    tint.a *= v.alpha;
    if (tint.a <= 0) return;
    const WorldGeometry geometry = g->WorldMesh(g->gameObject()->WorldMatrix(), Color32::From(tint));
    if (geometry.indices.empty()) return;
    const Rect bounds = g->worldBounds();
    if (!g->worldVisible() || !bounds.Overlaps(target_)) return;
    // The test uses the exact clip, while the item keeps the whole-pixel rectangle covering it,
    // the form SetClip takes.
    if (v.clipped && !bounds.Overlaps(v.clip)) return;
    items_.push_back({g, g->meshVersion(), geometry, g->mainTexture(), g->blendMode(), v.clipped,
                      v.clipped ? RectInt::Covering(v.clip) : RectInt{}, bounds, v.cache});
  }

 private:
  std::vector<DrawItem>& items_;
  Rect target_;
};

void Collect(Canvas& layer, Rect target, std::vector<DrawItem>& items) {
  items.clear();
  DrawCollector collector(items, target);
  WalkCanvas(layer, collector);
}

// Whether a graphic collected earlier in the walk had its mesh outdated by a later one (a
// text atlas repack moves the glyphs of texts built before it). Rebuilds that mesh, so the
// layer must then be collected again.
bool AnyMeshOutdated(const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    item.graphic->mesh();
    // One mismatch is enough, as the second walk asks the graphics for their meshes again anyway.
    if (item.graphic->meshVersion() != item.meshVersion) return true;
  }
  return false;
}

// Each run of items of one draw cache becomes the quad of its picture, unless the cache
// leaves them as they are.
void UseCaches(FrameLists& f, RenderDevice& device) {
  // The list is compacted in place. A run writes at most as many items as it held, so out never
  // passes i: three items of one cache followed by a plain one become two items, and the list is
  // cut to 2.
  size_t out = 0;
  for (size_t i = 0; i < f.items.size();) {
    DrawCache* cache = f.items[i].cache;
    size_t end = i + 1;
    while (cache && end < f.items.size() && f.items[end].cache == cache) ++end;
    // Prepare takes a single clip for the whole picture, so a run with mixed clips is drawn item
    // by item.
    bool oneClip = true;
    f.pieces.clear();
    for (size_t k = i; cache && k < end; ++k) {
      const DrawItem& d = f.items[k];
      oneClip = oneClip && d.clipped == f.items[i].clipped && (!d.clipped || d.clip == f.items[i].clip);
      f.pieces.push_back({d.texture, d.blend, d.geometry, d.bounds});
    }
    if (cache && oneClip && cache->Prepare(device, f.pieces, f.items[i].clipped ? &f.items[i].clip : nullptr)) {
      // Starts from the run's first item and replaces what describes the drawing. The old
      // meshVersion does no harm, since versions are compared before this step.
      DrawItem quad = f.items[i];
      quad.geometry = cache->quad();
      quad.texture = cache->picture();
      quad.blend = BlendMode::Alpha;
      quad.bounds = cache->bounds();
      quad.clipped = false;  // the picture holds only what the clip leaves
      f.items[out++] = quad;
    } else {
      for (size_t k = i; k < end; ++k) f.items[out++] = f.items[k];
    }
    i = end;
  }
  f.items.resize(out);
}

// One opaque quad over the whole target: nothing drawn before it shows.
bool HidesTarget(const DrawItem& d, const Rect& target) {
  // Alpha blending can hide what lies beneath only because the checks below also ask for an opaque
  // texture and vertex alpha of 255.
  if (d.blend != BlendMode::Alpha && d.blend != BlendMode::Opaque) return false;
  if (d.geometry.vertices.size() != 4 || d.geometry.indices.size() != 6) return false;
  // Without a texture the vertex colours alone decide.
  if (d.texture && !d.texture->opaque()) return false;
  const Rect& b = d.bounds;
  if (b.x > target.x || b.y > target.y || b.xMax() < target.xMax() || b.yMax() < target.yMax()) return false;
  if (d.clipped && (d.clip.x > target.x || d.clip.y > target.y || d.clip.xMax() < target.xMax() ||
                    d.clip.yMax() < target.yMax()))
    return false;
  // An upright rectangle: every corner on the bounds' corners, the two triangles filling it.
  float area = 0;
  for (const Vertex& v : d.geometry.vertices)
    if (v.color.a != 255 || (v.position.x != b.x && v.position.x != b.xMax()) ||
        (v.position.y != b.y && v.position.y != b.yMax()))
      return false;
  for (size_t t = 0; t < 6; t += 3) {
    const Vec2 p = d.geometry.vertices[d.geometry.indices[t]].position;
    const Vec2 q = d.geometry.vertices[d.geometry.indices[t + 1]].position;
    const Vec2 r = d.geometry.vertices[d.geometry.indices[t + 2]].position;
    // On a 100 by 50 rectangle each half adds 2500 and the sum reaches 5000. A triangle with a
    // repeated corner adds 0, so the quad fails the test.
    area += std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
  }
  return area >= b.width * b.height;
}

// Leaves out what the last quad hiding the whole target covers.
void DropHidden(FrameLists& f, const Rect& target) {
  // Runs from the last item down to index 1; item 0 has nothing before it to drop. An empty list
  // ends at once.
  for (size_t i = f.items.size(); i-- > 1;)
    if (HidesTarget(f.items[i], target)) {
      // The hiding quad itself stays and becomes item 0. Indices shift here, so this must come
      // before MakeBatches.
      f.items.erase(f.items.begin(), f.items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void MakeBatches(FrameLists& f) {
  f.batchCount = 0;
  for (int i = 0; i < static_cast<int>(f.items.size()); ++i) {
    const DrawItem& item = f.items[i];
    int target = -1;
    for (int b = f.batchCount - 1; b >= 0 && b >= f.batchCount - kBatchLookBack; --b) {
      // Tested before the overlap, since an item may lie over its own batch: it is appended and so
      // still drawn last there.
      if (f.batches[b].Accepts(item)) {
        target = b;
        break;
      }
      // Joining a batch older than this one would draw the item beneath something it should cover,
      // so the search ends and a new batch is opened.
      if (f.batches[b].bounds.Overlaps(item.bounds)) break;
    }
    if (target < 0) {
      target = f.batchCount++;
      if (static_cast<int>(f.batches.size()) < f.batchCount) f.batches.emplace_back();
      // Taken after emplace_back, which may move the batches in memory.
      Batch& fresh = f.batches[target];
      fresh.texture = item.texture;
      fresh.blend = item.blend;
      fresh.clipped = item.clipped;
      fresh.clip = item.clip;
      fresh.bounds = item.bounds;
      fresh.items.clear();
    } else {
      Batch& b = f.batches[target];
      // The union may span empty space: icons at x 0 to 10 and 90 to 100 give 0 to 100. That can
      // refuse a harmless merge later but cannot allow a wrong one.
      b.bounds = Rect::MinMax({std::min(b.bounds.x, item.bounds.x), std::min(b.bounds.y, item.bounds.y)},
                              {std::max(b.bounds.xMax(), item.bounds.xMax()), std::max(b.bounds.yMax(), item.bounds.yMax())});
    }
    f.batches[target].items.push_back(i);
  }
}

void Emit(FrameLists& f, RenderDevice& device) {
  for (int b = 0; b < f.batchCount; ++b) {
    const Batch& batch = f.batches[b];
    device.SetClip(batch.clipped ? &batch.clip : nullptr);
    for (int i : batch.items) {
      const DrawItem& item = f.items[i];
      device.DrawGeometry(item.texture, item.geometry.vertices, item.geometry.indices, item.blend);
    }
  }
  // Otherwise the last batch's clip would still be set for whatever is drawn next.
  device.SetClip(nullptr);
}

}  // namespace

void UiRenderer::Install() {
  // Later calls return early, so the hooks are set once however often this is called.
  static bool installed = false;
  if (installed) return;
  installed = true;
  FrameRenderer::overlay = [](RenderDevice& device) { RenderOverlay(device); };
  FrameRenderer::afterCamera = [](Camera& camera, RenderDevice& device) { RenderForCamera(camera, device); };
  FrameRenderer::settle = [] { Canvas::ForceUpdateCanvases(); };
}

// The order of the steps matters. Caches come before DropHidden so that a cached picture can
// itself be the quad that hides the rest, and batching comes last because it stores item indices.
void UiRenderer::RenderLayer(Canvas& layer, RenderDevice& device) {
  FrameLists& f = Lists();
  const Vec2Int size = device.targetSize();
  Rect target{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  // A frame that redraws a part of the screen leaves out what lies wholly outside it.
  if (const RectInt* part = device.target() ? nullptr : device.frameClip())
    target = {static_cast<float>(part->x), static_cast<float>(part->y), static_cast<float>(part->width),
              static_cast<float>(part->height)};
  Collect(layer, target, f.items);
  // The second walk rebuilds nothing that could outdate another mesh: every text finds
  // its block already packed.
  if (AnyMeshOutdated(f.items)) Collect(layer, target, f.items);
  UseCaches(f, device);
  DropHidden(f, target);
  MakeBatches(f);
  Emit(f, device);
}

void UiRenderer::RenderOverlay(RenderDevice& device) {
  Canvas::ForceUpdateCanvases();
  FrameLists& f = Lists();
  Canvas::SortedLayers(f.layers);
  for (Canvas* layer : f.layers) {
    const Canvas* root = layer->rootCanvas();
    // A canvas whose camera is unset or gone is drawn here whatever its mode. RenderForCamera
    // needs a matching camera, so the same canvas is not drawn by both.
    const bool overlay = root->renderMode == RenderMode::ScreenSpaceOverlay || !root->worldCamera;
    if (overlay && layer->isActiveAndEnabled()) RenderLayer(*layer, device);
  }
}

void UiRenderer::RenderForCamera(Camera& camera, RenderDevice& device) {
  Canvas::ForceUpdateCanvases();
  FrameLists& f = Lists();
  // Fetched anew on each call, because the overlay pass and other cameras fill the same list.
  Canvas::SortedLayers(f.layers);
  for (Canvas* layer : f.layers) {
    const Canvas* root = layer->rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.get() == &camera &&
        layer->isActiveAndEnabled())
      RenderLayer(*layer, device);
  }
}

}  // namespace engine::ui
