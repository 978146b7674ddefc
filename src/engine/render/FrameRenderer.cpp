/*
 * Draws the world through its cameras. A rendering first collects the live renderers once into a
 * Pass; each camera then filters that list to what it sees, sorts it and has each renderer draw
 * through one shared buffer. RenderFrame does this for every enabled camera and ends with the
 * overlay, while RenderCamera does it for a single camera on demand.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Bounds and z are read once at collection and reused by every camera of the pass; treeIndex is
// the place in the collected list and settles draw-order ties.
struct Candidate {
  Renderer* renderer;
  Rect bounds;
  float z;
  int treeIndex;
};

// The working lists of one rendering; the frame keeps its own across frames, so that a
// steady frame allocates nothing, and an on-demand camera render uses a fresh one.
struct Pass {
  std::vector<Candidate> all;
  std::vector<Candidate> visible;
  std::vector<Camera*> cameras;
  DrawBuffer buffer;
};

Pass& FramePass() {
  static Pass pass;
  return pass;
}

void CollectFrom(Object* object, std::vector<Candidate>& out) {
  // Returning here skips the whole subtree, so children of an inactive object are never visited.
  if (!object->activeSelf() || object->IsDestroyed()) return;
  for (const auto& component : object->components())
    if (auto* r = dynamic_cast<Renderer*>(component.get()); r && r->isActiveAndEnabled())
      out.push_back({r, r->bounds(), object->position().z, static_cast<int>(out.size())});
  for (int i = 0; i < object->childCount(); ++i) CollectFrom(object->GetChild(i), out);
}

// Every live renderer in tree order: the active scene, then the objects kept across loads.
void CollectRenderers(std::vector<Candidate>& out) {
  out.clear();
  if (!Engine::Exists()) return;
  Engine& engine = Engine::Current();
  for (Scene* scene : {engine.activeScene(), engine.persistentScene()})
    if (scene)
      for (const auto& root : scene->rootObjects()) CollectFrom(root.get(), out);
}

// Edges count as overlapping, so a rectangle that only touches the view is still drawn.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

void ClearTarget(const Camera& camera, RenderDevice& device) {
  if (camera.clearFlags == CameraClearFlags::SolidColor) device.Clear(camera.backgroundColor);
}

void DrawSeen(Camera& camera, RenderDevice& device, Pass& s) {
  s.visible.clear();
  Rect view = camera.viewRect();
  for (const Candidate& c : s.all)
    if (camera.Sees(*c.renderer->gameObject()) && Overlaps(c.bounds, view)) s.visible.push_back(c);
  // Lower sortingOrder draws first, then larger z, which is farther away as cameras look along +z.
  // Orders 0, 0, 1 with z 2, 5, 9 draw as z 5, z 2, z 9. The unique treeIndex leaves no ties, so
  // the unstable std::sort still gives the same order each time.
  std::sort(s.visible.begin(), s.visible.end(), [](const Candidate& a, const Candidate& b) {
    int orderA = a.renderer->sortingOrder, orderB = b.renderer->sortingOrder;
    if (orderA != orderB) return orderA < orderB;
    if (a.z != b.z) return a.z > b.z;
    return a.treeIndex < b.treeIndex;
  });
  RenderContext context{device, camera, camera.WorldToTargetMatrix(), s.buffer};
  for (const Candidate& c : s.visible) {
    s.buffer.Clear();
    c.renderer->Draw(context);
  }
}

// Cameras with a target first, then by depth; ties keep their order. An insertion sort:
// the list is short, and std::stable_sort would allocate every frame.
void SortForFrame(std::vector<Camera*>& cameras) {
  // Strict comparison leaves equal cameras unswapped. Screen depth 0, target depth 5, screen depth
  // -1 become target 5, screen -1, screen 0.
  auto before = [](const Camera* a, const Camera* b) {
    bool aTarget = a->targetTexture != nullptr, bTarget = b->targetTexture != nullptr;
    if (aTarget != bTarget) return aTarget;
    return a->depth < b->depth;
  };
  for (size_t i = 1; i < cameras.size(); ++i)
    for (size_t j = i; j > 0 && before(cameras[j], cameras[j - 1]); --j) std::swap(cameras[j], cameras[j - 1]);
}

void RenderWith(Camera& camera, RenderDevice& device, Pass& pass) {
  // Kept so that a camera rendered in the middle of other drawing hands the device back with its
  // former target.
  Texture* previous = device.target();
  device.SetTarget(camera.targetTexture.get());
  device.SetClip(nullptr);
  ClearTarget(camera, device);
  DrawSeen(camera, device, pass);
  if (FrameRenderer::afterCamera) FrameRenderer::afterCamera(camera, device);
  device.SetTarget(previous);
}

}  // namespace

void FrameRenderer::RenderCamera(Camera& camera, RenderDevice& device) {
  // A local Pass, because a call made while a frame is drawing would otherwise overwrite the lists
  // that frame is still looping over.
  Pass pass;
  CollectRenderers(pass.all);
  RenderWith(camera, device, pass);
}

void FrameRenderer::SkipFrame() {
  if (settle) settle();
  screenStale_ = true;
}

void FrameRenderer::RenderFrame(RenderDevice& device, const RectInt* redraw) {
  Pass& s = FramePass();
  screenStale_ = false;
  device.drawCalls = 0;
  device.trianglesDrawn = 0;
  device.SetTarget(nullptr);
  // Set before the clear, so that black does not reach the part of the screen that keeps its
  // pixels.
  device.SetFrameClip(redraw);
  device.SetDrawnPart(redraw);
  device.SetClip(nullptr);
  device.Clear(Color::black());
  CollectRenderers(s.all);
  // A copy, so that sorting leaves the enabling order, on which Camera::main() depends, untouched.
  s.cameras = Camera::allCameras();
  SortForFrame(s.cameras);
  for (Camera* camera : s.cameras) RenderWith(*camera, device, s);
  device.SetTarget(nullptr);
  device.SetClip(nullptr);
  if (overlay) overlay(device);
  device.SetFrameClip(nullptr);
  device.SetClip(nullptr);
}

}  // namespace engine
