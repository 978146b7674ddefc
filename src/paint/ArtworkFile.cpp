/*
 * Turns a finished picture into a PNG on disk, with the file name left to CreationPath. Write
 * encodes in memory before it touches the disk, so a picture that fails to encode changes nothing
 * there.
 */
#include "paint/ArtworkFile.h"

#include <filesystem>
#include <vector>

#include "common/CreationPath.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"

namespace Plumwick {

std::string ArtworkFile::Folder() { return engine::AppPaths::persistentDataPath() + "/MyCreation"; }

std::optional<std::string> ArtworkFile::PathFor(const std::string& imageType, int id) {
  return CreationPath(imageType, id);
}

bool ArtworkFile::Write(const std::string& path, const engine::Image& picture, std::string& error) {
  const std::vector<uint8_t> png = engine::EncodePng(picture, kEncoding);
  if (png.empty()) {
    error = "the picture cannot be encoded";
    return false;
  }
  // Taken from the path itself, not from Folder(), so a path elsewhere works too.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!engine::Files::CreateDirectory(folder)) {
    error = "cannot create the folder " + folder;
    return false;
  }
  return engine::Files::WriteAllBytes(path, png, &error);
}

}  // namespace Plumwick
