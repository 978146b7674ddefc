#pragma once
// The desktop bridge: nothing to bind on "setContext"; "addImageToGallery" copies the file
// into the desktop gallery's album "My Art" under the file's own name; "callToast" shows
// the message in the app for as long as an Android toast stays (2 s short, 3.5 s long).
#include <functional>
#include <memory>
#include <string>

#include "platform/Shinecraft.h"

namespace Plumwick {

class MediaGallery;

// Shows a message in the app for the given seconds.
using ToastPresenter = std::function<void(const std::string& message, float seconds)>;

class DesktopShinecraft : public Shinecraft {
 public:
  DesktopShinecraft(ToastPresenter toast, std::shared_ptr<MediaGallery> gallery);
  void setContext() override {}
  int addImageToGallery(const std::string& path) override;
  void callToast(const std::string& message, int duration) override;

 private:
  ToastPresenter toast_;
  std::shared_ptr<MediaGallery> gallery_;
};

}  // namespace Plumwick
