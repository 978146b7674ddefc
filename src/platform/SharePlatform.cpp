/*
 * Builds the desktop objects behind the sharing interfaces, so callers depend on the interfaces
 * alone.
 */
#include "platform/SharePlatform.h"

#include "platform/DesktopMediaGallery.h"
#include "platform/DesktopPrinter.h"

namespace Plumwick::SharePlatform {

std::shared_ptr<MediaGallery> Gallery() {
  return std::make_shared<DesktopMediaGallery>(DesktopMediaGallery::PicturesFolder());
}

std::shared_ptr<NativeShare> Share(ShareChoicePresenter chooser) {
  return std::make_shared<DesktopNativeShare>(std::move(chooser));
}

std::unique_ptr<Shinecraft> Bridge(ToastPresenter toast, std::shared_ptr<MediaGallery> gallery) {
  return std::make_unique<DesktopShinecraft>(std::move(toast), std::move(gallery));
}

// Each call makes a new printer with its own job list, so Poll must go to the same object that
// took the Print.
std::shared_ptr<Printer> DefaultPrinter() { return std::make_shared<DesktopPrinter>(); }

}  // namespace Plumwick::SharePlatform
