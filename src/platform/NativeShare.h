#pragma once
// The native share plugin: offers a file to the apps that can take it, through the system's
// share sheet under a chooser title. The desktop one shows the app's own chooser of desktop
// targets (DesktopNativeShare); an Android build opens the system sheet; tests use
// RecordingNativeShare.
//
// Contract: Share returns at once (the sheet stays open on its own), never throws, and
// never hands the file to anything through a shell.
#include <string>

namespace Plumwick {

class NativeShare {
 public:
  virtual ~NativeShare() = default;
  virtual void Share(const std::string& filePath, const std::string& chooserTitle) = 0;
};

}  // namespace Plumwick
