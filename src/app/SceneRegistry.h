#pragma once
#include <string>
// The scenes of the app in build order (position 0 is the splash, 1 the home menu "New").
namespace Plumwick {
void RegisterScenes();
// Hands the chosen picture to the handover object before the first scene loads (--select);
// false when the list has no such picture.
bool SelectPicture(const std::string& kind, int id);
}  // namespace Plumwick
