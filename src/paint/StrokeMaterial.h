#pragma once
// The stroke material (`_blitMaterial`): the named values the paint mode sets, and nothing
// else. Pass 0 (StrokeKernel) shades with them. Setting a name the material does not have, or
// a value of the wrong kind for a name, changes nothing and returns false, the way a material
// ignores properties its shader lacks. Textures are borrowed: the caller keeps them alive
// while they are bound.
//
//   "_MaskTex"     region mask of the press      "_Color"     colour of the stroke
//   "_FirstPos"    press position (x, y, 0, 0)   "_Size"      (W, H, 0, 0)
//   "_OutlineTex"  the outline picture           "_Rad"       stroke radius in texels
//   "_From"        segment start (x, y, 0, 0)    "_Rotation"  sticker angle, degrees
//   "_To"          segment end (x, y, 0, 0)      "_PlayMode"  drawing kind (StrokeKind)
//   "_BrushTex"    brush stamp or sticker        "_PatterneTex" pattern tile
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "paint/OutlinePicture.h"
#include "paint/RegionMask.h"

namespace Plumwick {

// Values of "_PlayMode".
enum class StrokeKind { Glitter = 0, Plain = 1, Sticker = 2, Brush = 3, Pattern = 4 };

struct StrokeValues {
  const RegionMask* MaskTex = nullptr;
  engine::Vec4 FirstPos;
  const OutlinePicture* OutlineTex = nullptr;
  engine::Vec4 From;
  engine::Vec4 To;
  engine::Color Color;
  engine::Vec4 Size;
  float Rad = 0;
  float Rotation = 0;
  float PlayMode = 0;
  const engine::Image* BrushTex = nullptr;
  const engine::Image* PatterneTex = nullptr;
};

class StrokeMaterial {
 public:
  bool SetTexture(std::string_view name, const RegionMask* mask);
  bool SetTexture(std::string_view name, const OutlinePicture* outline);
  bool SetTexture(std::string_view name, const engine::Image* texture);
  bool SetVector(std::string_view name, engine::Vec4 value);
  bool SetColor(std::string_view name, engine::Color value);
  bool SetFloat(std::string_view name, float value);

  // Defaults (zero, black, none) for names the material does not have.
  engine::Vec4 GetVector(std::string_view name) const;
  engine::Color GetColor(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  const RegionMask* GetMask(std::string_view name) const;
  const OutlinePicture* GetOutline(std::string_view name) const;
  const engine::Image* GetImage(std::string_view name) const;

  const StrokeValues& values() const { return values_; }

 private:
  StrokeValues values_;
};

}  // namespace Plumwick
