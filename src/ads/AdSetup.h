#pragma once
// Puts the run's ad manager in place for a --ads mode: "off", or "Activity tips" switched off
// in the parents' corner, makes none (no ad objects at all); "house", "sim" and "sim-nofill" make the AdManager object, with its loading, retry
// and blocking panels, over the house network configured for that mode. The manager lives
// for the whole run. A run that starts without the splash sets advertising up at once.
#include <memory>
#include <string>

namespace Plumwick {

class AdNetwork;

void InstallAds(const std::string& mode, bool startsOnSplash);
// The same with any network (tests).
void InstallAds(std::shared_ptr<AdNetwork> network, bool startsOnSplash);

}  // namespace Plumwick
