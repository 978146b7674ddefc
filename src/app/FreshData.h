#pragma once
// --fresh-data: empties the --data-dir folder for a test run, but only when everything at its
// top is the app's own: the settings store with its temporary and kept-aside copies, share
// files of earlier versions, and the folders MyCreation, SaveFiles and cache. Anything else
// there, as in a home folder named by a mistyped --data-dir, makes it refuse and touch
// nothing. A folder that is not there is fine (it is made afterwards).
#include <string>

namespace Plumwick {

// False, with the reason naming the first entry that is not the app's, when it refuses or
// cannot remove what is there.
bool EmptyDataFolder(const std::string& folder, std::string& error);

}  // namespace Plumwick
