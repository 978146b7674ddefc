/*
 * Builds the file path of a saved painting and moves a file that cannot be read out of that path.
 */
#include "common/CreationPath.h"

#include "engine/core/Log.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"

namespace Plumwick {

std::optional<std::string> CreationPath(const std::string& imageType, int id) {
  if (imageType != "full" && imageType != "empty") return std::nullopt;
  return engine::AppPaths::persistentDataPath() + "/MyCreation/image_" + imageType + "_" + std::to_string(id) + ".png";
}

void SetAsideUnreadableCreation(const std::string& path, const std::string& why) {
  // With no file there is nothing to keep aside, so a picture that was never painted causes no
  // warning.
  if (!engine::Files::Exists(path)) return;
  const auto aside = engine::Files::MoveAside(path, ".corrupt");
  // The warning is logged whether or not the move worked, and names the new place when it did.
  engine::Log::Warn("The saved painting " + path + " cannot be read (" + why + "); " +
                    (aside ? "it is kept aside as " + *aside : "it could not be moved aside") +
                    " and the catalog picture is shown in its place");
}

}  // namespace Plumwick
