/*
 * Keeps a graphic's geometry in two cached stages: mesh() builds the local vertices and runs the
 * enabled mesh effects over them, and WorldMesh() turns the result into transformed, tinted
 * vertices. meshVersion_ ties the two together: the world copy is current only while worldVersion_
 * equals it. Marking vertices dirty builds nothing by itself; the work waits for the next mesh
 * request. Fades run in Update and change the renderer colour, not the local mesh.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSurface.h"

namespace engine::ui {

void Graphic::SetColor(Color value) {
  if (value == color_) return;
  color_ = value;
  SetVerticesDirty();
}

BlendMode Graphic::blendMode() const { return UiSurface::BlendOf(material.get()); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  for (Object* o = gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  Engine::MarkChanged();
}

void Graphic::SetRendererColor(Color value) {
  rendererColor_ = value;
  // Ends a running fade, whose next Update would otherwise overwrite the colour set here.
  fadeRemaining_ = 0;
  Engine::MarkChanged();
}

void Graphic::SetLayoutDirty() {
  Engine::MarkChanged();
  if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnEnable() {
  // Must come before SetAllDirty, because SetLayoutDirty marks no layout without a rect transform.
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
  SetAllDirty();
}

void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // Takes the alpha as it is now, so an alpha fade still running stops at its present value.
  if (!useAlpha) target.a = rendererColor_.a;
  if (duration <= 0) {
    SetRendererColor(target);
    return;
  }
  // Starting from the present colour lets a new fade take over from an unfinished one without a
  // jump.
  fadeFrom_ = rendererColor_;
  fadeTo_ = target;
  fadeDuration_ = fadeRemaining_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The other channels aim at their present values, so a colour fade in progress halts where it
  // is.
  Color target = rendererColor_;
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (fadeRemaining_ <= 0) return;
  Engine::MarkChanged();
  fadeRemaining_ -= fadeUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
  // With a duration of 0.2 and 0.05 left, t is 0.75. Once the time is used up t is exactly 1, so
  // the fade ends on its target however long the last frame was.
  const float t = fadeRemaining_ <= 0 ? 1.f : 1.f - fadeRemaining_ / fadeDuration_;
  rendererColor_ = Color::Lerp(fadeFrom_, fadeTo_, t);
  if (fadeRemaining_ <= 0) fadeRemaining_ = 0;
}

bool Graphic::Raycast(Vec2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->ContainsScreenPoint(screenPoint);
}

void Graphic::PopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  vh.AddRect(rt->rect(), Color32::From(color_), {0, 0, 1, 1});
}

const VertexHelper& Graphic::mesh() {
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  if (!verticesDirty_ && r == builtRect_ && !MeshOutdated()) return mesh_;
  // Cleared before building, so that a SetVerticesDirty() call made during PopulateMesh or by an
  // effect is kept for the next request.
  verticesDirty_ = false;
  builtRect_ = r;
  mesh_.Clear();
  PopulateMesh(mesh_);
  for (const auto& c : gameObject()->components())
    if (auto* effect = dynamic_cast<BaseMeshEffect*>(c.get()); effect && effect->enabled())
      effect->ModifyMesh(mesh_);
  ++meshVersion_;
  return mesh_;
}

void Graphic::FillVertexColor(size_t first, size_t count, Color32 color) {
  auto& vertices = mesh_.vertices();
  bool effects = false;
  for (const auto& c : gameObject()->components())
    if (auto* effect = dynamic_cast<BaseMeshEffect*>(c.get()); effect && effect->enabled()) effects = true;
  // An effect may have added, moved or recoloured vertices, so the range no longer surely means
  // what the caller built; a full rebuild runs the effects again on the new colours.
  if (verticesDirty_ || effects || first + count > vertices.size()) {
    SetVerticesDirty();
    return;
  }
  for (size_t i = first; i < first + count; ++i) vertices[i].color = color;
  Engine::MarkChanged();
  if (worldVersion_ != meshVersion_ || world_.size() != vertices.size()) return;  // made afresh on the next draw
  const Color32 t = worldTint_;
  // Adding 127 rounds to nearest: 100 times 50 gives 20, where plain division would give 19. This
  // must stay the same formula as in WorldMesh, or a recoloured vertex would differ from a rebuilt
  // one.
  const Color32 tinted{static_cast<uint8_t>((color.r * t.r + 127) / 255), static_cast<uint8_t>((color.g * t.g + 127) / 255),
                       static_cast<uint8_t>((color.b * t.b + 127) / 255), static_cast<uint8_t>((color.a * t.a + 127) / 255)};
  for (size_t i = first; i < first + count; ++i) world_[i].color = tinted;
  if (tinted.a > 0)
    worldVisible_ = true;
  else
    worldVersion_ = -1;  // whether anything still shows is found again on the next draw
}

WorldGeometry Graphic::WorldMesh(const Affine2& world, Color32 tint) {
  // Runs before the comparison because it may rebuild the mesh and raise meshVersion_.
  const VertexHelper& local = mesh();
  const bool same = worldVersion_ == meshVersion_ && tint == worldTint_ && world.a == worldMatrix_.a &&
                    world.b == worldMatrix_.b && world.c == worldMatrix_.c && world.d == worldMatrix_.d &&
                    world.tx == worldMatrix_.tx && world.ty == worldMatrix_.ty;
  if (same) return {world_, local.indices()};
  worldVersion_ = meshVersion_;
  worldMatrix_ = world;
  worldTint_ = tint;
  const auto& src = local.vertices();
  world_.resize(src.size());
  // A tint of 255 in every channel gives each colour back unchanged, so the multiplication can be
  // skipped.
  const bool opaqueWhite = tint == Color32{255, 255, 255, 255};
  // Starts inside out, so the first vertex sets both corners; a mesh without vertices gets an
  // empty Rect below instead.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  uint8_t maxAlpha = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    Vertex v = src[i];
    v.position = world.Apply(v.position);
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    if (!opaqueWhite) {
      v.color.r = static_cast<uint8_t>((v.color.r * tint.r + 127) / 255);
      v.color.g = static_cast<uint8_t>((v.color.g * tint.g + 127) / 255);
      v.color.b = static_cast<uint8_t>((v.color.b * tint.b + 127) / 255);
      v.color.a = static_cast<uint8_t>((v.color.a * tint.a + 127) / 255);
    }
    maxAlpha = std::max(maxAlpha, v.color.a);
    world_[i] = v;
  }
  worldVisible_ = maxAlpha > 0;
  worldBounds_ = src.empty() ? Rect{} : Rect::MinMax(lo, hi);
  return {world_, local.indices()};
}

}  // namespace engine::ui
