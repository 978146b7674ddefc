#pragma once
// The texels of a picture as the GPU should get them for filtered sampling. The renderer
// blends straight (not premultiplied) alpha, so a bilinear sample between a visible texel and
// a fully transparent one takes in the transparent one's hidden colour: a white square on
// transparent black gets a grey fringe when scaled. Giving each fully transparent texel the
// alpha-weighted colour of its visible neighbours (its alpha stays 0, so nothing visible
// changes) makes every such sample come out as premultiplied resampling would.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// False when rect holds no fully transparent texel beside a visible one (upload the image's
// own rows); otherwise true, with out holding rect's texels, row by row, edges filled in.
bool FillTransparentEdges(const Image& image, RectInt rect, std::vector<Color32>& out);

}  // namespace engine
