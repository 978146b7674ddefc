#pragma once
// The game screen's picture: a PictureCreator in a "picture_container" inside the pan-and-
// zoom area, fitted to the area, with a frame around it. Taps become level pixels
// (OnPixelClicked); hints zoom onto a region; colouring plays the fill sound and completion
// zooms back out with the victory sound.
//
// Lifecycle: Initialize once (the game screen does), then per level Clear (loading starts)
// and Setup (its geometry is ready).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Plumwick::PictureColoring {

class PictureCreator;
class PictureScrollArea;
struct Region;

class PictureArea : public engine::Component {
 public:
  // Scene data.
  engine::Ref<PictureScrollArea> pictureScrollArea;
  float edgePadding = 0;
  float maxScale = 4;
  std::shared_ptr<engine::Texture> regionBackground;
  float borderSize = 6;
  engine::Color borderColor = engine::Color::white();

  engine::Ref<engine::ui::RectTransform> pictureContainer;
  engine::Ref<PictureCreator> pictureCreator;
  std::function<void(int32_t pixelX, int32_t pixelY)> OnPixelClicked;

  void Initialize();
  void Setup(int32_t selectedColorIndex);
  void Clear();
  void SetSelectedRegion(int32_t colorIndex);
  void ZoomInOnRegion(const Region& region);
  void NotifyRegionColored(int32_t regionId);
  void NotifyLevelCompleted();

  // The fit and maximum zoom for a level in an area (exposed for tests).
  static float Fit(engine::Vec2 area, int32_t imageWidth, int32_t imageHeight);
  static float MaxZoomFor(float maxScale, float fit, float minZoom);
  // A tap at a screen position, in level pixels; false outside the picture.
  bool ScreenToPixel(engine::Vec2 screenPosition, int32_t& x, int32_t& y) const;

 protected:
  void LateUpdate() override;

 private:
  int32_t imageWidth_ = 0, imageHeight_ = 0;
  engine::Vec2 fittedArea_;  // the area size the picture was last fitted to

  void OnPictureAreaClicked(engine::Vec2 screenPosition);
  // Scales the picture to fit the area as it is now.
  void FitToArea();
};

}  // namespace Plumwick::PictureColoring
