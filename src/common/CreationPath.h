#pragma once
// Where the child's painting of a catalog picture is kept: the persistent data folder, then
// "/MyCreation/image_", the kind ("full" or "empty"), "_", the picture id, ".png". The paint
// mode writes it, the home menu shows it in place of the catalog picture.
#include <optional>
#include <string>

namespace Plumwick {

// Nothing for kinds that have no saved paintings (glow pictures, no picture).
std::optional<std::string> CreationPath(const std::string& imageType, int id);

// A saved painting that is there but cannot be read (truncated, empty, not a PNG): logged and
// kept aside (engine::Files::MoveAside), so that the list and the canvas show the catalog
// picture, the child can open it again, and the next save never replaces the only copy a
// repair might still bring back.
void SetAsideUnreadableCreation(const std::string& path, const std::string& why);

}  // namespace Plumwick
