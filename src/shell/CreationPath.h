#pragma once
// Where the child's painting of a catalog picture is kept: the persistent data folder, then
// "/MyCreation/image_", the kind ("full" or "empty"), "_", the picture id, ".png". The paint
// mode writes it, the home menu shows it in place of the catalog picture.
#include <optional>
#include <string>

namespace Plumwick {

// Nothing for kinds that have no saved paintings (glow pictures, no picture).
std::optional<std::string> CreationPath(const std::string& imageType, int id);

}  // namespace Plumwick
