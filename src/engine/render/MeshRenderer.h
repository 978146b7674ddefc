#pragma once
// Draws the MeshFilter's mesh of its object with the object's transform: per-vertex colours
// times the material's colour, textured by `texture` when set, else by the material's
// "_MainTex" (untextured without either). Vertex z plays no part in drawing; the object's
// world z sorts the renderer as a whole.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Texture> texture;

  Rect bounds() const override;
  void Draw(RenderContext& context) override;

 private:
  const Mesh* mesh() const;
};

}  // namespace engine
