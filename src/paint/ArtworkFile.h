#pragma once
// The child's creation of one catalog picture: the finished picture saved as
// "<persistent data>/MyCreation/image_<full|empty>_<id>.png", an 8-bit RGBA PNG of the canvas
// size W x H of the saving device. One file per picture; every save replaces it atomically
// (engine::Files::WriteAllBytes), so a crash, a full disk or a refused write leaves the old
// file or the new one, never a torn one. The home menu reads the same name.
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Png.h"

namespace Plumwick {

class ArtworkFile {
 public:
  // Paintings are flat colour: unfiltered at level 3 they encode about five times faster than
  // libpng's default and come out no larger (bench/paint_bench: BM_EncodePainting).
  static constexpr engine::PngEncodeOptions kEncoding{.compressionLevel = 3, .unfiltered = true};

  static std::string Folder();
  // The file of picture id of the catalog imageType ("full" or "empty"); none for any other
  // kind, whose pictures are not saved.
  static std::optional<std::string> PathFor(const std::string& imageType, int id);
  // Encodes picture and replaces the file at path (its folder is created when missing).
  // False, with the reason, when the picture cannot be encoded or the file not written; the
  // old file is then untouched.
  static bool Write(const std::string& path, const engine::Image& picture, std::string& error);
};

}  // namespace Plumwick
