#pragma once
// The gallery plugin, share plugin and Android bridge of this build, as ShareManager gets
// them when its scene does not hand it others. This file (and SharePlatform.cpp) is the
// desktop's; an Android build compiles its own SharePlatform.cpp with the same four
// functions, whose objects ignore the in-app presenters.
#include <memory>

#include "platform/DesktopNativeShare.h"
#include "platform/DesktopShinecraft.h"
#include "platform/MediaGallery.h"
#include "platform/NativeShare.h"
#include "platform/Printer.h"
#include "platform/Shinecraft.h"

namespace Plumwick::SharePlatform {

// The user's pictures folder as the gallery.
std::shared_ptr<MediaGallery> Gallery();
// The app's own chooser (shown by chooser) over the desktop targets.
std::shared_ptr<NativeShare> Share(ShareChoicePresenter chooser);
// A bridge whose toasts the app shows with toast; "addImageToGallery" goes to gallery.
std::unique_ptr<Shinecraft> Bridge(ToastPresenter toast, std::shared_ptr<MediaGallery> gallery);
// The default printer of the print service.
std::shared_ptr<Printer> DefaultPrinter();

}  // namespace Plumwick::SharePlatform
