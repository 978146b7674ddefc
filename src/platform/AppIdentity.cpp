/*
 * Returns PLUMWICK_VERSION as a string for callers needing the app's version.
 */
#include "platform/AppIdentity.h"

namespace Plumwick {
std::string AppIdentity::version() { return PLUMWICK_VERSION; }
}  // namespace Plumwick
