#pragma once
// Scales a root canvas so that layouts made for the reference resolution (1080 x 1920,
// portrait) fit any screen. With ScaleWithScreenSize and MatchWidthOrHeight, match 0 follows
// the width, 1 the height, and values between blend the two on a logarithmic scale, so a
// screen twice as wide and half as tall at match 0.5 keeps scale 1.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0..1
  float scaleFactor = 1;         // ConstantPixelSize only
  float referencePixelsPerUnit = 100;

  // The canvas scale for a screen (or render target) of this many pixels.
  float ScaleFor(Vec2 screenPixels) const;
  static float ScaleWithScreenSize(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match);
};

}  // namespace engine::ui
