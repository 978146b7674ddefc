/*
 * Builds the file path of a child's saved painting: "full" with id 7 ends in
 * "/MyCreation/image_full_7.png", and unknown kinds give nothing.
 */
#include "shell/CreationPath.h"

#include "engine/io/AppPaths.h"

namespace Plumwick {

std::optional<std::string> CreationPath(const std::string& imageType, int id) {
  if (imageType != "full" && imageType != "empty") return std::nullopt;
  return engine::AppPaths::persistentDataPath() + "/MyCreation/image_" + imageType + "_" + std::to_string(id) + ".png";
}

}  // namespace Plumwick
