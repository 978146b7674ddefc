#pragma once
// The snapshot of a glow drawing (the glow line canvas and glow tracing) and its share
// panel: Takescreenshot hides MainPanel, waits for the end of the frame, reads the
// ShareBordure rectangle of the screen into `screenshot` and shows SharePanel, where the
// child saves, shares or goes back to drawing. Lives on the mode's controller object.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class GlowSnapshot : public engine::Component {
 public:
  engine::Ref<engine::Object> MainPanel;  // the buttons and pens, hidden while reading
  engine::Ref<engine::Object> SaveButon;
  engine::Ref<engine::ui::RawImage> ShareRawimage;
  engine::Ref<engine::Object> SharePanel;
  engine::Ref<engine::ui::RectTransform> ShareBordure;
  std::shared_ptr<engine::Texture> screenshot;
  bool isProcessing = false;

  void Takescreenshot();
  void SaveScreenshot();
  void ShareScreenshot();
  void BackToDraw();
  // Escape: closes the share chooser or the share panel; false when neither was open.
  bool Back();

 private:
  engine::Routine Snapshot();
};

}  // namespace Plumwick
