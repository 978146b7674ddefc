/*
 * Collects hits one canvas layer at a time, walking each with a visitor that filters graphics and
 * numbers them in walk order. Layers are taken from the last to the first and each layer's hits
 * are appended reversed, so graphics drawn A, B, C come out as C, B, A.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSurface.h"

namespace engine::ui {
namespace {

class HitCollector final : public GraphicVisitor {
 public:
  HitCollector(Vec2 point, Canvas* layer, std::vector<RaycastResult>& hits) : point_(point), layer_(layer), hits_(hits) {}
  void Visit(const GraphicVisit& v) override {
    // Counted before the tests, so depth is the place in the whole walk and not among the hits.
    const int depth = depth_++;
    Graphic* g = v.graphic;
    if (!g->raycastTarget || !v.blocksRaycasts || !g->isActiveAndEnabled()) return;
    // The mask test is a cheap rectangle check and comes before the virtual Raycast. Points on an
    // edge count as inside.
    if (v.clipped && !Contains(v.clip, point_)) return;
    if (!g->Raycast(point_)) return;
    hits_.push_back({g->gameObject(), g, layer_, layer_->sortingOrder, depth, point_});
  }

 private:
  static bool Contains(const Rect& r, Vec2 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax(); }
  Vec2 point_;
  Canvas* layer_;
  std::vector<RaycastResult>& hits_;
  int depth_ = 0;
};

}  // namespace

void GraphicRaycaster::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) {
  // Both lists keep their memory between calls, so calls must not overlap, whether nested or from
  // several threads.
  static std::vector<Canvas*> layers;
  static std::vector<RaycastResult> layerHits;
  results.clear();
  Canvas::SortedLayers(layers);
  for (size_t i = layers.size(); i-- > 0;) {
    Canvas* layer = layers[i];
    if (!layer->isActiveAndEnabled() || !UiSurface::DrawsToScreen(*layer->rootCanvas())) continue;
    layerHits.clear();
    HitCollector collector(screenPoint, layer, layerHits);
    WalkCanvas(*layer, collector);
    results.insert(results.end(), layerHits.rbegin(), layerHits.rend());
  }
}

}  // namespace engine::ui
