#pragma once
// The desktop gallery: an album is a folder of the user's pictures folder, and a picture is
// a PNG file in it ("~/Pictures/My Art/My Art 01-05-09_04-03-25.png"), written atomically.
// Album and file names are single path components: one with a slash, or "." or "..", is
// refused, so nothing is ever written outside the album.
#include <string>

#include "platform/MediaGallery.h"

namespace Plumwick {

class DesktopMediaGallery : public MediaGallery {
 public:
  explicit DesktopMediaGallery(std::string picturesFolder);
  std::optional<std::string> SaveImage(std::span<const uint8_t> png, const std::string& album,
                                       const std::string& fileName, std::string* error = nullptr) override;
  const std::string& picturesFolder() const { return picturesFolder_; }

  // The user's pictures folder: $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of
  // $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else $HOME/Pictures. Empty when
  // none can be told (no HOME).
  static std::string PicturesFolder();

 private:
  std::string picturesFolder_;
};

}  // namespace Plumwick
