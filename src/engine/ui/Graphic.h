#pragma once
// Base of everything a canvas draws: a mesh built in local units by PopulateMesh, a colour,
// an optional material and a texture. Subclasses (Image, RawImage, Text, or an app's custom
// mesh) override PopulateMesh and call SetVerticesDirty() when what it reads changes; the
// mesh is rebuilt before the next draw, and also when the rectangle's size changed.
//
// The renderer colour (rendererColor) multiplies the mesh colours at draw time; Selectable
// transitions cross-fade it, so they never touch the graphic's own colour. A canvas group's
// alpha multiplies in as well.
//
// Hit tests: a graphic with raycastTarget is hit inside its rectangle (Raycast may narrow
// that), unless a canvas group above blocks raycasts or a mask above clips the point away.
#include <memory>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

// Triangles in canvas world units: indices into vertices.
struct WorldGeometry {
  std::span<const Vertex> vertices;
  std::span<const int> indices;
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color value);
  bool raycastTarget = true;
  // Null: the default UI material (alpha blending, texture times vertex colour).
  std::shared_ptr<Material> material;

  virtual Texture* mainTexture() const { return nullptr; }
  BlendMode blendMode() const;
  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) this object.
  Canvas* canvas() const;

  void SetVerticesDirty();
  // Tells the layout above that this graphic's preferred size changed.
  void SetLayoutDirty();
  void SetAllDirty() { SetVerticesDirty(); SetLayoutDirty(); }

  Color rendererColor() const { return rendererColor_; }
  void SetRendererColor(Color value);
  // Fades the renderer colour to target over duration (0: at once). Without useAlpha the
  // alpha stays.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);

  virtual bool Raycast(Vec2 screenPoint) const;

  // The local mesh, rebuilt first if anything it depends on changed.
  const VertexHelper& mesh();
  // The mesh in canvas world units with colours multiplied by tint; cached until the
  // world matrix, the tint or the local mesh change. Vertices and indices always come from
  // the same build of the mesh. Both spans stay valid until the next mesh() or WorldMesh()
  // call on this graphic.
  WorldGeometry WorldMesh(const Affine2& world, Color32 tint);
  // Bounds of the last WorldMesh, and whether any of its vertices is not fully transparent.
  Rect worldBounds() const { return worldBounds_; }
  bool worldVisible() const { return worldVisible_; }
  // Bumped on every rebuild of the local mesh (for tests and caches).
  long meshVersion() const { return meshVersion_; }

 protected:
  virtual void PopulateMesh(VertexHelper& vh);
  // Recolours count vertices from first of the built mesh and of its world copy in place, for
  // a mesh whose shape stays while its colours change (no rebuild, no new world transform).
  // When the mesh is not built as it stands (dirty, a mesh effect, the range outside it), it
  // is marked dirty instead.
  void FillVertexColor(size_t first, size_t count, Color32 color);
  // True when the mesh must be rebuilt although nothing was marked dirty (a text whose
  // canvas scale changed).
  virtual bool MeshOutdated() const { return false; }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::white();
  Color rendererColor_ = Color::white();
  Color fadeFrom_, fadeTo_;
  float fadeDuration_ = 0, fadeRemaining_ = 0;
  bool fadeUnscaled_ = true;
  bool verticesDirty_ = true;
  Rect builtRect_;
  VertexHelper mesh_;
  long meshVersion_ = 0;
  std::vector<Vertex> world_;
  long worldVersion_ = -1;
  Affine2 worldMatrix_;
  Color32 worldTint_;
  Rect worldBounds_;
  bool worldVisible_ = false;
};

}  // namespace engine::ui
