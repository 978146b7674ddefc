/*
 * Gives buttons two actions, an interstitial and a scene change; without an ad manager the first
 * does nothing.
 */
#include "ads/Adcaller.h"

#include "ads/AdManager.h"
#include "engine/core/SceneManager.h"

namespace Plumwick {

void Adcaller::CallInterstitial() {
  if (AdManager::instance) AdManager::instance->ShowInterstitial();
}

void Adcaller::GoTscene() { engine::SceneManager::LoadScene(SceneName); }

}  // namespace Plumwick
