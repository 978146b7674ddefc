#pragma once
// The loosely typed data lists that events and popups carry ([levelData, locked], ["unlock"]).
// Receivers check an item's exact type before use (std::any_cast to a pointer).
#include <any>
#include <vector>

namespace Plumwick {

using ObjectList = std::vector<std::any>;

}  // namespace Plumwick
