/*
 * Measures the interstitial limits in seconds of accumulated play rather than clock time; a
 * granted request starts no gap by itself, so the caller must report InterstitialShown.
 */
#include "ads/AdPacing.h"

namespace Plumwick {

void AdPacing::Tick(float seconds, bool adOnScreen, bool away) {
  if (!adOnScreen && !away && seconds > 0) play_ += seconds;
}

bool AdPacing::TakeInterstitial() {
  if (holdNext_) {
    holdNext_ = false;
    return false;
  }
  // A finish at 200 seconds of play refuses requests until 230, even after the hold is used up.
  if (finishedAt_ >= 0 && play_ - finishedAt_ < QuietAfterFinishSeconds) return false;
  if (play_ < FirstInterstitialSeconds) return false;
  return lastInterstitial_ < 0 || play_ - lastInterstitial_ >= InterstitialGapSeconds;
}

void AdPacing::InterstitialShown() { lastInterstitial_ = play_; }

void AdPacing::Finished() {
  finishedAt_ = play_;
  holdNext_ = true;
}

}  // namespace Plumwick
