#pragma once
// The painting kept for next time and the finished picture: the saved painting of the chosen
// picture is read at set-up (a file that cannot be read is kept aside), and the finished
// picture (the paint layer with the outline's lines) is made for the share panel's preview
// and written to the picture's artwork file (ArtworkFile) on Back and when the app is paused
// or quits.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/Translate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace Plumwick {

class PaintLayer;

class PaintingSaver {
 public:
  static constexpr const char* NotSavedMessage = N_("Sorry, your painting could not be saved. Is the device full?");
  static constexpr const char* NotSavedOnBackMessage =
      N_("Sorry, your painting could not be saved. Is the device full? Press back again to leave without saving.");

  std::shared_ptr<engine::Texture> ShareTexture;    // the last finished picture
  engine::Ref<engine::ui::RawImage> ShareRawimage;  // the share panel's preview of it

  // The artwork file of the chosen picture; none when it is not from a coloring catalog.
  static std::optional<std::string> ArtworkPath();
  // Awaited by set-up: hands action the saved painting at FilePath, or none when there is
  // none or it cannot be read.
  static engine::Routine LoadSavedImage(std::string FilePath,
                                        std::function<void(std::shared_ptr<engine::Texture>)> action);
  // The finished picture of layer into `ShareTexture`, shown in `ShareRawimage`.
  void FinishedPicture(const PaintLayer& layer);
  // Writes the painting to its artwork file; false (logged, and told in a toast with
  // failureMessage) when the write failed. True when there is nothing to write.
  bool SaveArtwork(const PaintLayer& layer, const char* failureMessage);
};

}  // namespace Plumwick
