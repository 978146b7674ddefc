#pragma once
// The seam to `Shinecraft`, the bridge class of the app's Android part, with its methods
// under their Android names. One bridge is made per scene start (ShareManager::SetContext).
// An Android build makes each call on a Java object of that class: "setContext" with the
// current activity's application context (keeping the activity's content resolver), then
// "addImageToGallery" (path, content resolver) and "callToast" (message, duration). The
// desktop bridge (DesktopShinecraft) shows its toasts in the app; tests use
// RecordingShinecraft.
#include <string>

namespace Plumwick {

class Shinecraft {
 public:
  // "callToast" durations.
  static constexpr int LENGTH_SHORT = 0;
  static constexpr int LENGTH_LONG = 1;

  virtual ~Shinecraft() = default;
  virtual void setContext() = 0;
  // Adds the file at path to the device gallery; 1 when it was added, 0 otherwise.
  virtual int addImageToGallery(const std::string& path) = 0;
  // A short message over the app for the duration (LENGTH_SHORT or LENGTH_LONG).
  virtual void callToast(const std::string& message, int duration) = 0;
};

}  // namespace Plumwick
