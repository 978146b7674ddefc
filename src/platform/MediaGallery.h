#pragma once
// The media-gallery plugin: puts a PNG picture into a named album of the device's photo
// gallery. The desktop one writes into the user's pictures folder; an Android build adds it
// to the device gallery; tests use RecordingMediaGallery.
//
// Contract: SaveImage never throws and never replaces a picture already in the album (a
// second picture under a taken name gets " (2)", " (3)", ... before the extension, as a
// device gallery does). On failure it returns no path and, when error is given, says why.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Plumwick {

class MediaGallery {
 public:
  virtual ~MediaGallery() = default;
  // png: the encoded picture; fileName: without extension (".png" is added). Returns where
  // the picture now is (a file path on desktop).
  virtual std::optional<std::string> SaveImage(std::span<const uint8_t> png, const std::string& album,
                                               const std::string& fileName, std::string* error = nullptr) = 0;
};

}  // namespace Plumwick
