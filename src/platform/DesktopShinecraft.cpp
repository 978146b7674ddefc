/*
 * Turns bridge calls into in-app actions: a gallery request reads the file and hands its bytes to
 * the gallery, and a toast request goes to the presenter if one is set.
 */
#include "platform/DesktopShinecraft.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/MediaGallery.h"

namespace Plumwick {

DesktopShinecraft::DesktopShinecraft(ToastPresenter toast, std::shared_ptr<MediaGallery> gallery)
    : toast_(std::move(toast)), gallery_(std::move(gallery)) {}

int DesktopShinecraft::addImageToGallery(const std::string& path) {
  const auto bytes = engine::Files::ReadAllBytes(path);
  // Stands as the reason when the read fails; a failing SaveImage puts its own reason here through
  // the pointer.
  std::string error = "cannot read " + path;
  if (bytes && gallery_ && gallery_->SaveImage(*bytes, "My Art", std::filesystem::path(path).stem().string(), &error))
    return 1;
  engine::Log::Warn("addImageToGallery: " + error);
  return 0;
}

void DesktopShinecraft::callToast(const std::string& message, int duration) {
  if (toast_) toast_(message, duration == LENGTH_LONG ? 3.5f : 2.f);
}

}  // namespace Plumwick
