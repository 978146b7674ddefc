#pragma once
// The canvas quad of the drawing modes: a mesh covering the whole screen, just in front of
// the camera, with texture coordinates 0..1 from the bottom-left, so pointer rays that hit it
// tell where on the screen (or on the canvas it is fitted to) they landed.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Mesh;

// Fills `mesh` with that quad, its vertices relative to the world point `origin`.
void FillScreenQuad(Mesh& mesh, const Camera& camera, Vec3 origin = {});

}  // namespace engine
